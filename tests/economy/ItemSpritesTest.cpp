/*
 * Checks which sprite and which icon are chosen for an item, as a pair of sprite set and index.
 * The item sprite comes from a fixed table for some ids and from a rule over triples of the allies
 * array for the rest. The icon is then found by searching the arrays for that sprite and taking
 * its neighbour. Ability icons use a separate wrapping index.
 */
#include "economy/ItemSprites.h"

#include "FakeItemOwner.h"
#include "economy/ItemCatalogue.h"

#include <gtest/gtest.h>
#include <string>

namespace tapquest {
namespace {

using Set = ItemSprites::Set;
using Index = ItemSprites::Index;

class PlayerItemSpritesTest : public testing::Test {
protected:
    // An empty result means that the array is too short to hold the sprite. The id must exist in
    // the catalogue.
    std::optional<Index> SpriteOf(int id, int alliesCount) {
        return ItemSprites::SpriteOf(*catalogue.FindItem(id), alliesCount);
    }

    FakeItemOwner owner;
    ItemCatalogue catalogue{owner, 130};
};

// The index is 3 × (power modulo the number of triples) + 1, the middle of a triple. Power 24 with
// ten triples gives triple 4 and index 13; with 77 sprites there are 25 triples, so it gives 73.
// The click weapon takes triple 0 despite its power of 1.
TEST_F(PlayerItemSpritesTest, ClickAndAutoAttackItemsTakeTheLargeSpriteOfTheirTriple) {
    // 30 allies: ten triples.
    EXPECT_EQ(SpriteOf(1, 30), (Index{Set::Allies, 1}));
    EXPECT_EQ(SpriteOf(101, 30), (Index{Set::Allies, 4}));
    EXPECT_EQ(SpriteOf(109, 30), (Index{Set::Allies, 28}));
    EXPECT_EQ(SpriteOf(110, 30), (Index{Set::Allies, 1}));
    EXPECT_EQ(SpriteOf(124, 30), (Index{Set::Allies, 13}));
    // A length that is not a multiple of three counts whole triples only.
    EXPECT_EQ(SpriteOf(124, 77), (Index{Set::Allies, 73}));
}

TEST_F(PlayerItemSpritesTest, CrystalAndSoulItemsHaveFixedPictures) {
    const struct {
        int id;
        Index sprite;
    } cases[] = {
        {2, {Set::InappItems, 3}},  {4, {Set::InappItems, 2}}, {30, {Set::InappItems, 0}},
        {31, {Set::InappItems, 1}}, {20, {Set::Reborns, 1}},   {21, {Set::Reborns, 4}},
        {22, {Set::Reborns, 7}},    {23, {Set::Reborns, 10}},
    };
    // An allies count of 0 shows that these pictures do not depend on that array at all.
    for (const auto& c : cases) {
        EXPECT_EQ(SpriteOf(c.id, 0), c.sprite) << "item " << c.id;
    }
}

// Nine sprites make three triples, so power 4 falls on triple 1 and index 4. Two sprites make no
// whole triple, which would mean a modulo by zero, so there is no result. The click weapon only
// needs index 1 to exist, and two sprites are enough for it.
TEST_F(PlayerItemSpritesTest, OtherIdsFallBackToTheAlliesRuleAndShortArraysGiveNone) {
    PlayerItem odd(PlayerItem::ID_AUTO_CLICK_ITEM, PlayerItem::TYPE_AUTO_CLICK);
    odd.Initialize(0.0f, 1.0f, 4);
    EXPECT_EQ(ItemSprites::SpriteOf(odd, 9), (Index{Set::Allies, 4}));
    EXPECT_EQ(ItemSprites::SpriteOf(odd, 2), std::nullopt);
    EXPECT_EQ(SpriteOf(101, 2), std::nullopt);
    EXPECT_EQ(SpriteOf(1, 1), std::nullopt);
    EXPECT_EQ(SpriteOf(1, 2), (Index{Set::Allies, 1}));
}

TEST(PlayerItemIconsTest, TheIconIsTheElementAfterTheSpriteAndTheLastMatchWins) {
    const std::vector<std::string> allies = {"a0", "big1", "icon1", "a3", "big2", "icon2"};
    const std::vector<std::string> reborns = {"r0", "soul", "soulIcon", "big2", "rebornIcon"};
    EXPECT_EQ(ItemSprites::IconAfter(allies, reborns, std::string("big1")),
              (Index{Set::Allies, 2}));
    EXPECT_EQ(ItemSprites::IconAfter(allies, reborns, std::string("soul")),
              (Index{Set::Reborns, 2}));
    // Found in both arrays: the reborns array is walked last.
    EXPECT_EQ(ItemSprites::IconAfter(allies, reborns, std::string("big2")),
              (Index{Set::Reborns, 4}));
    // The last element has nothing after it; a crystal picture is in neither array.
    EXPECT_EQ(ItemSprites::IconAfter(allies, reborns, std::string("icon2")), std::nullopt);
    EXPECT_EQ(ItemSprites::IconAfter(allies, reborns, std::string("crystal")), std::nullopt);
    // Within one array the later match wins as well: the 7 at index 2 gives 3, not 1.
    const std::vector<int> repeated = {7, 1, 7, 2};
    EXPECT_EQ(ItemSprites::IconAfter(repeated, std::vector<int>{}, 7), (Index{Set::Allies, 3}));
}

// The position counts from 1 here: power 24 and position 5 give 24 × 5 + 4 = 124. An empty array
// gives -1.
TEST(PlayerItemIconsTest, AbilityIconsWrapAroundTheArrayAndNeedAtLeastOne) {
    EXPECT_EQ(ItemSprites::AbilityIconIndex(24, 5, 130), 124);
    EXPECT_EQ(ItemSprites::AbilityIconIndex(24, 5, 100), 24);
    EXPECT_EQ(ItemSprites::AbilityIconIndex(1, 1, 130), 5);
    EXPECT_EQ(ItemSprites::AbilityIconIndex(0, 1, 130), 0);
    EXPECT_EQ(ItemSprites::AbilityIconIndex(3, 2, 0), -1);
}

} // namespace
} // namespace tapquest
