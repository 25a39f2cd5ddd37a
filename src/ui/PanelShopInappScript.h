#pragma once

#include "platform/Component.h"
#include "platform/Object.h"

#include <string>

namespace platform {
class Button;
class GameObject;
class Text;
} // namespace platform

namespace tapquest {

// One crystal pack of the crystal shop's in-app tab: its price on the buy button, the crystals
// it gives, and the purchase request on a click. It sets itself up only if the tab it lies in
// is ever shown.
class PanelShopInappScript : public platform::Component {
public:
    // Writes the price and the crystals of the pack, and binds the buy button.
    void Start() override;

    // Asks for the purchase of the pack.
    void BuyInapp();

    // One of InappApi's product identifiers.
    std::string _InappId;
    // Template data only: the shown reward comes from InappApi.
    int _InappReward = 0;
    platform::Ref<platform::GameObject> _IconInapp;
    platform::Ref<platform::GameObject> _Flag;
    platform::Ref<platform::GameObject> _IconReward;
    platform::Ref<platform::Text> _TextReward;
    // The buy button; a text label among its children shows the price.
    platform::Ref<platform::Button> _ButtonBuy;
};

} // namespace tapquest
