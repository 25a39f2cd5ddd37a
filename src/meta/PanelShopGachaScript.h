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
    int cost_ = 0;
    int gachaReward_ = 0;
    platform::Ref<platform::GameObject> flag_;
    platform::Ref<platform::Text> textReward_;
    // The buy button; a text label among its children shows the price.
    platform::Ref<platform::Button> buttonBuy_;

private:
    void WriteLabels();
};

} // namespace tapquest
