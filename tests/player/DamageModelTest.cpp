// The damage model, reached through the player data that owns the catalogue and the abilities
// it reads.
#include "core/GameFixture.h"
#include "economy/ItemAbility.h"
#include "economy/PlayerAbility.h"
#include "player/PlayerData.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace tapquest {
namespace {

// Single-precision factors (1 + 0.2 rank or bonus, 1 + 0.4, 1 + 0.1), widened to double.
constexpr double FLOAT_1_2 = 1.2000000476837158;
// These must stay the widened floats: the checks compare doubles exactly, and a plain 1.4 is a
// different double from 1.4f.
constexpr double RANK_2 = 1.399999976158142;
constexpr double ONE_PLUS_TENTH = 1.100000023841858;

// The result of FindItem is dereferenced unchecked, so the id must exist in the catalogue.
PlayerItem& Item(int id) {
    return *PlayerData::Get().FindItem(id);
}

// The index is the position in that item's own ability list, counted from 0.
void Buy(int id, int abilityIndex) {
    Item(id).GetItemAbilities()[abilityIndex].SetBoughtWithoutSave();
}

// Switches a timed ability on now, as its button would once it is unlocked.
void Activate(int abilityType) {
    PlayerData& data = PlayerData::Get();
    // The game stays at level 24 afterwards, so a case that depends on another level has to set it
    // after this call.
    data.SetCurrentGameLevel(24);
    // Ability types count from 1, the list from 0.
    data.GetPlayerAbilities()[abilityType - 1].Activate();
}

// One row of the damage chain test: setup runs on a new game, and both totals are then compared
// exactly.
struct ChainCase {
    const char* name;
    std::function<void()> setup;
    double clickWeapon; // E(1), the click weapon's damage
    double autoAttack;  // E(2), all automatic-attack items
};

TEST(DamageModelTest, TheDamageChainAppliesAbilitiesRanksAndGlobalFactorsInOrder) {
    // Automatic-attack item of power 1 at level 10: 2.25^2 * 10.
    const double item101 = 50.625;
    // Both totals are given in each row, so a factor meant for one side is also shown to leave the
    // other alone.
    const ChainCase cases[] = {
        {"new game", [] {}, 0.0, 0.0},
        {"weapon level 1", [] { Item(1).SetLevel(1); }, 1.0, 0.0},
        {"weapon rank 1",
         [] {
             // The weapon deals 1 damage per level, so level 1 with rank 1 gives 1 × 1.2, and
             // level 3 with rank 2 in the next case gives 3 × 1.4 = 4.2.
             Item(1).SetLevel(1);
             Item(1).SetRank(1);
         },
         FLOAT_1_2, 0.0},
        {"weapon rank 2",
         [] {
             Item(1).SetLevel(3);
             Item(1).SetRank(2);
         },
         3.0 * RANK_2, 0.0},
        {"own bonus-damage ability",
         [] {
             Item(101).SetLevel(10);
             // Doubles the damage of item 101 itself: 50.625 becomes 101.25.
             Buy(101, 0);
         },
         0.0, item101 * 2.0},
        {"a bonus of another item does not count",
         [] {
             Item(101).SetLevel(10);
             // Item 102 stays at level 0, so it adds no damage of its own and the total is that of
             // item 101 alone.
             Buy(102, 0);
         },
         0.0, item101},
        {"auto-attack bonus reaches only automatic items",
         [] {
             Item(1).SetLevel(2);
             Item(101).SetLevel(10);
             // Level 1 of this item doubles the automatic damage; the weapon keeps its plain 2.0.
             Item(PlayerItem::ID_REINCARNATION_AUTO_ATTACK_DAMAGE_ITEM).SetLevel(1);
         },
         2.0, item101 * 2.0},
        {"damage to all items",
         [] {
             Item(1).SetLevel(2);
             Item(101).SetLevel(10);
             // The bought ability works for all items even though item 102 itself is at level 0.
             Buy(102, 2); // 0.1 for every click and automatic item
         },
         2.0 * ONE_PLUS_TENTH, item101 * ONE_PLUS_TENTH},
        {"total damage",
         [] {
             Item(1).SetLevel(1);
             // Two levels give a factor of 1.5, and the four levels used further down give 2.
             Item(PlayerItem::ID_TOTAL_DAMAGE_DIAMOND_ITEM).SetLevel(2);
         },
         1.5, 0.0},
        {"damage boost",
         [] {
             Item(1).SetLevel(5);
             Item(101).SetLevel(10);
             // The boost doubles both sides: the weapon's 5 becomes 10.
             Activate(PlayerAbility::ABILITY_DAMAGE_BOOST);
         },
         10.0, item101 * 2.0},
        {"everything at once",
         [] {
             // The weapon is left at level 0, so its total stays 0 whatever factors apply. Item
             // 101 goes through all of them: 50.625 × 2 for its own ability, × 3 for the
             // automatic-attack item at level 2, × 1.4 for the rank, × 1.1 for the ability on all
             // items, × 2 for total damage and × 2 for the boost, about 1871.1.
             Item(101).SetLevel(10);
             Item(101).SetRank(2);
             Buy(101, 0);
             Buy(102, 2);
             Item(PlayerItem::ID_REINCARNATION_AUTO_ATTACK_DAMAGE_ITEM).SetLevel(2);
             Item(PlayerItem::ID_TOTAL_DAMAGE_DIAMOND_ITEM).SetLevel(4);
             Activate(PlayerAbility::ABILITY_DAMAGE_BOOST);
         },
         0.0, item101 * 2.0 * 3.0 * RANK_2 * ONE_PLUS_TENTH * 2.0 * 2.0},
    };
    for (const ChainCase& c : cases) {
        // A new game for each case, so levels, ranks and bought abilities do not carry over to the
        // next one.
        GameFixture game;
        c.setup();
        PlayerData& data = PlayerData::Get();
        EXPECT_EQ(data.CalculateTotalItemTypeEffectValue(PlayerItem::TYPE_ATTACK), c.clickWeapon)
            << c.name;
        EXPECT_EQ(data.CalculateTotalAutoAttack(), c.autoAttack) << c.name;
    }
}

// A total is read after each change within one game, so a value kept from an earlier read would
// fail here. The tap base damage, tested below, does keep its value for some calls.
TEST(DamageModelTest, TotalsFollowAChangeOfTheirFactorsAtOnce) {
    GameFixture game;
    PlayerData& data = PlayerData::Get();
    Item(101).SetLevel(10);
    Item(102).SetLevel(10);
    // Item 101 has 2.25^2 × 10 = 50.625 and item 102 has 2.25^4 × 10 = 256.2890625, together
    // 306.9140625.
    const double both = 50.625 + 2.25 * 2.25 * 2.25 * 2.25 * 10.0;
    EXPECT_EQ(data.CalculateTotalAutoAttack(), both);
    Item(PlayerItem::ID_REINCARNATION_AUTO_ATTACK_DAMAGE_ITEM).SetLevel(1);
    EXPECT_EQ(data.CalculateTotalAutoAttack(), both * 2.0);
    // The bonus on all items is bought on item 102 but raises item 101 as well, hence the factor
    // in both terms below.
    Buy(102, 2);
    EXPECT_EQ(data.CalculateTotalAutoAttack(),
              50.625 * 2.0 * ONE_PLUS_TENTH +
                  2.25 * 2.25 * 2.25 * 2.25 * 10.0 * 2.0 * ONE_PLUS_TENTH);
    Item(PlayerItem::ID_TOTAL_DAMAGE_DIAMOND_ITEM).SetLevel(4);
    EXPECT_EQ(data.CalculateTotalDamageMultiplier(), 2.0);
}

// One row for the damage of a tap before any critical hit.
struct BaseAttackCase {
    const char* name;
    std::function<void()> setup;
    double base;
};

TEST(DamageModelTest, TapBaseDamageAddsTheBaseOfOneAndTheClickFactors) {
    // The rows follow one pattern: the weapon's damage plus 1, times the click factors, plus the
    // share of the automatic damage. The added 1 is what lets a new game without a weapon deal
    // damage at all.
    const BaseAttackCase cases[] = {
        {"new game", [] {}, 1.0},
        {"weapon level 1", [] { Item(1).SetLevel(1); }, 2.0},
        // The total-damage factor reaches the weapon twice: in its chain and here.
        {"total damage",
         [] {
             Item(1).SetLevel(1);
             // The weapon's chain gives 1 × 1.5, the base makes it 2.5, and the second use of the
             // factor gives 3.75.
             Item(PlayerItem::ID_TOTAL_DAMAGE_DIAMOND_ITEM).SetLevel(2);
         },
         (1.5 + 1.0) * 1.5},
        {"click damage soul item",
         [] {
             Item(1).SetLevel(1);
             // The factor of 6 also covers the base of one: (1 + 1) × 6 = 12.
             Item(PlayerItem::ID_REINCARNATION_CLICK_DAMAGE_ITEM).SetLevel(2);
         },
         2.0 * 6.0},
        {"share of the automatic damage",
         [] {
             Item(1).SetLevel(50);
             Buy(1, 2); // 0.01 of the automatic damage per second on every tap
             // Needed so that there is automatic damage to share: 50 + 1 + 0.01 × 50.625, about
             // 51.506.
             Item(101).SetLevel(10);
         },
         50.0 + 1.0 + 0.009999999776482582 * 50.625},
    };
    for (const BaseAttackCase& c : cases) {
        // The tap base damage is kept between calls, so each case needs a new game, whose first
        // call computes it.
        GameFixture game;
        c.setup();
        EXPECT_EQ(PlayerData::Get().CalculateTotalClickBaseAttack(), c.base) << c.name;
    }
}

// The calculated value is reused for fourteen calls and worked out again on the fifteenth, so a
// bought level can reach the taps up to fourteen calls late. Tests that change an item after a
// first call have to allow for that.
TEST(DamageModelTest, TapBaseDamageIsRecomputedOnlyEveryFifteenthCall) {
    GameFixture game;
    PlayerData& data = PlayerData::Get();
    // This first call computes and keeps 1.0, the value the next fourteen calls return despite the
    // new weapon level.
    EXPECT_EQ(data.CalculateTotalClickBaseAttack(), 1.0);
    Item(1).IncreaseLevels(1);
    for (int call = 1; call <= 14; ++call) {
        EXPECT_EQ(data.CalculateTotalClickBaseAttack(), 1.0) << call;
    }
    EXPECT_EQ(data.CalculateTotalClickBaseAttack(), 2.0);
    // A second round shows that the count starts over after a recalculation: fourteen more calls
    // give 2.0, then the weapon's 2 plus 1 appears.
    Item(1).IncreaseLevels(1);
    for (int call = 1; call <= 14; ++call) {
        EXPECT_EQ(data.CalculateTotalClickBaseAttack(), 2.0) << call;
    }
    EXPECT_EQ(data.CalculateTotalClickBaseAttack(), 3.0);
}

TEST(DamageModelTest, TheFirstCallOfANewGameComputesAtOnce) {
    GameFixture game;
    // The weapon's level is put straight into the store before this test first touches the player
    // data, and the first calculation must already contain it: 4 + 1 = 5.
    game.Store().SetInt("playeritem1lvl", 4);
    EXPECT_EQ(PlayerData::Get().CalculateTotalClickBaseAttack(), 5.0);
}

// One row for the critical chance, as a share of 1, and the factor a critical tap applies.
struct CritCase {
    const char* name;
    std::function<void()> setup;
    double chance;
    double multiplier;
};

TEST(DamageModelTest, CriticalChanceAndMultiplierSumTheirSources) {
    // Chances start from 0 and the multiplier from 10, and sources add to these. The odd decimals
    // are 0.01 and 0.02 in single precision, widened to double.
    const CritCase cases[] = {
        {"new game", [] {}, 0.0, 10.0},
        {"crystal item 31 level 1",
         [] { Item(PlayerItem::ID_CRIT_CHANCE_DIAMOND_ITEM).SetLevel(1); }, 0.019999999552965164,
         10.0},
        {"soul item 22 level 1",
         [] { Item(PlayerItem::ID_REINCARNATION_CRIT_CHANCE_ITEM).SetLevel(1); },
         0.019999999552965164, 10.0},
        {"critical-chance item ability",
         [] {
             // Items 104 and 101 are both at level 0, yet their bought abilities count: 0.01 +
             // 0.02 = 0.03.
             Buy(104, 3); // 0.01
             Buy(101, 1); // 0.02
         },
         0.009999999776482582 + 0.019999999552965164, 10.0},
        {"critical-chance ability", [] { Activate(PlayerAbility::ABILITY_CRIT_CHANCE); }, 0.5,
         10.0},
        {"crystal item 2 level 3",
         [] { Item(PlayerItem::ID_CRIT_MULTIPLIER_DIAMOND_ITEM).SetLevel(3); }, 0.0, 25.0},
        {"critical-damage item abilities",
         [] {
             // The two abilities together raise the multiplier from 10 to 20.
             Buy(103, 4);
             Buy(105, 4);
         },
         0.0, 20.0},
    };
    for (const CritCase& c : cases) {
        GameFixture game;
        c.setup();
        PlayerData& data = PlayerData::Get();
        // Both values are checked in each case, so a source of chance is also shown to leave the
        // multiplier alone, and the other way round.
        EXPECT_EQ(data.CalculateCritChance(), c.chance) << c.name;
        EXPECT_EQ(data.CalculateCritDamageMultiplier(), c.multiplier) << c.name;
    }
}

// Share of `taps` taps that were critical, checking that every tap dealt either the base
// damage or the critical damage.
double CriticalShare(int taps, double base, double critical) {
    int criticals = 0;
    for (int i = 0; i < taps; ++i) {
        const double damage = PlayerData::Get().CalculateTotalClickAttack();
        // An unexpected damage is reported but the loop goes on, and that tap counts as not
        // critical.
        EXPECT_TRUE(damage == base || damage == critical) << damage;
        // The two damages passed in must differ, or each tap would count as critical.
        criticals += damage == critical ? 1 : 0;
    }
    // The cast avoids an integer division, which would give 0 for any share below 1.
    return static_cast<double>(criticals) / taps;
}

TEST(DamageModelTest, ATapIsCriticalForTheRollsBelowTheChance) {
    {
        GameFixture game;
        // A new game has no chance at all, so the share is exactly 0. The damages are the base of
        // 1 and that base times the multiplier of 10.
        EXPECT_EQ(CriticalShare(2000, 1.0, 10.0), 0.0);
    }
    {
        GameFixture game;
        Activate(PlayerAbility::ABILITY_CRIT_CHANCE);
        // The rolls are random, so the share gets a margin: with 4000 taps its standard deviation
        // is about 0.008, and 0.05 is more than six of those.
        EXPECT_NEAR(CriticalShare(4000, 1.0, 10.0), 0.5, 0.05);
    }
    {
        // A chance of 0.02 succeeds for the rolls 0.00 and 0.01 only: 2 %.
        GameFixture game;
        Item(PlayerItem::ID_CRIT_CHANCE_DIAMOND_ITEM).SetLevel(1);
        // A small chance needs more taps and a narrower margin: the standard deviation is about
        // 0.0014 here, so 0.006 is more than four of those.
        EXPECT_NEAR(CriticalShare(10000, 1.0, 10.0), 0.02, 0.006);
    }
    {
        GameFixture game;
        // Level 100 lifts the chance above all rolls, so the share can be checked for exactly 1.
        Item(PlayerItem::ID_REINCARNATION_CRIT_CHANCE_ITEM).SetLevel(100);
        EXPECT_EQ(CriticalShare(2000, 1.0, 10.0), 1.0);
    }
}

TEST(DamageModelTest, AddCoinsAppliesTheCoinAbilitiesOnlyWhenAsked) {
    GameFixture game;
    PlayerData& data = PlayerData::Get();
    Buy(105, 1); // 0.25
    Buy(108, 1); // 0.25
    // The abilities multiply instead of adding up: 1.25 × 1.25 = 1.5625, not 1.5.
    EXPECT_EQ(data.CalculateBonusCoinModifiers(), 1.25 * 1.25);

    // AddCoins returns the amount credited after the bonus, 3 × 1.5625 = 4.6875, and the wallet
    // and its stored text show the same amount.
    EXPECT_EQ(data.AddCoins(3.0, true), 3.0 * 1.25 * 1.25);
    EXPECT_EQ(data.GetCoins(), 4.6875);
    EXPECT_EQ(game.Store().GetString("currency0"), "4.6875");
    EXPECT_EQ(data.AddCoins(3.0, false), 3.0);
    EXPECT_EQ(data.GetCoins(), 7.6875);
    // The statistic counts the credited amounts, bonus included: 4.6875 + 3.
    EXPECT_EQ(data.GetPlayerStat("stat_total_gold"), 7.6875);
}

TEST(DamageModelTest, ACollectedCoinIsDoubledByTheCoinBoostAndTheVideo) {
    // The 0.2 rows show a minimum of 1 applied between the two doublings: 0.2 × 2 = 0.4 is raised
    // to 1 and then doubled to 2. Raising it first would give 4, raising it last would give 1.
    const struct {
        bool coinBoost;
        bool video;
        double reward;
        double worth;
    } cases[] = {
        {false, false, 0.2, 1.0}, {true, true, 0.2, 2.0},   {false, false, 5.0, 5.0},
        {true, false, 5.0, 10.0}, {false, true, 5.0, 10.0}, {true, true, 5.0, 20.0},
    };
    for (const auto& c : cases) {
        GameFixture game;
        PlayerData& data = PlayerData::Get();
        if (c.coinBoost) {
            Activate(PlayerAbility::ABILITY_COIN_BOOST);
        }
        if (c.video) {
            data.ActivateX2CoinsForRewardedVideo();
        }
        EXPECT_EQ(data.CalculateReward(c.reward), c.worth)
            << c.reward << " boost " << c.coinBoost << " video " << c.video;
    }
}

TEST(DamageModelTest, TheWholeCoinPathFromACollectedCoinToTheWallet) {
    GameFixture game;
    PlayerData& data = PlayerData::Get();
    Buy(103, 1); // coins × 1.2
    Activate(PlayerAbility::ABILITY_COIN_BOOST);
    data.ActivateX2CoinsForRewardedVideo();
    // CalculateReward brings in the two doublings, 3 × 2 × 2 = 12, and AddCoins the item ability,
    // 12 × 1.2, about 14.4. Each factor enters in just one of the two calls.
    const double credited = data.AddCoins(data.CalculateReward(3.0), true);
    EXPECT_EQ(credited, 3.0 * 2.0 * 2.0 * FLOAT_1_2);
    EXPECT_EQ(data.GetCoins(), credited);
}

TEST(DamageModelTest, TapCoinsAndCoinsPerTapFollowTheVideoAndBossLevels) {
    // Level 4 stands for the boss levels: the tap coin drops to a tenth, 0.05 to 0.005, while the
    // ability's coin per tap stays the same. The video doubles both.
    const struct {
        int level;
        bool video;
        float tapCoin;
        double coinClick;
    } cases[] = {
        {3, false, 0.05f, 0.05},
        {3, true, 0.1f, 0.1},
        {4, false, 0.005f, 0.05},
        {4, true, 0.01f, 0.1},
    };
    for (const auto& c : cases) {
        GameFixture game;
        PlayerData& data = PlayerData::Get();
        data.SetCurrentGameLevel(c.level);
        if (c.video) {
            data.ActivateX2CoinsForRewardedVideo();
        }
        EXPECT_EQ(data.CalculateCoinOnClickRewardCoef(), c.tapCoin) << c.level << c.video;
        EXPECT_EQ(data.CalculateAbilityCoinClickCoef(), c.coinClick) << c.level << c.video;
        // The chance depends on neither the level nor the video.
        EXPECT_EQ(data.CalculateChanceToGenerateCoinOnClick(), 0.05f);
    }
}

TEST(DamageModelTest, TheEnemyRewardGrowsWithSoulItem23) {
    GameFixture game;
    PlayerData& data = PlayerData::Get();
    EXPECT_EQ(data.GetEnemyRewardModifier(), 1.0);
    // One level of the item raises the modifier from 1 to 2.
    Item(PlayerItem::ID_REINCARNATION_ENEMY_REWARD_ITEM).SetLevel(1);
    EXPECT_EQ(data.GetEnemyRewardModifier(), 2.0);
}

TEST(DamageModelTest, TheCoinVideoRunsTenMinutesAcrossARestart) {
    GameFixture game;
    PlayerData::Get().ActivateX2CoinsForRewardedVideo();
    EXPECT_EQ(PlayerData::Get().GetX2CoinsRewardedVideoTimeLeft(), 600.0f);
    EXPECT_TRUE(PlayerData::Get().IsX2CoinsRewardedVideoActive());
    EXPECT_EQ(game.Store().GetString("x2rewvideo"), "1701604800");

    // The clock moves before the restart, so the 100 seconds must be taken off from what was
    // stored: 600 - 100 = 500.
    game.clock.Move(100.0);
    game.Restart();
    EXPECT_EQ(PlayerData::Get().GetX2CoinsRewardedVideoTimeLeft(), 500.0f);

    // This uses up the remaining 500 seconds exactly, and the time left ends at 0.
    game.clock.Move(500.0);
    game.Play(1.5);
    EXPECT_EQ(PlayerData::Get().GetX2CoinsRewardedVideoTimeLeft(), 0.0f);
    EXPECT_FALSE(PlayerData::Get().IsX2CoinsRewardedVideoActive());

    // Watching again restarts the period from now; a clock set back before the restart does
    // not lengthen it.
    PlayerData::Get().ActivateX2CoinsForRewardedVideo();
    // Now the clock is 50 seconds before the activation, which would leave 650 seconds; the result
    // is held to the full 600.
    game.clock.Move(-50.0);
    game.Restart();
    EXPECT_EQ(PlayerData::Get().GetX2CoinsRewardedVideoTimeLeft(), 600.0f);
}

} // namespace
} // namespace tapquest
