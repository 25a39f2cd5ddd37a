#pragma once

namespace tapquest {

class PlayerItem;

// Every growth curve of the game: enemy health and reward, the offline reward, and the damage
// and upgrade costs of items. Pure functions; everything that scales with progress goes through
// here and the rest of the game only multiplies the results by modifiers.
class Economics {
public:
    // Three constants of the tuning are single-precision values used widened to double; they
    // stay widened floats so that no nearer double creeps into a price.
    static constexpr double ENEMY_REWARD_SHARE = static_cast<double>(0.05f);
    static constexpr double AUTO_ATTACK_COST_EXPONENT = static_cast<double>(1.05f);
    static constexpr double AUTO_ATTACK_COST_FLOOR_SHARE = static_cast<double>(0.025f);

    // Offline time beyond four hours is not paid.
    static constexpr double AFK_REWARD_MAX_SECONDS = 14400.0;

    // Health of the enemy of `level`; a boss (LevelRules::IsBossLevel) has ten times more when
    // `applyBossModifier` is set.
    static double CalculateEnemyHealth(int level, bool applyBossModifier);
    static double CalculateEnemyHealth(int level) { return CalculateEnemyHealth(level, true); }

    // Coins an enemy of `level` is worth; golden enemies pay ten times more. Never less than
    // level + 1.
    static double CalculateEnemyReward(int level, bool applyBossModifier, bool applyGoldenModifier);

    // Coins for `afkTimeInSeconds` away: one ordinary enemy of the highest reached level per
    // minute, at least one, counted up to four hours. The caller passes the player's highest
    // reached level, so the formula stays a pure function.
    static double CalculateAfkReward(double afkTimeInSeconds, int maximumReachedLevel);

    // Damage per second of an automatic-attack item of `itemPower` at `itemLevel`.
    static double CalculateAutoAttackItemDamage(int itemPower, int itemLevel);

    // Price of raising an automatic-attack item from `upgradeLevel` to the next level.
    static double CalculateAutoAttackItemCost(int itemPower, int upgradeLevel);

    // The level-independent first term of CalculateAutoAttackItemCost, which is also the price
    // of the first level. Summing many levels' prices computes it once.
    static double CalculateAutoAttackItemBaseCost(int itemPower);

    // CalculateAutoAttackItemCost with its base term already known; gives the same bits.
    static double CalculateAutoAttackItemCost(double baseCost, int upgradeLevel);

    // Price of raising the click weapon (or a soul item) from `upgradeLevel` by one level.
    static double CalculateClickAttackItemCost(int upgradeLevel);

    // Coins for the item ability of `parentItem` that unlocks at `abilityLevelRequired`.
    static double CalculateItemAbilityCost(const PlayerItem& parentItem, int abilityLevelRequired);
};

} // namespace tapquest
