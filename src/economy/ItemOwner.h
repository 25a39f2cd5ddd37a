#pragma once

#include <string>

namespace tapquest {

class PlayerItem;

// What an item and its abilities need of the player data that owns them: writing them to the
// store, counting statistics, and the game-wide factors of an item's damage chain. PlayerData
// implements it; tests use a small fake.
class ItemOwner {
public:
    virtual ~ItemOwner() = default;

    // Writes the item's level, rank and bought ability flags at once.
    virtual void StorePlayerItem(const PlayerItem& item) = 0;
    // Adds `value` to a player statistic and stores it.
    virtual void IncreasePlayerStat(const std::string& playerStat, double value) = 0;

    // 1 + the summed effect of the items that raise automatic-attack damage.
    virtual double CalculateTotalDamageToAutoAttackItemsMultiplier() = 0;
    // Product of the bought "damage to all items" abilities, each as 1 + effect.
    virtual double CalculateTotalDamageToAllItemsByItemAbilityMultiplier() = 0;
    // 1 + the summed effect of the items that raise every damage.
    virtual double CalculateTotalDamageMultiplier() = 0;
    // Whether a timed player ability of `ability` type is running now.
    virtual bool IsPlayerAbilityActive(int ability) = 0;
    // Damage factor while the damage-boost ability runs.
    virtual double CalculateAbilityDamageBoostCoef() = 0;
};

} // namespace tapquest
