#pragma once

#include "economy/ItemOwner.h"
#include "economy/PlayerItem.h"

#include <map>
#include <string>
#include <vector>

namespace tapquest {

// Player data as an item sees it, with the damage factors set by the test and every store write
// remembered as the item looked when it was written.
class FakeItemOwner : public ItemOwner {
public:
    struct Stored {
        int id;
        int level;
        int rank;
        std::vector<bool> bought;
    };

    void StorePlayerItem(const PlayerItem& item) override {
        Stored stored{item.GetId(), item.GetLevel(), item.GetRank(), {}};
        for (const ItemAbility& ability : item.GetItemAbilities()) {
            stored.bought.push_back(ability.IsBought());
        }
        writes.push_back(stored);
    }
    void IncreasePlayerStat(const std::string& playerStat, double value) override {
        stats[playerStat] += value;
    }
    double CalculateTotalDamageToAutoAttackItemsMultiplier() override { return autoAttack; }
    double CalculateTotalDamageToAllItemsByItemAbilityMultiplier() override { return allItems; }
    double CalculateTotalDamageMultiplier() override { return totalDamage; }
    bool IsPlayerAbilityActive(int ability) override { return ability == activeAbility; }
    double CalculateAbilityDamageBoostCoef() override { return 2.0; }

    std::vector<Stored> writes;
    std::map<std::string, double> stats;
    double autoAttack = 1.0;
    double allItems = 1.0;
    double totalDamage = 1.0;
    int activeAbility = 0;
};

} // namespace tapquest
