#pragma once

#include "platform/Button.h"
#include "platform/CachedComponent.h"
#include "platform/Component.h"
#include "platform/Image.h"
#include "platform/Material.h"
#include "platform/Object.h"
#include "platform/ObjectTemplate.h"
#include "platform/Sprite.h"

#include <array>
#include <memory>
#include <optional>
#include <string>

namespace platform {
class GameObject;
class Image;
} // namespace platform

namespace tapquest {

class ButtonShopMultiplier;
class ItemShop;
class PlayerItem;

// One row of the item shop: an item's icon, rank, level and description, the price of the next
// purchase on its buy button, and a small button for each of its item abilities. Tapping the
// row opens the item's window. Each row runs every frame, so it keeps what it last showed and
// rewrites a label only when its value changed, and away from the visible band it switches
// its contents off.
class PanelShopItem : public platform::Component {
public:
    // The masked-icon effect the renderer draws a row's icon with, and its parameters: the
    // icon's rectangle on its atlas page as fractions of the page, u from the left edge and v
    // up from the bottom edge, and the mask it is drawn through.
    static constexpr const char* MASK_EFFECT = "masked_icon";
    static constexpr const char* MASK_TEXTURE = "_MaskTexture";
    static constexpr std::array<const char*, 4> UV_NAMES = {"_tu1", "_tv1", "_tu2", "_tv2"};

    // Shows `item`: currency, one button per item ability, the icon with its masked material,
    // and a wider description when the item has no abilities.
    void Initialize(PlayerItem& item);
    void SetItemShop(ItemShop& shop);

    // Wires the buy button and the row's own button, and finds the multiplier button.
    void Start() override;
    // Multiplier, labels, buy button, rank badge and visibility, in this order.
    void Update() override;

    // Buys the multiplier's number of levels, cut to the levels left below the item's
    // maximum, if the player can pay for them; refused silently otherwise.
    void OnClickBuy();
    // Opens the item's window: the full one for the click weapon and automatic-attack items,
    // the short one for the rest.
    void AddWindowItem();

    // Price of the next purchase: the floored sum of the prices of the levels it buys. Kept
    // until the item's level or the multiplier changes.
    double CalculateCurrentCost();
    void UpdateLabels();
    void UpdateInteractableState();
    void UpdatePanelRank();
    void UpdateCurrentShopMultiplier();

    PlayerItem* GetPlayerItem() const { return item_; }
    int GetItemLevel() const;
    platform::GameObject* GetIcon() const { return iconImage_.Get(); }
    // Whether the row is within the visible band, as of its last frame.
    bool IsShown() const { return cached_material_; }

    // Scene data, set by the row template.
    // The effect of the row's own masked icon material.
    std::string shaderMask_ = MASK_EFFECT;
    platform::Ref<platform::GameObject> buttonBuy_;
    platform::Ref<platform::GameObject> labelDescription_;
    platform::Ref<platform::GameObject> iconImage_;
    std::shared_ptr<const platform::ObjectTemplate> buttonShopAbilityPrefab_;
    platform::Ref<platform::GameObject> iconButton_;
    platform::Ref<platform::GameObject> panelRank_;
    platform::Ref<platform::GameObject> content_;
    // The mask the icon is drawn through.
    platform::Sprite maskTexture_;

    int currentShopMultiplier_ = 1;

private:
    // Levels the next purchase buys: the multiplier, cut at the item's maximum level.
    int LevelsToBuy() const;
    // The icon's atlas rectangle as the four fractions of its page, or none without a sprite.
    std::optional<std::array<float, 4>> IconFractions() const;
    // Sets the fractions on the material; returns them as the log line writes them.
    std::string ApplyFractions();
    void UpdateVisibility();
    platform::Image* IconImage() const;
    void SetBuyLabel(const std::string& text);
    void SetBuyInteractable(bool interactable);

    PlayerItem* item_ = nullptr;
    platform::Ref<ItemShop> itemShop_;
    std::shared_ptr<platform::Material> materialMask_;
    platform::Ref<ButtonShopMultiplier> buttonShopMultiplier_;

    bool cached_material_ = false;
    int cached_rank_ = -1;
    double cachedCostLabel_ = -1.0;
    // The effect number the description label was written for, with cached_level_.
    std::optional<double> cached_effect_;
    int cached_level_ = -1;
    int cachedShopMultiplier_ = -1;
    int cachedItemLevel_ = -1;
    double cachedCost_ = -1.0;
    // Asked for every frame by the visibility and the buy state.
    mutable platform::CachedComponent<platform::Image> iconImageComponent_;
    platform::CachedComponent<platform::Button> buyButton_;
};

} // namespace tapquest
