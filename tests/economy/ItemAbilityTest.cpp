/*
 * Checks what a single item ability reports and does: its price, its bought flag, the level it
 * reads from its item and the text shown to the player. Abilities are taken from a real catalogue,
 * so each is already tied to an item, and the fake owner records what that item writes to the
 * store. The description tests add a game session and load a small string table before they ask
 * for any text.
 */
#include "economy/ItemAbility.h"

#include "FakeItemOwner.h"
#include "core/GameSession.h"
#include "core/Vocab.h"
#include "economy/Economics.h"
#include "economy/ItemCatalogue.h"
#include "platform/MemoryKeyValueStore.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace tapquest {
namespace {

class ItemAbilityTest : public testing::Test {
protected:
    // The id must be one the catalogue holds and the index must be below the item's ability count,
    // since neither is checked here.
    ItemAbility& AbilityOf(int id, std::size_t index) {
        return catalogue.FindItem(id)->GetItemAbilities()[index];
    }

    FakeItemOwner owner;
    // Built from owner, so it has to stay declared after it: members are initialised in
    // declaration order. 130 is the number of ability icons.
    ItemCatalogue catalogue{owner, 130};
};

// Items 1 and 101 both have power 1 and a first ability at level 10, hence the same price. The
// last ability of item 124 needs level 100 at power 24, which gives the arguments of the curve.
TEST_F(ItemAbilityTest, CostIsThreeTimesTheAutoAttackCurveAtTheRequiredLevel) {
    EXPECT_NEAR(AbilityOf(1, 0).GetCost(), 685.4826527297835, 1e-10);
    EXPECT_EQ(AbilityOf(101, 0).GetCost(), AbilityOf(1, 0).GetCost());
    EXPECT_EQ(AbilityOf(124, 4).GetCost(), Economics::CalculateAutoAttackItemCost(24, 100) * 3.0);
}

TEST(ItemAbilityAloneTest, AnAbilityWithoutItemHasNoPriceAndNoLevel) {
    ItemAbility ability(ItemAbility::TYPE_ABILITY_BONUS_DAMAGE, 10, 1.0f);
    EXPECT_THROW(ability.GetCost(), std::logic_error);
    EXPECT_EQ(ability.GetItemLevel(), 0);
    EXPECT_EQ(ability.GetIcon(), ItemAbility::NO_ICON);
}

// The store write is a snapshot of the whole item, so the one caused by ability 0 also carries the
// flags of abilities 2 and 3 that were set silently before.
TEST_F(ItemAbilityTest, BuyingStoresTheOwningItemUnlessTheLoadMarksIt) {
    AbilityOf(105, 2).SetBoughtWithoutSave();
    AbilityOf(105, 3).SetBought(true, false);
    EXPECT_TRUE(owner.writes.empty());

    AbilityOf(105, 0).SetBought();
    ASSERT_EQ(owner.writes.size(), 1u);
    EXPECT_EQ(owner.writes[0].id, 105);
    EXPECT_EQ(owner.writes[0].bought, (std::vector<bool>{true, false, true, true, false}));

    AbilityOf(105, 0).SetBought(false, true);
    EXPECT_FALSE(owner.writes.back().bought[0]);
}

TEST_F(ItemAbilityTest, ItemLevelIsTheOwningItemsLevel) {
    catalogue.FindItem(110)->SetLevel(42);
    EXPECT_EQ(AbilityOf(110, 3).GetItemLevel(), 42);
}

class ItemAbilityDescriptionTest : public ItemAbilityTest {
protected:
    void UseLanguage(int lang) {
        Vocab::SetLang(lang);
        // The third column holds the Russian text and the fourth the English one; the number
        // replaces the dollar sign.
        Vocab::LoadCsv("ItemAbilityBonusDamage,,урон +$%,damage +$%\n"
                       "ItemAbilityBonusCritChance,,крит +$%,crit +$%\n"
                       "ItemAbilityBonusDamageToAllItems,,все +$%,all +$%\n"
                       "TypeAbilityBonusClickDamageByDPS,,тап $%,tap $%\n"
                       "ItemAbilityBonusCritDamageMultiplier,,крит. урон $%,crit damage $%\n");
    }

    platform::MemoryKeyValueStore store;
    platform::WallClock clock;
    platform::FrameClock frames;
    GameSession session{store, clock, frames, 1};
};

TEST_F(ItemAbilityDescriptionTest, ShowsTheEffectAsAShortSinglePrecisionPercentage) {
    UseLanguage(Vocab::ENGLISH);
    // The effect is a fraction times 100: 0.005 becomes 0.5 and 1.25 becomes 125. Widening 0.15f
    // to double first would give about 15.0000006, so the short form depends on single precision.
    const struct {
        int id;
        std::size_t index;
        const char* text;
    } cases[] = {
        {110, 4, "crit +0.5%"}, {107, 4, "all +15%"},         {101, 2, "damage +125%"},
        {1, 2, "tap 1%"},       {103, 4, "crit damage 500%"}, {101, 0, "damage +100%"},
        {101, 1, "crit +2%"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AbilityOf(c.id, c.index).GetDescription(), c.text)
            << "item " << c.id << " ability " << c.index;
    }
}

TEST_F(ItemAbilityDescriptionTest, RussianUsesTheDecimalComma) {
    UseLanguage(Vocab::RUSSIAN);
    EXPECT_EQ(AbilityOf(110, 4).GetDescription(), "крит +0,5%");
}

// The two failures differ: a type without a text gives an empty string, while a known type whose
// key is absent from the table gives the visible marker.
TEST_F(ItemAbilityDescriptionTest, UnknownTypesHaveNoTextAndMissingKeysShowThemselves) {
    UseLanguage(Vocab::ENGLISH);
    EXPECT_EQ(ItemAbility(9, 10, 1.0f).GetDescription(), "");
    // "ItemAbilityBonusCoinsModifier" is not in this table.
    EXPECT_EQ(AbilityOf(103, 1).GetDescription(), "null_text");
}

} // namespace
} // namespace tapquest
