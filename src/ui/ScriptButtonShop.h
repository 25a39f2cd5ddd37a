#pragma once

#include "platform/Component.h"

namespace tapquest {

// A shop button: a click opens the crystal shop whatever else is open.
class ScriptButtonShop : public platform::Component {
public:
    // Binds the shared opening action to the button on this object.
    void Start() override;

    // The action every shop button shares; it keeps no state.
    static void OpenShop();
};

} // namespace tapquest
