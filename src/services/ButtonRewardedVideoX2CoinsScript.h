#pragma once

#include "platform/Button.h"
#include "platform/CachedComponent.h"
#include "platform/Component.h"
#include "platform/Object.h"

namespace platform {
class GameObject;
class Text;
} // namespace platform

namespace tapquest {

// The main screen's double-coins video button: a click asks for confirmation, and only the
// confirmation starts the video. While the doubled coins run the button is locked and counts
// the time down.
class ButtonRewardedVideoX2CoinsScript : public platform::Component {
public:
    // Binds the click of the button on this object.
    void Start() override;
    // Counts the bonus down while it runs; puts the idle look back once when it ends.
    void Update() override;

    // Opens the confirmation window that offers the doubled coins.
    void OnClick();

    // The reward caption, "x2".
    platform::Ref<platform::GameObject> labelReward_;
    // The time left of the bonus; empty while none runs.
    platform::Ref<platform::Text> labelTimer_;
    // The idle look has been applied since the bonus last ran.
    bool cachedx2 = false;

private:
    platform::CachedComponent<platform::Button> button_;
};

} // namespace tapquest
