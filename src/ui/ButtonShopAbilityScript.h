#pragma once

#include "platform/AudioClip.h"
#include "platform/AudioSource.h"
#include "platform/CachedComponent.h"
#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Image.h"
#include "platform/Object.h"

#include <memory>

namespace platform {
class GameObject;
}

namespace tapquest {

class ItemAbility;
class PanelShopItem;

// The small button of one item ability in a shop row. Faded until the ability is bought; once
// the item reaches the ability's level its border turns green while the player can pay and red
// while not, and a click buys the ability with coins.
class ButtonShopAbilityScript : public platform::Component {
public:
    // Icon and border of an ability not bought yet.
    static constexpr platform::Color FADED{1.0f, 1.0f, 1.0f, 80.0f / 255.0f};
    static constexpr platform::Color AFFORDABLE{0.5f, 1.0f, 0.0f, 1.0f};
    static constexpr platform::Color TOO_DEAR{1.0f, 0.3f, 0.3f, 1.0f};

    // Shows `ability` of the item of `panelShopItem`.
    void Initialize(PanelShopItem& panelShopItem, ItemAbility& ability);
    // Wires the button's click to OnClickBuy.
    void Start() override;
    // Colours the icon and border by the ability's state.
    void Update() override;
    // Buys the ability, if it is not bought, its item has reached its level and the player has
    // the coins; refused silently otherwise.
    void OnClickBuy();

    ItemAbility* GetItemAbility() const { return itemAbility_; }

    // Scene data, set by the button template.
    platform::AudioClip soundBuy_;
    platform::Ref<platform::GameObject> icon_;
    platform::Ref<platform::GameObject> borderImage_;

private:
    // Whether the row's item has reached the ability's level.
    bool IsUnlocked() const;
    void SetColors(platform::Color icon, platform::Color border);

    ItemAbility* itemAbility_ = nullptr;
    platform::Ref<PanelShopItem> parentPanelShopItem_;
    // The button's own sound source, made on its first purchase.
    std::unique_ptr<platform::AudioSource> soundSource_;
    // The colours are set every frame.
    platform::CachedComponent<platform::Image> iconImage_;
    platform::CachedComponent<platform::Image> borderImageComponent_;
};

} // namespace tapquest
