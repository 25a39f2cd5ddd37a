/*
 * Opens the game's windows and answers whether one is showing. An opening looks up a template by
 * component type, instantiates it under the window canvas and passes the contents to the
 * component's Initialize; the named Create functions are thin wrappers over that path. The
 * canvases' children serve as the record of open windows, so the queries read the tree.
 * SetWindowPrefabs and Initialize must both have run before a window can be opened, and IsEmpty
 * keeps its last answer until the scene's structure version moves.
 */
#include "ui/WindowGui.h"

#include "core/GameSession.h"
#include "core/ModalState.h"
#include "core/TextWithNumber.h"
#include "core/Vocab.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "player/PlayerData.h"
#include "ui/ModalOverlay.h"
#include "ui/WindowConfirmScript.h"
#include "ui/WindowItem.h"
#include "ui/WindowItemShort.h"
#include "ui/WindowPrefabs.h"
#include "ui/WindowReward.h"
#include "ui/WindowScript.h"
#include "ui/WindowSettings.h"
#include "ui/WindowShopScript.h"
#include "ui/WindowTextScript.h"

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace tapquest {

namespace {

// Whether a shown object under `canvas` carries a T. Asked several times a frame by the rules,
// so the search stops at the first one (a window carries its component on its root).
template <class T> bool ShowsAny(const platform::Ref<platform::GameObject>& canvas) {
    // When only one of the two canvases was found, the missing one counts as showing nothing and
    // the other still decides.
    if (!canvas) {
        return false;
    }
    for (const platform::GameObject* child : canvas->Children()) {
        if (child->GetComponentInChildren<T>() != nullptr) {
            return true;
        }
    }
    return false;
}

} // namespace

WindowGui::WindowGui(GameSession& session) : session_(session) {
    session_.Get<ModalState>().SetSource([this] { return IsEmpty(); });
}

WindowGui::~WindowGui() {
    // The callback set in the constructor holds a bare this pointer. Replacing it with an empty
    // one keeps ModalState from calling into a destroyed manager.
    session_.Get<ModalState>().SetSource({});
}

WindowGui& WindowGui::Get() {
    return GameSession::Current().Get<WindowGui>();
}

void WindowGui::Initialize() {
    platform::Scene* scene = GameSession::Current().GetScene();
    if (scene == nullptr) {
        throw std::logic_error("WindowGui::Initialize: the game session has no scene");
    }
    windowGuiCanvas_ = scene->Find(WINDOW_CANVAS, true);
    tutorialCanvas_ = scene->Find(TUTORIAL_CANVAS, true);
    // A new scene may sit where an old one was: its versions say nothing about the old answer.
    emptyScene_ = nullptr;
}

void WindowGui::SetWindowPrefabs(WindowPrefabs& prefabs) {
    windowPrefabs_ = prefabs;
}

bool WindowGui::IsEmpty() const {
    // Every coin and the enemy ask each frame; the answer changes only with the tree (a window
    // opened, shown, hidden or destroyed), so it is worked out again only after a change.
    const platform::GameObject* canvas = windowGuiCanvas_.Get();
    // Either canvas leads to the scene, since Initialize takes both from the same one. With
    // neither at hand the answer is true and the cached values stay untouched.
    if (canvas == nullptr) {
        canvas = tutorialCanvas_.Get();
    }
    const platform::Scene* scene = canvas != nullptr ? &canvas->GetScene() : nullptr;
    if (scene == nullptr) {
        return true;
    }
    // An answer stored at version 7 is returned as it is while the same scene still reports 7; at
    // 8 both canvases are searched again.
    if (scene != emptyScene_ || scene->StructureVersion() != emptyVersion_) {
        // A hidden canvas shows nothing: its windows do not count either.
        empty_ =
            !ShowsAny<WindowScript>(windowGuiCanvas_) && !ShowsAny<ModalOverlay>(tutorialCanvas_);
        emptyScene_ = scene;
        emptyVersion_ = scene->StructureVersion();
    }
    return empty_;
}

void WindowGui::Update() {
    if (!windowGuiCanvas_ || windowGuiCanvas_->Children().empty()) {
        return;
    }
    // Only the last child is looked at. With A shown and B and C created hidden after it, this
    // shows C; B stays hidden until C has left the canvas and B is last.
    platform::GameObject* newest = windowGuiCanvas_->Children().back();
    if (!newest->ActiveSelf()) {
        newest->SetActive(true);
    }
}

WindowScript* WindowGui::TopWindow() const {
    if (!windowGuiCanvas_) {
        return nullptr;
    }
    const auto& windows = windowGuiCanvas_->Children();
    // Children run bottom to top, so walking backwards meets the topmost window first. Unlike
    // ShowsAny, this looks for WindowScript on each child's root only.
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
        // A closing window can still be among the children, so it is passed over and the window
        // beneath it becomes the top one.
        if ((*it)->ActiveInHierarchy() && !(*it)->IsDestroying()) {
            if (auto* window = (*it)->GetComponent<WindowScript>()) {
                return window;
            }
        }
    }
    return nullptr;
}

