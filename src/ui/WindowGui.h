#pragma once

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Object.h"
#include "ui/ButtonScript.h"

#include <concepts>
#include <cstdint>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <utility>

namespace tapquest {

class GameSession;
class PlayerItem;
class WindowPrefabs;
class WindowScript;

// A window class T opened with `args`: its Initialize takes them.
template <class T, class... Args>
concept InitializedWith = requires(T& window, Args&&... args) {
    window.Initialize(std::forward<Args>(args)...);
};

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

    // Opens the window registered for component type T: builds its template as the last child
    // of the window canvas, so it is drawn on top, and hands the window's T its contents with
    // T::Initialize(args...). Every window class has an Initialize taking what it shows (an
    // empty one when it fills itself in). Returns the window's T; its object is
    // T::GetGameObject(). Nothing is checked first: callers that must not stack windows ask
    // IsEmpty. Errors are std::logic_error naming what is missing: before Initialize and the
    // registry, or for a T without a template, nothing is created; a template whose window
    // carries no T, or a T whose Initialize throws, leaves nothing behind.
    template <class T, class... Args> T& Open(Args&&... args) {
        static_assert(std::derived_from<T, platform::Component>, "a window type is a component");
        static_assert(InitializedWith<T, Args...>, "Open<T>(args...) calls T::Initialize(args...)");
        return InitializeOn<T>(Create(typeid(T)), std::forward<Args>(args)...);
    }
    // Opens a tutorial overlay of type T, as Open does a window: builds the registry's
    // TutorialOverlay template as the last child of the tutorial canvas and hands its T the
    // overlay's contents with T::Initialize(args...). The same errors as Open's.
    template <class T, class... Args> T& OpenOverlay(Args&&... args) {
        static_assert(std::derived_from<T, platform::Component>, "an overlay is a component");
        static_assert(InitializedWith<T, Args...>,
                      "OpenOverlay<T>(args...) calls T::Initialize(args...)");
        return InitializeOn<T>(CreateOverlay(), std::forward<Args>(args)...);
    }

    // The windows the rules open, by name. Each forwards to Open and returns the window's
    // object.
    // The item windows, from a tap on a shop row: the full one for coin items, the short one
    // for the others.
    platform::GameObject& CreateWindowItem(PlayerItem& item);
    platform::GameObject& CreateWindowItemShort(PlayerItem& item);
    platform::GameObject& CreateWindowReward(const std::string& description, int currency,
                                             double value, bool disableAd = false);
    platform::GameObject& CreateWindowShop();
    platform::GameObject& CreateWindowText(const std::string& title,
                                           const std::string& description);
    platform::GameObject& CreateWindowConfirm(const std::string& title,
                                              const std::string& description,
                                              ButtonScript::OnClickDelegate onClickConfirm);
    // Below the highest level 100 a text window says what reincarnation needs; from there on a
    // confirm window offers it with its soul reward.
    platform::GameObject& CreateWindowConfirmReincarnation();
    platform::GameObject& CreateWindowSettings();

    // The topmost shown window that is not closing yet, or null.
    WindowScript* TopWindow() const;

    // The window canvas, once found; its children are the windows, bottom to top.
    platform::GameObject* WindowCanvas() const { return windowGuiCanvas_.Get(); }

private:
    // Finds the T on a new window or overlay and initializes it, removing the half-made object
    // when either fails.
    template <class T, class... Args>
    static T& InitializeOn(platform::GameObject& window, Args&&... args) {
        T* component = window.GetComponent<T>();
        if (component == nullptr) {
            Discard(window, typeid(T));
        }
        try {
            component->Initialize(std::forward<Args>(args)...);
        } catch (...) {
            Destroy(window);
            throw;
        }
        return *component;
    }
    // Builds the template registered for `type` under the window canvas.
    platform::GameObject& Create(std::type_index type);
    // Builds the tutorial overlay template under the tutorial canvas.
    platform::GameObject& CreateOverlay();
    // Removes a window whose template did not put a `type` on it and throws the error naming
    // the template.
    [[noreturn]] static void Discard(platform::GameObject& window, std::type_index type);
    // Removes a half-made window.
    static void Destroy(platform::GameObject& window);
    // The registry, or std::logic_error when none has registered.
    const WindowPrefabs& Prefabs() const;

    platform::Ref<WindowPrefabs> windowPrefabs_;
    platform::Ref<platform::GameObject> windowGuiCanvas_;
    platform::Ref<platform::GameObject> tutorialCanvas_;
    GameSession& session_;
    // IsEmpty's last answer and the scene and tree version it holds for.
    mutable bool empty_ = true;
    mutable const platform::Scene* emptyScene_ = nullptr;
    mutable std::uint64_t emptyVersion_ = 0;
};

} // namespace tapquest
