#pragma once

#include "platform/Component.h"

namespace tapquest {

// The crystals button of the main screen: a click opens the crystal shop, but only while no
// window and no tutorial is open.
class ButtonCrystalsScript : public platform::Component {
public:
    // Binds the click of the button on this object.
    void Start() override;

    // Opens the crystal shop unless the game is modal; otherwise the click does nothing.
    void ShowCrystalShop();
};

} // namespace tapquest