const WindowPrefabs& WindowGui::Prefabs() const {
    if (!windowPrefabs_) {
        throw std::logic_error("WindowGui has no WindowPrefabs: the scene's registry has not "
                               "started");
    }
    return *windowPrefabs_;
}

// The registry, the template and the canvas are all checked before Instantiate, so a throw from
// these checks leaves the tree as it was. The window is built in the canvas's own scene.
platform::GameObject& WindowGui::Create(std::type_index type) {
    const platform::ObjectTemplate* windowTemplate = Prefabs().Find(type);
    if (windowTemplate == nullptr) {
        throw std::logic_error("WindowPrefabs has no template for " + WindowPrefabs::NameOf(type));
    }
    if (!windowGuiCanvas_) {
        throw std::logic_error("WindowGui has no canvas for " + WindowPrefabs::NameOf(type) +
                               ": Initialize has not found it");
    }
    return windowGuiCanvas_->GetScene().Instantiate(*windowTemplate, windowGuiCanvas_.Get());
}

platform::GameObject& WindowGui::CreateOverlay() {
    const platform::ObjectTemplate& overlay = Prefabs().TutorialOverlay;
    if (!overlay) {
        throw std::logic_error("WindowPrefabs has no template for the tutorial overlay");
    }
    if (!tutorialCanvas_) {
        throw std::logic_error("WindowGui has no tutorial canvas: Initialize has not found it");
    }
    return tutorialCanvas_->GetScene().Instantiate(overlay, tutorialCanvas_.Get());
}

void WindowGui::Discard(platform::GameObject& window, std::type_index type) {
    // A template without the window's component is a content error: the error names the
    // template by the window it built.
    const std::string name = window.Name();
    Destroy(window);
    throw std::logic_error("Window template " + name + " has no " + WindowPrefabs::NameOf(type));
}

void WindowGui::Destroy(platform::GameObject& window) {
    window.GetScene().Destroy(window);
}

platform::GameObject& WindowGui::CreateWindowItem(PlayerItem& item) {
    return Open<WindowItem>(item).GetGameObject();
}

platform::GameObject& WindowGui::CreateWindowItemShort(PlayerItem& item) {
    return Open<WindowItemShort>(item).GetGameObject();
}

platform::GameObject& WindowGui::CreateWindowReward(const std::string& description, int currency,
                                                    double value, bool disableAd) {
    return Open<WindowReward>(description, currency, value, disableAd).GetGameObject();
}

platform::GameObject& WindowGui::CreateWindowShop() {
    return Open<WindowShopScript>().GetGameObject();
}

platform::GameObject& WindowGui::CreateWindowText(const std::string& title,
                                                  const std::string& description) {
    return Open<WindowTextScript>(title, description).GetGameObject();
}

platform::GameObject& WindowGui::CreateWindowConfirm(const std::string& title,
                                                     const std::string& description,
                                                     ButtonScript::OnClickDelegate onClickConfirm) {
    return Open<WindowConfirmScript>(title, description, std::move(onClickConfirm)).GetGameObject();
}

platform::GameObject& WindowGui::CreateWindowConfirmReincarnation() {
    const std::string title = Vocab::GetString("Reincarnation");
    PlayerData& player = PlayerData::Get();
    // The test is strict, so a player whose maximum equals REINCARNATION_LEVEL already gets the
    // confirm window, and one level less gets the text window.
    if (player.GetMaximumReachedLevel() < PlayerData::REINCARNATION_LEVEL) {
        return CreateWindowText(title, Vocab::GetString("ReincarnationRequirement"));
    }
    const std::string description =
        TextWithNumber::Fill(Vocab::GetString("ReincarnationDescription"),
                             std::to_string(player.CalculateRewardForReincarnation()));
    // The reward in the text is worked out when the window opens. The handler captures nothing and
    // fetches PlayerData again on the click, so it acts on the player's state at that moment.
    return CreateWindowConfirm(title, description, [] { PlayerData::Get().Reincarnate(); });
}

platform::GameObject& WindowGui::CreateWindowSettings() {
    return Open<WindowSettings>().GetGameObject();
}

} // namespace tapquest
