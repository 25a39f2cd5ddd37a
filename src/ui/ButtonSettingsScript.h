#pragma once

#include "platform/Component.h"

namespace tapquest {

// The main screen's settings button: a click opens the settings window.
class ButtonSettingsScript : public platform::Component {
public:
    // Binds the click of the button on this object.
    void Start() override;

    // Opens the settings window; nothing is checked first.
    void OnClickSettings();
};

} // namespace tapquest
