#pragma once

#include "economy/ItemAbility.h"

#include <optional>
#include <string>
#include <vector>

namespace tapquest {

class ItemOwner;

// Something the player upgrades: the click weapon, an automatic-attack item, a crystal item or a
// soul item. It has a level, a gacha rank, a type that says what its effect does, the currency
// it is bought with, and (coin items only) its item abilities. Items are built by the catalogue
// and never copied or moved, because their abilities point back at them.
class PlayerItem {
public:
    static constexpr int ID_DAMAGE_ITEM = 1;
    static constexpr int ID_CRIT_MULTIPLIER_DIAMOND_ITEM = 2;
    static constexpr int ID_AUTO_ATTACK_SPEED_ITEM = 3;
    static constexpr int ID_AUTO_CLICK_REWARDED_DIAMOND_ITEM = 4;
    static constexpr int ID_AUTO_CLICK_ITEM = 5;
    static constexpr int ID_REINCARNATION_AUTO_ATTACK_DAMAGE_ITEM = 20;
    static constexpr int ID_REINCARNATION_CLICK_DAMAGE_ITEM = 21;
    static constexpr int ID_REINCARNATION_CRIT_CHANCE_ITEM = 22;
    static constexpr int ID_REINCARNATION_ENEMY_REWARD_ITEM = 23;
    static constexpr int ID_TOTAL_DAMAGE_DIAMOND_ITEM = 30;
    static constexpr int ID_CRIT_CHANCE_DIAMOND_ITEM = 31;
    static constexpr int ID_AUTO_ATTACK_ITEM_A = 100;

    static constexpr int TYPE_ATTACK = 1;
    static constexpr int TYPE_AUTO_ATTACK = 2;
    static constexpr int TYPE_AUTO_ATTACK_SPEED = 10;
    static constexpr int TYPE_CRIT_DAMAGE_MULTIPLIER = 11;
    static constexpr int TYPE_AUTO_CLICK = 12;
    static constexpr int TYPE_TOTAL_DAMAGE = 13;
    static constexpr int TYPE_TOTAL_AUTO_ATTACK_DAMAGE_MULTIPLIER = 20;
    static constexpr int TYPE_TOTAL_CLICK_ATTACK_DAMAGE = 21;
    static constexpr int TYPE_CRIT_CHANCE = 22;
    static constexpr int TYPE_ENEMY_REWARD = 23;

    // The currencies an item can be bought with.
    static constexpr int CURRENCY_COINS = 0;
    static constexpr int CURRENCY_CRYSTALS = 1;
    static constexpr int CURRENCY_SOULS = 2;

    // Each gacha rank adds this share to the damage of a click or automatic-attack item.
    static constexpr float DAMAGE_PER_RANK_INCREMENT_COEF = 0.2f;

    // An item with the id and type set and everything else 0, false or empty.
    PlayerItem(int id, int type);
    PlayerItem(const PlayerItem&) = delete;
    PlayerItem& operator=(const PlayerItem&) = delete;

    // The player data the item stores itself through and takes its damage factors from. The
    // catalogue sets it; storing or damage without one throws std::logic_error.
    void SetOwner(ItemOwner& owner) { owner_ = &owner; }

    int GetId() const { return id_; }
    int GetItemType() const { return type_; }
    int GetItemPower() const { return power_; }
    int GetCurrency() const { return currency_; }
    void SetCurrency(int currency) { currency_ = currency; }
    int GetMaxLevel() const { return maxLevel_; }
    void SetMaxLevel(int maxLevel) { maxLevel_ = maxLevel; }
    int GetLevel() const { return level_; }
    // Does not store; the load and the snapshot import use it.
    void SetLevel(int level) { level_ = level; }
    int GetRank() const { return rank_; }
    // Does not store; the load and the snapshot import use it.
    void SetRank(int rank) { rank_ = rank; }
    float GetEffectValue() const { return effectValue_; }
    float GetEffectValueIncrement() const { return effectValueIncrement_; }
    int GetCost() const { return cost_; }
    int GetCostIncrement() const { return costIncrement_; }
    std::vector<ItemAbility>& GetItemAbilities() { return abilities_; }
    const std::vector<ItemAbility>& GetItemAbilities() const { return abilities_; }
    // A fixed price for the first level and what each further level adds; 0 means the price
    // comes from the economy formulas.
    void SetCost(int cost, int costIncrement);
    void Initialize(float effectValue, float effectValueInc, int power);

    // Prefix of the item's store keys: "playeritem" and the id.
    std::string GetKey() const;

    // True when the item has a maximum level (0 means none) and has reached it.
    bool IsAtMaxLevel() const;

    // A purchase of `count` levels: counts them in the statistics, raises the level and stores
    // the item. Neither the price nor the maximum level is checked here; the shop does both.
    void IncreaseLevels(int count);
    // A gacha award of `count` ranks; stores the item.
    void IncreaseRank(int count);
    // Reincarnation: level 0 and no ability bought, the rank kept; stores the item.
    void Reset();
    // Writes the item through its owner, after a change of level, rank or bought abilities.
    void Store() const;

    // Takes the ability into the list, points it back at this item and picks its icon among the
    // `iconSpriteCount` ability icon sprites of the scene (none when there are no sprites).
    void AddItemAbility(ItemAbility ability, int iconSpriteCount);

    // The item's effect at its own level, or at `forLevel`: 0 at level 0; damage of a click or
    // automatic-attack item goes through the damage chain.
    double CalculateEffectValue() const { return CalculateEffectValue(level_); }
    double CalculateEffectValue(int forLevel) const;

    // Damage of this click or automatic-attack item from its base value: its own bonus-damage
    // abilities, the auto-attack bonus, its rank, the all-items abilities, the total-damage
    // bonus and the damage-boost ability, in this order.
    double ApplyBonusDamageModifiers(double baseValue) const;

    // Product of (1 + effect) over the bought abilities of `itemAbilityType`; 1 when none.
    double CalculateTotalItemAbilityEffectMultiplied(int itemAbilityType) const;
    // Sum of the effects of the bought abilities of `itemAbilityType`; 0 when none.
    double CalculateTotalItemAbilityEffectSum(int itemAbilityType) const;

    // Price of going from the item's level, or from `level`, to the next level.
    double CalculateCost() const { return CalculateCost(level_); }
    double CalculateCost(int level) const;

    // Price of buying `count` levels at once from `fromLevel`: the floor of the summed prices of
    // the single levels, as the shop shows and charges it.
    double CalculateCostOfLevels(int fromLevel, int count) const;
    // How many of `count` levels can still be bought before the maximum level; `count` itself
    // for an item without a maximum, never below 0.
    int LimitLevelsToBuy(int count) const;

    // The localized effect text of the item's level (of level 1 before the first purchase).
    std::string GetDescription() const;
    // The number that text shows, as it shows it; nothing for a type without a text. Equal
    // numbers give equal texts, so a label can ask this every frame and the text only when it
    // changes.
    std::optional<double> ShownEffect() const;

private:
    ItemOwner& Owner() const;

    int id_;
    int type_;
    int level_ = 0;
    int maxLevel_ = 0;
    int power_ = 0;
    int rank_ = 0;
    float effectValue_ = 0.0f;
    float effectValueIncrement_ = 0.0f;
    int currency_ = 0;
    int cost_ = 0;
    int costIncrement_ = 0;
    std::vector<ItemAbility> abilities_;
    ItemOwner* owner_ = nullptr;
};

} // namespace tapquest
