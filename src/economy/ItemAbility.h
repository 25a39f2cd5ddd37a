#pragma once

#include <string>

namespace tapquest {

class PlayerItem;

// A one-time purchase on a coin item that unlocks at one of the item's levels and adds a bonus
// (more damage, coins, critical chance or critical damage). Owned by its item's ability list.
class ItemAbility {
public:
    static constexpr int TYPE_ABILITY_BONUS_DAMAGE = 1;
    static constexpr int TYPE_ABILITY_BONUS_DAMAGE_TO_ALL_ITEMS = 2;
    static constexpr int TYPE_ABILITY_BONUS_CLICK_DAMAGE_BY_DPS = 3;
    static constexpr int TYPE_ABILITY_BONUS_COINS_MODIFIER = 4;
    static constexpr int TYPE_ABILITY_BONUS_CRIT_CHANCE = 5;
    static constexpr int TYPE_ABILITY_BONUS_CRIT_DAMAGE_MULTIPLIER = 6;

    // No icon: the index into the scene's ability icon sprites, −1 for none.
    static constexpr int NO_ICON = -1;

    // The catalogue passes no icon and lets PlayerItem::AddItemAbility pick one.
    ItemAbility(int type, int levelReq, float effect, int icon = NO_ICON);

    int GetAbilityType() const { return type_; }
    int GetLevelRequired() const { return levelRequred_; }
    float GetEffectValue() const { return effectValue_; }
    // Index into the scene's item-ability icon sprites, or NO_ICON.
    int GetIcon() const { return icon_; }
    void SetIcon(int icon) { icon_ = icon; }
    bool IsBought() const { return bought_; }
    // Called by the item that takes the ability into its list.
    void SetItem(PlayerItem* item) { item_ = item; }
    PlayerItem* GetItem() const { return item_; }

    // Price in coins; an ability that belongs to no item has none and throws std::logic_error.
    double GetCost() const;

    // Marks the ability bought or not; with `save` the owning item is written to the store.
    void SetBought(bool state, bool save);
    // A purchase: marks the ability bought and stores its item.
    void SetBought() { SetBought(true, true); }
    // Used by the load, which reads the flag from the store and must not write it back.
    void SetBoughtWithoutSave() { bought_ = true; }

    // Level of the owning item, 0 when the ability has no item.
    int GetItemLevel() const;

    // The localized text of the ability's type with its effect as a percentage, or "" for an
    // unknown type.
    std::string GetDescription() const;

private:
    int levelRequred_; // spelled as the game has always spelled it
    int type_;
    float effectValue_;
    int icon_;
    bool bought_ = false;
    PlayerItem* item_ = nullptr; // not owning
};

} // namespace tapquest
