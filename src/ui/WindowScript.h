#pragma once

#include "platform/Component.h"
#include "platform/Object.h"

namespace platform {
class GameObject;
}

namespace tapquest {

class GameSound;

// The behaviour every window shares: it plays the opening sound when it starts, and closes
// through the interstitial pacing gate with the closing sound, ending every running tween and
// destroying itself. The window
// manager counts a shown object carrying one as an open window.
class WindowScript : public platform::Component {
public:
    // Looks up the scene's sound player and plays the opening sound.
    void Start() override;

    // Shows the dimming backdrop; the daily-rewards window asks for it.
    void EnableFade();
    // Closing this window will not pass the interstitial gate (reward windows of purchases and
    // videos).
    void DisableAdOnClose();
    // Closes the window: the interstitial gate (unless switched off) and the closing sound,
    // every running tween ended (finite ones completed), then the window's object destroyed. Each
    // step is guarded on its own; a failure is logged and the next step runs. Close buttons are
    // bound to it.
    void Disappear();

    // The dimming backdrop inside the window, hidden until EnableFade; may be absent.
    platform::Ref<platform::GameObject> fade_;
    platform::Ref<GameSound> gameSound_;
    bool showAdOnClose_ = true;
    // Esc closes the window as its close button does; false for a window that has no way out
    // but its own action (the daily reward is claimed, never dismissed).
    bool closesOnEscape_ = true;
};

} // namespace tapquest
