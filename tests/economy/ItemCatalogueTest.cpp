/*
 * Pins the contents of the item catalogue: the items with their numbers and order, their
 * abilities, the views by currency and the icon indexes. A catalogue is built from a fake owner
 * and an icon count, and the tests read it through the full list, the filtered views and the
 * lookup by id. The fake owner also shows that building the catalogue writes nothing to the store.
 * Changing a balance number or the order of items therefore needs a matching change here.
 */
#include "economy/ItemCatalogue.h"

#include "FakeItemOwner.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

namespace tapquest {
namespace {

// One expected item. The fields follow the order of the checks in the listing test, and the last
// one is the number of abilities, not an id or a type.
struct CatalogueRow {
    int id;
    int type;
    int currency;
    int power;
    float effectValue;
    float effectValueIncrement;
    int cost;
    int costIncrement;
    int maxLevel;
    std::size_t abilities;
};

class PlayerItemCatalogueTest : public testing::Test {
protected:
    FakeItemOwner owner;
    ItemCatalogue catalogue{owner, 130};
};

// The expected list is put together in three parts: the click weapon, 24 automatic-attack items
// and eight items without abilities, 33 in all. Their sequence matters, because items are compared
// by position.
TEST_F(PlayerItemCatalogueTest, ListsEveryItemInCatalogueOrderWithItsNumbers) {
    std::vector<CatalogueRow> expected = {{1, 1, 0, 1, 0.0f, 1.0f, 0, 0, 0, 5}};
    for (int p = 1; p <= 24; ++p) {
        // Start value and increment both equal the power. Small whole numbers are exact in single
        // precision, so they can be compared for equality.
        const float f = static_cast<float>(p);
        expected.push_back({100 + p, 2, 0, p, f, f, 0, 0, 0, 5});
    }
    // Four items of currency 1 come first, then four of currency 2. The order is not by id: 2
    // stands after 31.
    const std::vector<CatalogueRow> plain = {
        {4, 12, 1, 1, 0.0f, 1.0f, 50, 15, 30, 0},   {30, 13, 1, 1, 0.0f, 0.25f, 40, 10, 40, 0},
        {31, 22, 1, 1, 0.01f, 0.01f, 50, 50, 5, 0}, {2, 11, 1, 1, 0.0f, 5.0f, 30, 5, 10, 0},
        {20, 20, 2, 1, 0.0f, 1.0f, 0, 0, 0, 0},     {21, 21, 2, 1, 0.0f, 2.5f, 0, 0, 0, 0},
        {22, 22, 2, 1, 0.01f, 0.01f, 0, 0, 10, 0},  {23, 23, 2, 1, 0.5f, 0.5f, 0, 0, 0, 0},
    };
    expected.insert(expected.end(), plain.begin(), plain.end());

    const std::vector<PlayerItem*>& items = catalogue.GetPlayerItems();
    // Must stop the test on a mismatch, because the loop below uses the same index for both lists.
    ASSERT_EQ(items.size(), expected.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        const PlayerItem& item = *items[i];
        const CatalogueRow& row = expected[i];
        SCOPED_TRACE(testing::Message() << "position " << i + 1 << " id " << row.id);
        EXPECT_EQ(item.GetId(), row.id);
        EXPECT_EQ(item.GetItemType(), row.type);
        EXPECT_EQ(item.GetCurrency(), row.currency);
        EXPECT_EQ(item.GetItemPower(), row.power);
        EXPECT_EQ(item.GetEffectValue(), row.effectValue);
        EXPECT_EQ(item.GetEffectValueIncrement(), row.effectValueIncrement);
        EXPECT_EQ(item.GetCost(), row.cost);
        EXPECT_EQ(item.GetCostIncrement(), row.costIncrement);
        EXPECT_EQ(item.GetMaxLevel(), row.maxLevel);
        EXPECT_EQ(item.GetItemAbilities().size(), row.abilities);
    }
}

// The click weapon has power 1 like item 101 but its own row of abilities: its level 25 ability is
// of type 1, with effect 1.
TEST_F(PlayerItemCatalogueTest, ClickWeaponCarriesItsFiveAbilities) {
    const PlayerItem& weapon = *catalogue.GetPlayerItems().front();
    struct Expected {
        int level;
        int type;
        float effect;
    };
    const Expected expected[] = {
        {10, 1, 1.0f}, {25, 1, 1.0f}, {50, 3, 0.01f}, {75, 1, 1.5f}, {100, 1, 2.0f}};
    ASSERT_EQ(weapon.GetItemAbilities().size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const ItemAbility& ability = weapon.GetItemAbilities()[i];
        EXPECT_EQ(ability.GetLevelRequired(), expected[i].level);
        EXPECT_EQ(ability.GetAbilityType(), expected[i].type);
        EXPECT_EQ(ability.GetEffectValue(), expected[i].effect);
    }
}

// Covers the links that abilities rely on. An ability asks its item for the level and the price
// and has the item stored when bought, so a pointer to another item would charge for or save the
// wrong one.
TEST_F(PlayerItemCatalogueTest, IdsAreUniqueAndAbilitiesBelongToTheirItemInLevelOrder) {
    std::set<int> ids;
    for (PlayerItem* item : catalogue.GetPlayerItems()) {
        // The second part of the insert result is false when the id was already in the set, which
        // is how a duplicate shows.
        EXPECT_TRUE(ids.insert(item->GetId()).second) << "id " << item->GetId();
        int previousLevel = 0;
        for (const ItemAbility& ability : item->GetItemAbilities()) {
            EXPECT_EQ(ability.GetItem(), item);
            // The comparison is strict, so two abilities at the same level fail, and the start
            // value of 0 makes the first required level positive.
            EXPECT_GT(ability.GetLevelRequired(), previousLevel);
            previousLevel = ability.GetLevelRequired();
        }
    }
}

TEST_F(PlayerItemCatalogueTest, FreshCatalogueHasNothingBoughtAndNoEffect) {
    for (PlayerItem* item : catalogue.GetPlayerItems()) {
        SCOPED_TRACE(item->GetKey());
        EXPECT_EQ(item->GetLevel(), 0);
        EXPECT_EQ(item->GetRank(), 0);
        // Items 22, 23 and 31 have a start value above zero, yet at level 0 they must still give
        // nothing.
        EXPECT_EQ(item->CalculateEffectValue(), 0.0);
        for (const ItemAbility& ability : item->GetItemAbilities()) {
            EXPECT_FALSE(ability.IsBought());
        }
    }
    EXPECT_TRUE(owner.writes.empty());
}

std::vector<int> IdsOf(const std::vector<PlayerItem*>& items) {
    std::vector<int> ids;
    for (const PlayerItem* item : items) {
        ids.push_back(item->GetId());
    }
    return ids;
}

// Currency 0 selects the weapons, 1 the support items and 2 the reincarnation items. Each view
// keeps the relative order of the full list, so the support ids come out as 4, 30, 31, 2.
TEST_F(PlayerItemCatalogueTest, ViewsFilterByCurrencyInCatalogueOrder) {
    std::vector<int> weapons = {1};
    for (int p = 1; p <= 24; ++p) {
        weapons.push_back(100 + p);
    }
    EXPECT_EQ(IdsOf(catalogue.GetWeaponItems()), weapons);
    EXPECT_EQ(IdsOf(catalogue.GetSupportItems()), (std::vector<int>{4, 30, 31, 2}));
    EXPECT_EQ(IdsOf(catalogue.GetReincarnationItems()), (std::vector<int>{20, 21, 22, 23}));
}

// The first two views are returned by reference, and two calls must give the same address, so
// callers may hold on to them. Emptying the list obtained for souls must leave the next call with
// its four items.
TEST_F(PlayerItemCatalogueTest, WeaponAndSupportViewsAreKeptWhileSoulViewIsNewEachTime) {
    EXPECT_EQ(&catalogue.GetWeaponItems(), &catalogue.GetWeaponItems());
    EXPECT_EQ(&catalogue.GetSupportItems(), &catalogue.GetSupportItems());
    std::vector<PlayerItem*> souls = catalogue.GetReincarnationItems();
    souls.clear();
    EXPECT_EQ(catalogue.GetReincarnationItems().size(), 4u);
}

// An id the catalogue does not hold gives a null pointer, so callers with an uncertain id have to
// test the result first.
TEST_F(PlayerItemCatalogueTest, FindsItemsById) {
    ASSERT_NE(catalogue.FindItem(124), nullptr);
    EXPECT_EQ(catalogue.FindItem(124)->GetItemPower(), 24);
    EXPECT_EQ(catalogue.FindItem(PlayerItem::ID_AUTO_CLICK_ITEM), nullptr);
}

// The index is power × 5 + position, modulo the icon count. For item 124 and its last ability that
// is 24 × 5 + 4 = 124, which fits in 130 icons but wraps to 24 with 100. With no icons there is
// nothing to divide by, and the marker for no icon is used.
TEST(PlayerItemCatalogueIconsTest, AbilitiesTakeFiveIconsPerPowerWrappingAShortArray) {
    FakeItemOwner owner;
    const ItemCatalogue full(owner, 130);
    const ItemCatalogue wrapped(owner, 100);
    const ItemCatalogue none(owner, 0);
    // The click weapon (power 1) shares sprites 5 to 9 with the first automatic-attack item.
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(full.FindItem(1)->GetItemAbilities()[i].GetIcon(), 5 + i);
        EXPECT_EQ(full.FindItem(101)->GetItemAbilities()[i].GetIcon(), 5 + i);
        EXPECT_EQ(none.FindItem(101)->GetItemAbilities()[i].GetIcon(), ItemAbility::NO_ICON);
    }
    EXPECT_EQ(full.FindItem(124)->GetItemAbilities()[4].GetIcon(), 124);
    EXPECT_EQ(wrapped.FindItem(124)->GetItemAbilities()[4].GetIcon(), 24);
}

} // namespace
} // namespace tapquest
