#pragma once

#include "platform/Component.h"
#include "platform/Object.h"

namespace platform {
class GameObject;
}

namespace tapquest {

class GameSound;

// The crystal shop window: a gacha tab with the offers that sell pulls for crystals and an
// in-app tab with the crystal packs. No purchase service is connected, so the window opens on
// the gacha tab with both tab buttons hidden and the packs are never reachable.
class WindowShopScript : public platform::Component {
public:
    // How far the selected tab button stands out to the left, in its own heights.
    static constexpr float SELECTED_TAB_SHIFT = 0.15f;

    // Nothing to hand in: the window fills itself in when it starts.
    void Initialize() {}
    // Binds the tab buttons and selects the in-app tab, which leaves the gacha tab showing.
    void Start() override;

    // Shows the gacha offers and marks the gacha tab button as the selected one.
    void SetTabGacha();
    // The packs would show here; while none can be bought it shows the gacha tab and hides both
    // tab buttons.
    void SetTabInapp();
    // The click of a tab button, when the scene has a sound player.
    void PlayClickSound();

    float buttonTabStartPositionX_ = 0.0f;
    platform::Ref<platform::GameObject> buttonTabGacha_;
    platform::Ref<platform::GameObject> buttonTabInapp_;
    platform::Ref<platform::GameObject> tabGacha_;
    platform::Ref<platform::GameObject> tabInapp_;
    platform::Ref<GameSound> gameSound_;
};

} // namespace tapquest
