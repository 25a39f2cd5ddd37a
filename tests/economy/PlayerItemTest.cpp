/*
 * Checks the arithmetic and the saving of a purchasable item: prices, effects, damage factors,
 * levels, ranks, reset and the text shown. Items come from a real catalogue, and the fake owner
 * supplies the global factors and records each write and statistic. Damage items send their base
 * value through a chain of factors, while the other items follow a straight line in single
 * precision. Many results are compared for exact equality, so changing the order or the precision
 * of a calculation can fail a test even where the formula stays the same.
 */
#include "economy/PlayerItem.h"

#include "FakeItemOwner.h"
#include "core/GameSession.h"
#include "core/Vocab.h"
#include "economy/Economics.h"
#include "economy/ItemCatalogue.h"
#include "economy/PlayerAbility.h"
#include "platform/MemoryKeyValueStore.h"

#include <cmath>
#include <gtest/gtest.h>
#include <stdexcept>

namespace tapquest {
namespace {

class PlayerItemTest : public testing::Test {
protected:
    // Returns the catalogue's own item, so levels, ranks and bought flags set through it last
    // until the end of the test.
    PlayerItem& Item(int id) { return *catalogue.FindItem(id); }

    // Buys the abilities at `indexes` without storing, as the load marks them.
    void MarkBought(PlayerItem& item, std::initializer_list<int> indexes) {
        for (int i : indexes) {
            item.GetItemAbilities()[static_cast<std::size_t>(i)].SetBoughtWithoutSave();
        }
    }

