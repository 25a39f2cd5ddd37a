#pragma once

#include "platform/Object.h"
#include "platform/ObjectTemplate.h"
#include "ui/ButtonScript.h"

#include <string>
#include <string_view>

namespace platform {
class GameObject;
}

namespace tapquest {

class GameSession;
class PlayerItem;
class WindowPrefabs;

// The window manager: it creates every modal window from its template as the topmost child of
// the window canvas, hands the new window its contents, tells the game whether any window is
// open, and shows windows that were created hidden, newest first, one at a time. It keeps no
// list of its own: the canvas's children are the windows. One per game session.
class WindowGui {
public:
    // The names the canvases are found by.
    static constexpr const char* WINDOW_CANVAS = "WindowGuiCanvas";
    static constexpr const char* TUTORIAL_CANVAS = "TutorialCanvas";

    // Answers the session's ModalState for as long as it lives. Reached through Get().
    explicit WindowGui(GameSession& session);
    ~WindowGui();
    WindowGui(const WindowGui&) = delete;
    WindowGui& operator=(const WindowGui&) = delete;

    // The manager of the running game, made on first use.
    static WindowGui& Get();

    // Finds the window canvas "WindowGuiCanvas" and the tutorial canvas "TutorialCanvas" in
    // the session's scene; the game controller calls it at start-up. Throws std::logic_error
    // when the session has no scene.
    void Initialize();
    // The scene's template registry registers itself here when it starts.
    void SetWindowPrefabs(WindowPrefabs& prefabs);

    // No window and no tutorial overlay is shown; hidden windows do not count. While it is
    // false the game is modal: taps on the enemy, coin countdowns, reward checks and tutorials
    // wait.
    bool IsEmpty() const;
    // Shows the newest window if it was created hidden; the game controller calls it once a
    // frame. Older hidden windows come up one per frame, once every window above them is gone.
    void Update();

    // The creation operations. Each makes the window from its template as the last child of
    // the window canvas, so it is drawn on top, fills it in and returns its object. Nothing is
    // checked first: callers that must not stack windows ask IsEmpty. Before Initialize and the
    // registry, or for a kind of window without a template, they throw std::logic_error naming
    // what is missing, and nothing is created.
    // The item windows, from a tap on a shop row: the full one for coin items, the short one
    // for the others.
    platform::GameObject& CreateWindowItem(PlayerItem& item);
    platform::GameObject& CreateWindowItemShort(PlayerItem& item);
    platform::GameObject& CreateWindowReward(const std::string& description, int currency,
                                             double value, bool disableAd = false);
    platform::GameObject& CreateWindowShop();
    platform::GameObject& CreateWindowAchievements();
    platform::GameObject& CreateWindowText(const std::string& title,
                                           const std::string& description);
    platform::GameObject& CreateWindowConfirm(const std::string& title,
                                              const std::string& description,
                                              ButtonScript::OnClickDelegate onClickConfirm);
    // Below the highest level 100 a text window says what reincarnation needs; from there on a
    // confirm window offers it with its soul reward.
    platform::GameObject& CreateWindowConfirmReincarnation();
    platform::GameObject& CreateWindowSettings();
    // The result of a gacha award: `item` gains `plusRank` ranks. Its creator hides it; Update
    // shows the results one at a time.
    platform::GameObject& CreateWindowGachaGain(PlayerItem& item, int plusRank);

    // The window canvas, once found; its children are the windows, bottom to top.
    platform::GameObject* WindowCanvas() const { return windowGuiCanvas_.Get(); }

private:
    // Builds the template of `slot` (named `slotName` in errors) under `canvas`.
    platform::GameObject& Create(const platform::ObjectTemplate& slot, std::string_view slotName,
                                 const platform::Ref<platform::GameObject>& canvas);
    // The registry, or std::logic_error when none has registered.
    const WindowPrefabs& Prefabs() const;

    platform::Ref<WindowPrefabs> windowPrefabs_;
    platform::Ref<platform::GameObject> windowGuiCanvas_;
    platform::Ref<platform::GameObject> tutorialCanvas_;
    GameSession& session_;
};

} // namespace tapquest
