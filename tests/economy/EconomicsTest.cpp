/*
 * Checks the formulas for enemy health, rewards, damage and prices by level. Fixed values pin down
 * single points, and a final sweep over levels 0 to 400 checks the general rules: no NaN, rising
 * curves, and health that turns infinite at level 305. Results are compared by their bits where
 * widened float constants or a precomputed base must leave them unchanged, and with a tolerance
 * where the expected number is a rounded decimal.
 */
#include "economy/Economics.h"

#include "economy/PlayerItem.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>

namespace tapquest {
namespace {

constexpr double INF = std::numeric_limits<double>::infinity();

// A difference in the last bit shows up here, and so does 0.0 against -0.0, which == treats as
// equal.
std::uint64_t Bits(double value) {
    return std::bit_cast<std::uint64_t>(value);
}

TEST(EconomicsTest, WidenedSinglePrecisionConstantsKeepTheirExactBits) {
    // The constants are floats widened to double: 0.05f is 0.05000000074505806, not 0.05. Writing
    // them as double literals would shift the amounts computed from them.
    EXPECT_EQ(Bits(Economics::ENEMY_REWARD_SHARE), Bits(0.05000000074505806));
    EXPECT_EQ(Bits(Economics::AUTO_ATTACK_COST_EXPONENT), Bits(1.0499999523162842));
    EXPECT_EQ(Bits(Economics::AUTO_ATTACK_COST_FLOOR_SHARE), Bits(0.02500000037252903));
}

struct HealthCase {
    int level;
    bool boss;
    double expected;
};

TEST(EconomicsTest, EnemyHealthFollowsTheCurveAndTheBossFactor) {
    // The boss flag multiplies health by 10 at level 4 but changes nothing at levels 0 and 100, so
    // the flag alone does not make a boss.
    const HealthCase cases[] = {
        {0, true, 10.0},
        {0, false, 10.0},
        {1, true, 22.707},
        {4, true, 692.25127875},
        {4, false, 69.225127875},
        {100, true, 2.145813539379104e17},
        {100, false, 2.145813539379104e17},
        {101, true, 8.51694775212809e17},
        {304, false, 3.3810614702662941e306},
    };
    for (const HealthCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " boss " << c.boss);
        // The tolerance is relative, since the expected values run from 10 to about 3e306.
        EXPECT_NEAR(Economics::CalculateEnemyHealth(c.level, c.boss), c.expected,
                    c.expected * 1e-12);
    }
    EXPECT_EQ(Economics::CalculateEnemyHealth(4), Economics::CalculateEnemyHealth(4, true));
}

TEST(EconomicsTest, EnemyHealthIsInfiniteFromLevel305On) {
    EXPECT_TRUE(std::isfinite(Economics::CalculateEnemyHealth(304, true)));
    EXPECT_EQ(Economics::CalculateEnemyHealth(305, false), INF);
    EXPECT_EQ(Economics::CalculateEnemyReward(305, false, false), INF);
}

TEST(EconomicsTest, EnemyRewardIsAShareOfHealthButAtLeastTheShownLevel) {
    // The share is 10 × 0.05 = 0.5, so the floor of 1 applies. In the next case the tenfold factor
    // comes before the floor: 10 × 0.5 = 5, not 10 × 1.
    EXPECT_EQ(Economics::CalculateEnemyReward(0, false, false), 1.0);
    // 10 × (10 × 0.05000000074505806) is exact in double: the widened float share shows.
    EXPECT_EQ(Bits(Economics::CalculateEnemyReward(0, false, true)), Bits(5.000000074505806));
    EXPECT_NEAR(Economics::CalculateEnemyReward(9, false, false), 22.185733336658465, 1e-11);
    EXPECT_NEAR(Economics::CalculateEnemyReward(9, true, false), 221.85733336658465, 1e-10);
    // Level 3 pays 0.05 × 45.7 = 2.3 < 4, so the floor at level + 1 takes over.
    EXPECT_EQ(Economics::CalculateEnemyReward(3, false, false), 4.0);
}

TEST(EconomicsTest, AfkRewardPaysOneEnemyPerMinuteCappedAtFourHours) {
    // An enemy at level 0 pays 1 coin, so the results can be read as minutes: 300 / 60 = 5. Half a
    // minute still pays 1, and 20000 seconds are cut to 14400, or 240 minutes.
    EXPECT_EQ(Economics::CalculateAfkReward(300.0, 0), 5.0);
    EXPECT_EQ(Economics::CalculateAfkReward(30.0, 0), 1.0);
    EXPECT_EQ(Economics::CalculateAfkReward(20000.0, 0), 240.0);
    EXPECT_EQ(Economics::CalculateAfkReward(14400.0, 0), 240.0);
    // The highest reached level decides, through the ordinary (not boss) enemy reward.
    EXPECT_EQ(Economics::CalculateAfkReward(120.0, 9),
              Economics::CalculateEnemyReward(9, false, false) * 2.0);
}

TEST(EconomicsTest, AutoAttackDamageIsLinearInLevelAndGrowsWithPower) {
    EXPECT_EQ(Economics::CalculateAutoAttackItemDamage(1, 1), 5.0625);
    // Damage is level × 5.0625^power, with power as the first argument: 5.0625 squared is
    // 25.62890625, times level 10. These fractions are exact in binary, so no tolerance is needed.
    EXPECT_EQ(Economics::CalculateAutoAttackItemDamage(2, 10), 256.2890625);
    EXPECT_EQ(Economics::CalculateAutoAttackItemDamage(3, 0), 0.0);
}

TEST(EconomicsTest, AutoAttackCostStartsAtItsBaseAndRises) {
    EXPECT_NEAR(Economics::CalculateAutoAttackItemCost(1, 0), 61.60035383304363, 1e-11);
    EXPECT_NEAR(Economics::CalculateAutoAttackItemCost(1, 10), 228.4942175765945, 1e-10);
    EXPECT_EQ(Bits(Economics::CalculateAutoAttackItemCost(1, 0)),
              Bits(Economics::CalculateAutoAttackItemBaseCost(1)));
}

TEST(EconomicsTest, AutoAttackCostFromAKnownBaseGivesTheSameBits) {
    for (int power = 1; power <= 24; ++power) {
        // The type of the first argument picks the overload: a double is taken as the base, an int
        // as the power. Equal bits let a caller keep the base and still get the same price.
        const double base = Economics::CalculateAutoAttackItemBaseCost(power);
        for (int level : {0, 1, 9, 10, 99, 100, 1000, 5000}) {
            ASSERT_EQ(Bits(Economics::CalculateAutoAttackItemCost(base, level)),
                      Bits(Economics::CalculateAutoAttackItemCost(power, level)))
                << "power " << power << " level " << level;
        }
    }
}

TEST(EconomicsTest, ClickCostStartsAtOneCoin) {
    EXPECT_EQ(Economics::CalculateClickAttackItemCost(0), 1.0);
    EXPECT_EQ(Economics::CalculateClickAttackItemCost(1), 2.0);
    EXPECT_NEAR(Economics::CalculateClickAttackItemCost(10), 23.3872113856834, 1e-12);
}

TEST(EconomicsTest, ItemAbilityCostIsThreeTimesTheAutoAttackCurveOfItsItem) {
    PlayerItem weapon(PlayerItem::ID_DAMAGE_ITEM, PlayerItem::TYPE_ATTACK);
    weapon.Initialize(0.0f, 1.0f, 1);
    // The weapon is priced on the power 1 curve: 3 × 228.4942175765945 at level 10.
    EXPECT_NEAR(Economics::CalculateItemAbilityCost(weapon, 10), 685.4826527297835, 1e-10);
    PlayerItem fifth(105, PlayerItem::TYPE_AUTO_ATTACK);
    fifth.Initialize(5.0f, 5.0f, 5);
    EXPECT_EQ(Economics::CalculateItemAbilityCost(fifth, 50),
              Economics::CalculateAutoAttackItemCost(5, 50) * 3.0);
}

// Every level a long run can reach: nothing becomes NaN, and every curve keeps rising.
TEST(EconomicsTest, CurvesStayOrderedAndFiniteOverLevels0To400) {
    double previousHealth = 0.0;
    double previousReward = 0.0;
    double previousClickCost = 0.0;
    // Indexed directly by power, 1 to 24, so slot 0 stays unused. The zeros make the first
    // comparison demand a positive cost.
    double previousAutoCost[25] = {};
    for (int level = 0; level <= 400; ++level) {
        SCOPED_TRACE(testing::Message() << "level " << level);
        const double health = Economics::CalculateEnemyHealth(level, false);
        const double reward = Economics::CalculateEnemyReward(level, false, false);
        ASSERT_FALSE(std::isnan(health));
        ASSERT_EQ(std::isfinite(health), level < 305);
        // Strict growth can be asked only of finite values, since infinity is not greater than
        // infinity.
        if (std::isfinite(health)) {
            ASSERT_GT(health, previousHealth);
            ASSERT_GT(reward, previousReward);
        } else {
            ASSERT_EQ(reward, INF);
        }
        ASSERT_GE(reward, level + 1.0);
        ASSERT_GE(Economics::CalculateEnemyHealth(level, true), health);

        const double clickCost = Economics::CalculateClickAttackItemCost(level);
        ASSERT_TRUE(std::isfinite(clickCost));
        ASSERT_GT(clickCost, previousClickCost);
        previousClickCost = clickCost;
        for (int power = 1; power <= 24; ++power) {
            const double cost = Economics::CalculateAutoAttackItemCost(power, level);
            ASSERT_TRUE(std::isfinite(cost)) << "power " << power;
            ASSERT_GT(cost, previousAutoCost[power]) << "power " << power;
            previousAutoCost[power] = cost;
        }
        previousHealth = health;
        previousReward = reward;
    }
}

} // namespace
} // namespace tapquest