    FakeItemOwner owner;
    ItemCatalogue catalogue{owner, 130};
};

TEST_F(PlayerItemTest, KeyIsThePrefixOfTheStoreKeys) {
    EXPECT_EQ(Item(1).GetKey(), "playeritem1");
    EXPECT_EQ(Item(124).GetKey(), "playeritem124");
}

// SetLevel does not cut the level to the maximum: item 31 has a maximum of 5 and accepts 7. The
// test for the maximum therefore has to cover levels above it too.
TEST_F(PlayerItemTest, MaximumLevelZeroMeansNoLimit) {
    Item(1).SetLevel(5000);
    EXPECT_FALSE(Item(1).IsAtMaxLevel());
    Item(31).SetLevel(4);
    EXPECT_FALSE(Item(31).IsAtMaxLevel());
    Item(31).SetLevel(5);
    EXPECT_TRUE(Item(31).IsAtMaxLevel());
    Item(31).SetLevel(7);
    EXPECT_TRUE(Item(31).IsAtMaxLevel());
}

// The level is the one already reached, so the expected price is that of the next level.
struct CostCase {
    int id;
    int level;
    double expected;
};

// With a fixed price the cost is start + increment × level, as in 40 + 10 × 3 = 70 for item 30.
// Items whose price and increment are both 0 get their cost from the economy's curves instead.
TEST_F(PlayerItemTest, CostIsFixedPlusIncrementOrComesFromTheCurves) {
    const CostCase cases[] = {
        {30, 0, 40.0}, {30, 3, 70.0},
        {4, 0, 50.0},  {4, 1, 65.0},
        {4, 2, 80.0},  {31, 4, 250.0},
        {2, 9, 75.0},  {1, 0, 1.0},
        {1, 1, 2.0},   {20, 0, 1.0},
        {21, 0, 1.0},  {22, 0, 1.0},
        {23, 0, 1.0},  {23, 10, 23.3872113856834},
    };
    for (const CostCase& c : cases) {
        EXPECT_NEAR(Item(c.id).CalculateCost(c.level), c.expected, 1e-12)
            << "item " << c.id << " level " << c.level;
    }
    EXPECT_EQ(Item(103).CalculateCost(40), Economics::CalculateAutoAttackItemCost(3, 40));
    // Without an argument the item's current level is used.
    Item(30).SetLevel(3);
    EXPECT_EQ(Item(30).CalculateCost(), 70.0);
}

struct EffectCase {
    int id;
    int level;
    double expected; // the single-precision value of the linear curve, widened
};

TEST_F(PlayerItemTest, LinearEffectsAreSinglePrecisionWidenedAndZeroAtLevelZero) {
    const EffectCase cases[] = {
        {4, 0, 0.0f},
        {4, 3, 3.0f},
        {30, 2, 0.5f},
        {31, 0, 0.0f},
        {31, 1, 0.019999999552965164},
        {31, 5, 0.059999994933605194},
        {2, 4, 20.0f},
        {20, 7, 7.0f},
        {21, 2, 5.0f},
        {22, 1, 0.019999999552965164},
        {22, 10, 0.10999999195337296},
        {23, 1, 1.0f},
        {23, 3, 2.0f},
    };
    for (const EffectCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "item " << c.id << " level " << c.level);
        const double value = Item(c.id).CalculateEffectValue(c.level);
        // Compared exactly on purpose: doing the sum in double precision would give slightly
        // different values for items 22 and 31.
        EXPECT_EQ(value, c.expected);
    }
    // 0.01 + 0.01 in single precision is not the double 0.02.
    EXPECT_NE(Item(31).CalculateEffectValue(1), 0.02);
}

TEST_F(PlayerItemTest, DamageChainAppliesOwnAbilitiesRankAndGlobalFactors) {
    PlayerItem& weapon = Item(1);
    // The first ability has effect 1, which counts as a factor of 1 + 1 = 2.
    MarkBought(weapon, {0});
    weapon.SetRank(1);
    owner.autoAttack = 3.0; // not for the click weapon
    owner.allItems = 1.5;
    owner.totalDamage = 1.25;
    // The fake owner's boost of 2 counts only while this ability is the active one.
    owner.activeAbility = PlayerAbility::ABILITY_DAMAGE_BOOST;
    // 10 × (1 + 1) × 1.2f × 1.5 × 1.25 × 2, exact in double.
    EXPECT_EQ(weapon.CalculateEffectValue(10), 75.0 * static_cast<double>(1.2f));
}

TEST_F(PlayerItemTest, AutoAttackDamageGetsTheAutoAttackFactor) {
    PlayerItem& item = Item(102);
    owner.autoAttack = 2.0;
    // The base is 2.25^4 × 10 = 256.2890625 for power 2 at level 10, doubled by the factor for
    // automatic attacks.
    EXPECT_EQ(item.CalculateEffectValue(10), 256.2890625 * 2.0);
    MarkBought(item, {0, 1, 2}); // 1: 1 and 1: 1.25 raise it; 2: 0.1 is for all items
    // The two type 1 abilities give 1 + 1 = 2 and 1 + 1.25 = 2.25, multiplied and not added. The
    // type 2 ability reaches damage through the owner's total for all items, so counting it here
    // would apply it twice.
    EXPECT_EQ(item.CalculateEffectValue(10), 256.2890625 * 2.0 * 2.0 * 2.25);
}

// Level 100 meets the requirement of all five abilities, yet the damage stays at 100 × 1. With
// nothing bought, the product is 1 and the sum is 0, so neither changes a result it is combined
// with.
TEST_F(PlayerItemTest, AbilitiesNotBoughtNeverCountEvenWhenReached) {
    PlayerItem& weapon = Item(1);
    weapon.SetLevel(100);
    EXPECT_EQ(weapon.CalculateEffectValue(), 100.0);
    EXPECT_EQ(weapon.CalculateTotalItemAbilityEffectMultiplied(1), 1.0);
    EXPECT_EQ(weapon.CalculateTotalItemAbilityEffectSum(3), 0.0);
}

// The factor is 1 + 0.2 × rank, so rank 5 doubles the damage. The other factors are all 1 here,
// which leaves the rank as the only influence.
TEST_F(PlayerItemTest, RankFactorIsComputedInSinglePrecision) {
    PlayerItem& weapon = Item(1);
    const struct {
        int rank;
        float factor;
    } cases[] = {{0, 1.0f}, {1, 1.2f}, {2, 1.4f}, {5, 2.0f}};
    for (const auto& c : cases) {
        weapon.SetRank(c.rank);
        EXPECT_EQ(weapon.ApplyBonusDamageModifiers(1.0), static_cast<double>(c.factor))
            << "rank " << c.rank;
    }
}

// The product takes 1 + effect for each bought ability of the type, the sum takes the bare effect.
// Type 1 gives 2.5 × 3 = 7.5. The type 2 ability at index 0 is left unbought, so its totals stay
// at 1 and 0.
TEST_F(PlayerItemTest, AbilityTotalsMultiplyAndSumTheBoughtAbilitiesOfAType) {
    PlayerItem& item = Item(105); // 2: 0.25, 4: 0.25, 1: 1.5, 1: 2, 6: 5
    MarkBought(item, {1, 2, 3, 4});
    EXPECT_EQ(item.CalculateTotalItemAbilityEffectMultiplied(1), 2.5 * 3.0);
    EXPECT_EQ(item.CalculateTotalItemAbilityEffectMultiplied(4), 1.25);
    EXPECT_EQ(item.CalculateTotalItemAbilityEffectMultiplied(2), 1.0);
    EXPECT_EQ(item.CalculateTotalItemAbilityEffectSum(6), 5.0);
    EXPECT_EQ(item.CalculateTotalItemAbilityEffectSum(2), 0.0);
    // 0.15 as (1 + 0.15) in single precision.
    PlayerItem& seventh = Item(107);
    MarkBought(seventh, {4});
    EXPECT_EQ(seventh.CalculateTotalItemAbilityEffectMultiplied(2),
              static_cast<double>(1.0f + 0.15f));
    EXPECT_EQ(seventh.CalculateTotalItemAbilityEffectSum(2), static_cast<double>(0.15f));
}

// The statistic grows by the number of levels, not by the number of calls: 10 + 100 = 110. Each
// call makes one write, made after the level has changed, as the stored 110 shows.
TEST_F(PlayerItemTest, IncreaseLevelsCountsTheLevelsAndStoresTheItem) {
    PlayerItem& item = Item(101);
    item.IncreaseLevels(10);
    item.IncreaseLevels(100);
    EXPECT_EQ(item.GetLevel(), 110);
    EXPECT_EQ(owner.stats["stat_total_item_level_ups"], 110.0);
    ASSERT_EQ(owner.writes.size(), 2u);
    EXPECT_EQ(owner.writes.back().id, 101);
    EXPECT_EQ(owner.writes.back().level, 110);
}

// A rank is stored like a level but is not counted in the statistics.
TEST_F(PlayerItemTest, IncreaseRankStoresTheNewRank) {
    Item(110).IncreaseRank(2);
    ASSERT_EQ(owner.writes.size(), 1u);
    EXPECT_EQ(owner.writes.back().rank, 2);
    EXPECT_TRUE(owner.stats.empty());
}

// Level and bought flags must be cleared before the final write; otherwise the store would bring
// abilities back after a load. The rank survives on purpose.
TEST_F(PlayerItemTest, ResetKeepsTheRankAndStoresNoAbilityBought) {
    PlayerItem& item = Item(103);
    item.SetLevel(60);
    item.SetRank(3);
    item.GetItemAbilities()[0].SetBought();
    item.GetItemAbilities()[2].SetBought();
    // Makes sure that two abilities were really bought and stored, so that the cleared flags below
    // prove something.
    ASSERT_EQ(owner.writes.back().bought, (std::vector<bool>{true, false, true, false, false}));

    item.Reset();
    EXPECT_EQ(item.GetLevel(), 0);
    EXPECT_EQ(item.GetRank(), 3);
    const FakeItemOwner::Stored& stored = owner.writes.back();
    EXPECT_EQ(stored.level, 0);
    EXPECT_EQ(stored.rank, 3);
    EXPECT_EQ(stored.bought, std::vector<bool>(5, false));
}

// An item that was not given an owner can be created and described by its numbers, but not stored
// or used for damage. The purchase is refused before the level changes, so the failure leaves the
// item as it was.
TEST(PlayerItemWithoutOwnerTest, StoringOrDamageWithoutPlayerDataIsRefused) {
    PlayerItem item(PlayerItem::ID_DAMAGE_ITEM, PlayerItem::TYPE_ATTACK);
    item.Initialize(0.0f, 1.0f, 1);
    EXPECT_THROW(item.IncreaseLevels(1), std::logic_error);
    EXPECT_EQ(item.GetLevel(), 0);
    EXPECT_THROW(item.CalculateEffectValue(3), std::logic_error);
    // Level 0 has no effect and needs no damage chain.
    EXPECT_EQ(item.CalculateEffectValue(0), 0.0);
}

// The prices of the levels from `from` to `from + count - 1` are added up and rounded down once at
// the end. Rounding each level first would lose up to one coin per level. The maximum level plays
// no part here: item 4 ends at 30 but is also priced from 1000, so the count has to be limited
// separately.
TEST_F(PlayerItemTest, MultiplePurchaseCostsTheFlooredSumOfTheSingleLevels) {
    for (int id : {1, 101, 112, 124, 4, 21}) {
        PlayerItem& item = Item(id);
        for (int from : {0, 7, 1000}) {
            for (int count : {1, 10, 100, 1000}) {
                double sum = 0.0;
                for (int k = from; k < from + count; ++k) {
                    sum += item.CalculateCost(k);
                }
                ASSERT_EQ(item.CalculateCostOfLevels(from, count), std::floor(sum))
                    << "item " << id << " from " << from << " x" << count;
            }
        }
    }
    // 50 + 65 + ... + 185 crystals.
    EXPECT_EQ(Item(4).CalculateCostOfLevels(0, 10), 1175.0);
    EXPECT_EQ(Item(1).CalculateCostOfLevels(0, 1), 1.0);
    // The single price is rounded down as well, so buying one level this way can cost slightly
    // less than CalculateCost says.
    EXPECT_EQ(Item(101).CalculateCostOfLevels(0, 1), 61.0);
    EXPECT_EQ(Item(101).CalculateCostOfLevels(0, 0), 0.0);
}

// At level 8 of 10 only two levels are left, whatever number is asked for. A level at or above the
// maximum leaves 0, never a negative count, and a negative request also becomes 0. Without a
// maximum the request passes unchanged.
TEST_F(PlayerItemTest, LevelsToBuyAreCutToWhatTheMaximumLeaves) {
    PlayerItem& souls = Item(22); // maximum 10
    souls.SetLevel(8);
    EXPECT_EQ(souls.LimitLevelsToBuy(1), 1);
    EXPECT_EQ(souls.LimitLevelsToBuy(100), 2);
    souls.SetLevel(10);
    EXPECT_EQ(souls.LimitLevelsToBuy(10), 0);
    souls.SetLevel(12);
    EXPECT_EQ(souls.LimitLevelsToBuy(10), 0);
    EXPECT_EQ(Item(1).LimitLevelsToBuy(1000), 1000);
    EXPECT_EQ(Item(1).LimitLevelsToBuy(-3), 0);
}

// Descriptions need the string table, which lives in a game session.
class PlayerItemDescriptionTest : public PlayerItemTest {
protected:
    void SetUp() override {
        Vocab::SetLang(Vocab::ENGLISH);
        // The English text for automatic attacks has two dollar signs, and both receive the
        // number. There is deliberately no entry for item 23, which a later test relies on.
        Vocab::LoadCsv("ItemAttackDescription,,урон $,tap $\n"
                       "ItemAutoAttackDescription,,в секунду $,per second $ ($)\n"
                       "ItemAutoClick,,тапы $,taps $\n"
                       "ItemCritChance,,крит $%,crit $%\n"
                       "ItemReincarnationClickDamage,,тап $%,tap $%\n"
                       "ItemTotalDamage,,всё $%,all $%\n");
    }

