#include "ui/WindowGui.h"

#include "core/GameSession.h"
#include "core/ModalState.h"
#include "core/TextWithNumber.h"
#include "core/Vocab.h"
#include "meta/WindowGachaGainScript.h"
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
#include "ui/WindowTextScript.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace tapquest {

namespace {

// Whether a shown object under `canvas` carries a T.
template <class T> bool ShowsAny(const platform::Ref<platform::GameObject>& canvas) {
    if (!canvas) {
        return false;
    }
    std::vector<T*> shown;
    for (platform::GameObject* child : canvas->Children()) {
        child->GetComponentsInChildren<T>(shown);
        if (!shown.empty()) {
            return true;
        }
    }
    return false;
}

// The window's component the set-up talks to. A template without it is a content error: the
// half-made window is removed and the error names the template.
template <class T>
T& Require(platform::GameObject& window, std::string_view slotName,
           std::string_view componentName) {
    if (T* component = window.GetComponent<T>()) {
        return *component;
    }
    window.GetScene().Destroy(window);
    throw std::logic_error("Window template " + std::string(slotName) + " has no " +
                           std::string(componentName));
}

} // namespace

WindowGui::WindowGui(GameSession& session) : session_(session) {
    session_.Get<ModalState>().SetSource([this] { return IsEmpty(); });
}

WindowGui::~WindowGui() {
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
}

void WindowGui::SetWindowPrefabs(WindowPrefabs& prefabs) {
    windowPrefabs_ = prefabs;
}

bool WindowGui::IsEmpty() const {
    // A hidden canvas shows nothing: its windows do not count either.
    return !ShowsAny<WindowScript>(windowGuiCanvas_) && !ShowsAny<ModalOverlay>(tutorialCanvas_);
}

void WindowGui::Update() {
    if (!windowGuiCanvas_ || windowGuiCanvas_->Children().empty()) {
        return;
    }
    platform::GameObject* newest = windowGuiCanvas_->Children().back();
    if (!newest->ActiveSelf()) {
        newest->SetActive(true);
    }
}

const WindowPrefabs& WindowGui::Prefabs() const {
    if (!windowPrefabs_) {
        throw std::logic_error("WindowGui has no WindowPrefabs: the scene's registry has not "
                               "started");
    }
    return *windowPrefabs_;
}

platform::GameObject& WindowGui::Create(const platform::ObjectTemplate& slot,
                                        std::string_view slotName,
                                        const platform::Ref<platform::GameObject>& canvas) {
    if (!slot) {
        throw std::logic_error("WindowPrefabs has no template " + std::string(slotName));
    }
    if (!canvas) {
        throw std::logic_error("WindowGui has no canvas for " + std::string(slotName) +
                               ": Initialize has not found it");
    }
    return canvas->GetScene().Instantiate(slot, canvas.Get());
}

platform::GameObject& WindowGui::CreateWindowItem(PlayerItem& item) {
    platform::GameObject& window = Create(Prefabs().WindowItem, "WindowItem", windowGuiCanvas_);
    Require<WindowItem>(window, "WindowItem", "WindowItem").Initialize(item);
    return window;
}

platform::GameObject& WindowGui::CreateWindowItemShort(PlayerItem& item) {
    platform::GameObject& window =
        Create(Prefabs().WindowItemShort, "WindowItemShort", windowGuiCanvas_);
    Require<WindowItemShort>(window, "WindowItemShort", "WindowItemShort").Initialize(item);
    return window;
}

platform::GameObject& WindowGui::CreateWindowReward(const std::string& description, int currency,
                                                    double value, bool disableAd) {
    platform::GameObject& window = Create(Prefabs().WindowReward, "WindowReward", windowGuiCanvas_);
    Require<WindowReward>(window, "WindowReward", "WindowReward")
        .Initialize(description, currency, value, disableAd);
    return window;
}

platform::GameObject& WindowGui::CreateWindowShop() {
    return Create(Prefabs().WindowShop, "WindowShop", windowGuiCanvas_);
}

platform::GameObject& WindowGui::CreateWindowAchievements() {
    return Create(Prefabs().WindowAchievements, "WindowAchievements", windowGuiCanvas_);
}

platform::GameObject& WindowGui::CreateWindowText(const std::string& title,
                                                  const std::string& description) {
    platform::GameObject& window = Create(Prefabs().WindowText, "WindowText", windowGuiCanvas_);
    auto& text = Require<WindowTextScript>(window, "WindowText", "WindowTextScript");
    text.SetTitle(title);
    text.SetDescription(description);
    return window;
}

platform::GameObject& WindowGui::CreateWindowConfirm(const std::string& title,
                                                     const std::string& description,
                                                     ButtonScript::OnClickDelegate onClickConfirm) {
    platform::GameObject& window =
        Create(Prefabs().WindowConfirm, "WindowConfirm", windowGuiCanvas_);
    auto& text = Require<WindowTextScript>(window, "WindowConfirm", "WindowTextScript");
    auto& confirm = Require<WindowConfirmScript>(window, "WindowConfirm", "WindowConfirmScript");
    text.SetTitle(title);
    text.SetDescription(description);
    confirm.SetOnConfirmListener(std::move(onClickConfirm));
    return window;
}

platform::GameObject& WindowGui::CreateWindowConfirmReincarnation() {
    const std::string title = Vocab::GetString("Reincarnation");
    PlayerData& player = PlayerData::Get();
    if (player.maximumReachedLevel_ < PlayerData::REINCARNATION_LEVEL) {
        return CreateWindowText(title, Vocab::GetString("ReincarnationRequirement"));
    }
    const std::string description =
        TextWithNumber::Fill(Vocab::GetString("ReincarnationDescription"),
                             std::to_string(player.CalculateRewardForReincarnation()));
    return CreateWindowConfirm(title, description, [] { PlayerData::Get().Reincarnate(); });
}

platform::GameObject& WindowGui::CreateWindowSettings() {
    return Create(Prefabs().WindowSettings, "WindowSettings", windowGuiCanvas_);
}

platform::GameObject& WindowGui::CreateWindowGachaGain(PlayerItem& item, int plusRank) {
    platform::GameObject& window =
        Create(Prefabs().WindowGachaGain, "WindowGachaGain", windowGuiCanvas_);
    Require<WindowGachaGainScript>(window, "WindowGachaGain", "WindowGachaGainScript")
        .InitializePlayerItem(item, plusRank);
    return window;
}

} // namespace tapquest
