#pragma once

#include "platform/Component.h"
#include "platform/Object.h"

namespace platform {
class Button;
class GameObject;
class Text;
} // namespace platform

namespace tapquest {

// One gacha offer of the crystal shop: a number of pulls for a price in crystals. Each pull
// raises the rank of a random weapon item; the results are shown one window at a time.
class PanelShopGachaScript : public platform::Component {
public:
    // Binds the buy button and writes the price and the pulls.
    void Start() override;
    // Writes the price and the pulls again.
    void Update() override;

    // The buy button's action: with enough crystals it spends the price and awards the pulls;
    // otherwise nothing happens.
    void BuyGacha();

    // Price in crystals and pulls bought, set by the offer's template.
    int _Cost = 0;
    int _GachaReward = 0;
    platform::Ref<platform::GameObject> _Flag;
    platform::Ref<platform::Text> _TextReward;
    // The buy button; a text label among its children shows the price.
    platform::Ref<platform::Button> _ButtonBuy;

private:
    void WriteLabels();
};

} // namespace tapquest
