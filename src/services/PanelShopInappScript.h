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
    std::string inappId_;
    // Template data only: the shown reward comes from InappApi.
    int inappReward_ = 0;
    platform::Ref<platform::GameObject> iconInapp_;
    platform::Ref<platform::GameObject> flag_;
    platform::Ref<platform::GameObject> iconReward_;
    platform::Ref<platform::Text> textReward_;
    // The buy button; a text label among its children shows the price.
    platform::Ref<platform::Button> buttonBuy_;
};

} // namespace tapquest
