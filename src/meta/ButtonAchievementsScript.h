#pragma once

#include "platform/Component.h"

namespace tapquest {

// The main screen's achievements button: a click opens the achievements window.
class ButtonAchievementsScript : public platform::Component {
public:
    // Binds the click of the button on this object.
    void Start() override;

    // Opens the achievements window; nothing is checked first, as with the settings button.
    void OnClick();
};

} // namespace tapquest
