/*
 * Computes enemy health, coin rewards, item damage and prices from levels and item powers, keeping
 * no state. The curves build on each other: enemy reward is a share of health, and the offline
 * reward is a multiple of the ordinary enemy reward. On the item side, an ability's price comes
 * from the upgrade price, whose base term comes from the item's damage at level 1. A change to one
 * curve therefore moves the ones derived from it.
 */
#include "economy/Economics.h"

#include "economy/LevelRules.h"
#include "economy/PlayerItem.h"

#include <algorithm>
#include <cmath>

namespace tapquest {

double Economics::CalculateEnemyHealth(int level, bool applyBossModifier) {
    if (level == 0) {
        // Level 0 is set apart from the curve, which would give 1.45 * 10.8 = 15.66 here.
        return 10.0;
    }
    // Level arithmetic is done in double so that no level can overflow an int on the way.
    double health = std::pow(1.45, static_cast<double>(level) + 1.0) * 10.8;
    // The extra exponent starts from 1.0 at level 100, so the curve has no jump there; at level
    // 140 it is already 2.0, the square of the plain curve.
    if (level > 100) {
        // Past level 100 the curve steepens with every level, so late levels outgrow any damage.
        health = std::pow(health, 1.0 + 0.025 * (static_cast<double>(level) - 100.0));
    }
    if (applyBossModifier && LevelRules::IsBossLevel(level)) {
        return health * 10.0;
    }
    return health;
}

double Economics::CalculateEnemyReward(int level, bool applyBossModifier,
                                       bool applyGoldenModifier) {
    const double health = CalculateEnemyHealth(level, applyBossModifier);
    const double golden = applyGoldenModifier ? 10.0 : 1.0;
    const double reward = golden * (health * ENEMY_REWARD_SHARE);
    // The floor matters on early levels: level 1 has health 22.7, whose share is about 1.14, so it
    // pays 2. The golden factor is applied before the floor, so at level 0 an ordinary enemy pays
    // 1 and a golden one about 5.
    return std::max(static_cast<double>(level) + 1.0, reward);
}

double Economics::CalculateAfkReward(double afkTimeInSeconds, int maximumReachedLevel) {
    const double reward = CalculateEnemyReward(maximumReachedLevel, false, false);
    const double counted =
        afkTimeInSeconds <= AFK_REWARD_MAX_SECONDS ? afkTimeInSeconds : AFK_REWARD_MAX_SECONDS;
    // 90 seconds pay 1.5 rewards, while 30 seconds, zero or a negative time pay one full reward.
    return reward * std::max(1.0, counted / 60.0);
}

double Economics::CalculateAutoAttackItemDamage(int itemPower, int itemLevel) {
    return std::pow(2.25, 2.0 * static_cast<double>(itemPower)) * static_cast<double>(itemLevel);
}

double Economics::CalculateAutoAttackItemBaseCost(int itemPower) {
    return std::pow(CalculateAutoAttackItemDamage(itemPower, 1) * 10.0, AUTO_ATTACK_COST_EXPONENT);
}

double Economics::CalculateAutoAttackItemCost(int itemPower, int upgradeLevel) {
    return CalculateAutoAttackItemCost(CalculateAutoAttackItemBaseCost(itemPower), upgradeLevel);
}

double Economics::CalculateAutoAttackItemCost(double baseCost, int upgradeLevel) {
    const double level = static_cast<double>(upgradeLevel);
    // The floor keeps early upgrades of strong items from being nearly free. For power 1 the base
    // is about 61.6 and the floor about 1.54, so the level itself takes over from level 2 on.
    const double multiplier = std::max(level, baseCost * AUTO_ATTACK_COST_FLOOR_SHARE);
    const double exponent = std::pow(level, 1.05) * 0.001 + 1.1;
    // At level 0 the second term is 0 to a positive power, which is 0, so the price is exactly the
    // base cost.
    return baseCost + std::pow(multiplier * level, exponent);
}

double Economics::CalculateClickAttackItemCost(int upgradeLevel) {
    const double level = static_cast<double>(upgradeLevel);
    // Level 0 costs 1, level 1 costs 2 and level 10 about 23.4; the exponent grows with the level
    // too.
    return std::pow(level, level * 0.025 + 1.1) + 1.0;
}

double Economics::CalculateItemAbilityCost(const PlayerItem& parentItem, int abilityLevelRequired) {
    return CalculateAutoAttackItemCost(parentItem.GetItemPower(), abilityLevelRequired) * 3.0;
}

} // namespace tapquest
