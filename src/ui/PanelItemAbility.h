#pragma once

#include "platform/Component.h"
#include "platform/Object.h"

namespace platform {
class GameObject;
}

namespace tapquest {

class ItemAbility;

// One item ability in the full item window: its icon and description, and a buy button with
// its price, or with the item level it needs while the item is below it. Once bought, the buy
// button goes.
class PanelItemAbility : public platform::Component {
public:
    // Shows `ability`; WindowItem calls it for each of the item's abilities.
    void Initialize(ItemAbility& ability);
    // Removes the buy button once the ability is bought.
    void Update() override;

    // Scene data, set by the panel template.
    platform::Ref<platform::GameObject> buttonBuy_;
    platform::Ref<platform::GameObject> textDescription_;
    platform::Ref<platform::GameObject> icon_;

private:
    // Runs once the pay button has taken the price.
    void OnBought();

    ItemAbility* ability_ = nullptr;
};

} // namespace tapquest
