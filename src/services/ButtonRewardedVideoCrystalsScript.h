#pragma once

#include "platform/Component.h"
#include "platform/Object.h"

namespace platform {
class GameObject;
}

namespace tapquest {

// The main screen's crystals video button: a click asks for confirmation, and only the
// confirmation starts the video that pays the crystals.
class ButtonRewardedVideoCrystalsScript : public platform::Component {
public:
    // Shows the reward on the caption, "+15".
    void Start() override;

    // Opens the confirmation window that offers the crystals; the template binds it to the
    // button.
    void OnClick();

    // The reward caption.
    platform::Ref<platform::GameObject> labelReward_;
};

} // namespace tapquest