    platform::MemoryKeyValueStore store;
    platform::WallClock clock;
    platform::FrameClock frames;
    // Must stay the last member, since it is constructed from the store and both clocks above it.
    GameSession session{store, clock, frames, 1};
};

// An item at level 0 would otherwise advertise an effect of 0, so the text shows what the first
// purchase brings.
TEST_F(PlayerItemDescriptionTest, ShowsTheEffectOfTheLevelOrOfLevelOneBeforeTheFirstPurchase) {
    // Power 2 at level 0 describes level 1: 2.25^4 = 25.6 per second, shown truncated.
    EXPECT_EQ(Item(102).GetDescription(), "per second 25 (25)");
    Item(1).SetLevel(7);
    EXPECT_EQ(Item(1).GetDescription(), "tap 7");
    Item(4).SetLevel(3);
    EXPECT_EQ(Item(4).GetDescription(), "taps 3");
}

// Item 21 at level 2 has an effect of 2.5 × 2 = 5, shown as 500%.
TEST_F(PlayerItemDescriptionTest, PercentageTypesShowTheEffectTimesOneHundred) {
    Item(21).SetLevel(2);
    EXPECT_EQ(Item(21).GetDescription(), "tap 500%");
    Item(30).SetLevel(1);
    EXPECT_EQ(Item(30).GetDescription(), "all 25%");
    // The effects are single precision (0.01 + 0.01 is 0.0199999995): the text shows the bonus
    // given, never one point less.
    const struct {
        int id;
        int level;
        const char* text;
    } cases[] = {
        {31, 1, "crit 2%"}, {31, 4, "crit 5%"},  {31, 5, "crit 6%"},
        {22, 2, "crit 3%"}, {22, 9, "crit 10%"}, {22, 10, "crit 11%"},
    };
    // Item 31 at level 5 is the telling case: its effect is about 0.059999995, so cutting off the
    // decimals after multiplying by 100 would show 5% instead of 6%.
    for (const auto& c : cases) {
        Item(c.id).SetLevel(c.level);
        EXPECT_EQ(Item(c.id).GetDescription(), c.text) << c.id << " at level " << c.level;
    }
}

// A known type whose text is absent gives the string table's marker, and a type the item does not
// know gives an error text of its own, so the two causes can be told apart on screen.
TEST_F(PlayerItemDescriptionTest, MissingTextsAndUnknownTypesAreVisible) {
    EXPECT_EQ(Item(23).GetDescription(), "null_text");
    PlayerItem odd(77, 99);
    EXPECT_EQ(odd.GetDescription(), "error_get_description_player_item");
}

} // namespace
} // namespace tapquest
