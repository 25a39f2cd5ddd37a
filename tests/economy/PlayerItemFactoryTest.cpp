/*
 * Checks the automatic-attack items that the factory builds from a power alone. Each result is
 * turned into a line of text and compared with a table holding one row per power, so a wrong type,
 * effect or order shows up as a readable difference. Powers outside the table must still give a
 * usable item with a default set of abilities.
 */
#include "economy/PlayerItemFactory.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>

namespace tapquest {
namespace {

// The abilities of each power as "type:effect" cells for levels 10, 25, 50, 75 and 100.
const char* const ABILITY_TABLE[] = {
    "1:1 5:0.02 1:1.25 1:1.5 1:2",       "1:1 1:1.25 2:0.1 1:1.5 1:2",
    "1:1 4:0.2 1:1.25 1:1.5 6:5",        "1:1 2:0.2 1:1.25 5:0.01 1:2",
    "2:0.25 4:0.25 1:1.5 1:2 6:5",       "1:1 1:1.25 1:1.5 1:1.75 1:2",
    "3:0.01 1:1.25 1:1.5 1:1.75 2:0.15", "1:1 4:0.25 1:1.5 1:1.75 1:2",
    "1:1 1:1.25 1:1.5 1:1.75 1:2",       "1:1 1:1.25 1:1.5 1:1.75 5:0.005",
    "1:1 1:1.25 1:1.5 1:1.75 2:0.2",     "1:1 1:1.25 1:1.5 1:1.75 1:2",
    "4:0.1 1:1.25 1:1.5 1:1.75 2:0.1",   "1:1 1:1.25 1:1.5 1:1.75 1:2",
    "1:1 1:1.25 1:1.5 1:1.75 3:0.005",   "1:1 1:1.25 1:1.5 1:1.75 1:2",
    "1:1 4:0.25 1:1.5 1:1.75 2:0.1",     "1:1 1:1.25 1:1.5 1:1.75 3:0.005",
    "1:1 1:1.25 1:1.5 1:1.75 5:0.005",   "1:1 1:1.25 1:1.5 1:1.75 1:2",
    "1:1 1:1.25 1:1.5 1:1.75 4:0.2",     "1:1 1:1.25 1:1.5 1:1.75 2:0.2",
    "1:1 1:1.25 1:1.5 1:1.75 1:2",       "1:1 1:1.25 1:1.5 1:1.75 3:0.005",
    "5:0.01 1:2 4:0.25 2:0.25 3:0.005",
};

// The abilities of `item` written the way the table above writes them.
std::string Describe(const PlayerItem& item) {
    // Default stream formatting shows six significant digits, so 0.2f prints as 0.2 and 1.0f as 1.
    // This hides the single-precision remainder and lets the table hold short decimals.
    std::ostringstream text;
    for (const ItemAbility& ability : item.GetItemAbilities()) {
        // The write position is 0 only before the first ability, so a space goes between cells and
        // not in front of them.
        if (text.tellp() > 0) {
            text << ' ';
        }
        text << ability.GetAbilityType() << ':' << ability.GetEffectValue();
    }
    return text.str();
}

// Goes up to power 25, one more than the catalogue tests list, so the last row of the table is
// covered only here.
TEST(PlayerItemFactoryTest, EveryPowerGetsItsOwnAbilityRow) {
    const PlayerItemFactory factory(130);
    for (int power = 1; power <= 25; ++power) {
        SCOPED_TRACE(testing::Message() << "power " << power);
        const auto item = factory.CreateAutoAttackItem(power);
        EXPECT_EQ(item->GetId(), 100 + power);
        EXPECT_EQ(item->GetItemType(), PlayerItem::TYPE_AUTO_ATTACK);
        EXPECT_EQ(item->GetItemPower(), power);
        EXPECT_EQ(item->GetEffectValue(), static_cast<float>(power));
        EXPECT_EQ(item->GetEffectValueIncrement(), static_cast<float>(power));
        EXPECT_EQ(item->GetCurrency(), PlayerItem::CURRENCY_COINS);
        EXPECT_EQ(item->GetCost(), 0);
        EXPECT_EQ(item->GetMaxLevel(), 0);
        // The table starts at index 0 and powers at 1, hence the shift.
        EXPECT_EQ(Describe(*item), ABILITY_TABLE[power - 1]);
    }
}

// The factory is a temporary that is gone after the first statement, while the item and its
// abilities live on. Each ability must point at the very object handed to the caller; moving the
// item to another address after linking them would break this.
TEST(PlayerItemFactoryTest, AbilitiesUnlockAtTheFiveFixedLevels) {
    const auto item = PlayerItemFactory(130).CreateAutoAttackItem(7);
    const int levels[] = {10, 25, 50, 75, 100};
    ASSERT_EQ(item->GetItemAbilities().size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(item->GetItemAbilities()[i].GetLevelRequired(), levels[i]);
        EXPECT_EQ(item->GetItemAbilities()[i].GetItem(), item.get());
    }
}

// Takes one power just below the table, one just above it and a negative one. The id is still 100
// + power, so -1 gives 99, and the effects rise from 1 to 2 in steps of a quarter.
TEST(PlayerItemFactoryTest, PowersWithoutARowGetFiveBonusDamageAbilities) {
    const PlayerItemFactory factory(130);
    for (int power : {0, 26, -1}) {
        const auto item = factory.CreateAutoAttackItem(power);
        EXPECT_EQ(item->GetId(), 100 + power);
        EXPECT_EQ(Describe(*item), "1:1 1:1.25 1:1.5 1:1.75 1:2") << "power " << power;
    }
}

} // namespace
} // namespace tapquest
