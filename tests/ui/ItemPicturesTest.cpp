/*
 * Checks which sprite the shop shows for an item, for its icon and for an ability, comparing each
 * with the arrays of the scene's TexturesScript. Items come from the player's catalogue, while
 * some abilities are built by hand to reach icon numbers the catalogue doesn't use. A missing
 * ability icon is an empty result, but a missing TexturesScript is an exception.
 */
#include "ui/ItemPictures.h"

#include "core/TexturesScript.h"
#include "economy/ItemAbility.h"
#include "player/PlayerData.h"
#include "ui/UiFixture.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace tapquest {
namespace {

struct ItemPicturesTest : UiFixture {
    ItemPicturesTest() { Load(); }
    const TexturesScript& Textures() { return *Scene().FindObjectOfType<TexturesScript>(true); }
    PlayerItem& Item(int id) { return *PlayerData::Get().FindItem(id); }
};

TEST_F(ItemPicturesTest, EachItemHasItsLargePictureAndTheIconThatFollowsIt) {
    const TexturesScript& t = Textures();
    struct Case {
        int id;
        platform::Sprite sprite;
        platform::Sprite icon;
    };
    // The two weapon rows span the list: the last weapon's pictures, 73 and 74, lie 24 times three
    // places after the click weapon's 1 and 2.
    const std::vector<Case> cases = {
        {PlayerItem::ID_DAMAGE_ITEM, t.iconAllies_[1], t.iconAllies_[2]},
        {PlayerItem::ID_AUTO_ATTACK_ITEM_A + 24, t.iconAllies_[73], t.iconAllies_[74]},
        // Crystal items have one picture for both.
        {PlayerItem::ID_TOTAL_DAMAGE_DIAMOND_ITEM, t.iconInappItems_[0], t.iconInappItems_[0]},
        {PlayerItem::ID_CRIT_MULTIPLIER_DIAMOND_ITEM, t.iconInappItems_[3], t.iconInappItems_[3]},
        {PlayerItem::ID_REINCARNATION_ENEMY_REWARD_ITEM, t.iconReborns_[10], t.iconReborns_[11]},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ItemPictures::GetSprite(Item(c.id)), c.sprite) << c.id;
        EXPECT_EQ(ItemPictures::GetIcon(Item(c.id)), c.icon) << c.id;
    }
}

TEST_F(ItemPicturesTest, AnAbilityShowsTheIconItWasGiven) {
    const ItemAbility withIcon(ItemAbility::TYPE_ABILITY_BONUS_DAMAGE, 10, 1.0f, 17);
    EXPECT_EQ(ItemPictures::GetAbilityIcon(withIcon), Textures().iconSprites_.at(17));
    // An icon number past the end of the sprites gives no icon instead of throwing, the same
    // result as an ability built without a number.
    const ItemAbility outside(ItemAbility::TYPE_ABILITY_BONUS_DAMAGE, 10, 1.0f, 130);
    EXPECT_EQ(ItemPictures::GetAbilityIcon(outside), std::nullopt);
    const ItemAbility none(ItemAbility::TYPE_ABILITY_BONUS_DAMAGE, 10, 1.0f);
    EXPECT_EQ(ItemPictures::GetAbilityIcon(none), std::nullopt);
}

TEST_F(ItemPicturesTest, TheCatalogueGivesEachAbilityOneOfTheScenesAbilityIcons) {
    // Abilities of power p use sprites 5p to 5p + 4; the click weapon has power 1.
    const std::vector<ItemAbility>& weapon = Item(PlayerItem::ID_DAMAGE_ITEM).GetItemAbilities();
    const std::vector<ItemAbility>& last =
        Item(PlayerItem::ID_AUTO_ATTACK_ITEM_A + 24).GetItemAbilities();
    for (std::size_t i = 0; i < 5; ++i) {
        // With power 1 the click weapon uses sprites 5 to 9; the last item has power 24 and uses
        // 120 to 124.
        EXPECT_EQ(ItemPictures::GetAbilityIcon(weapon[i]), Textures().iconSprites_.at(5 + i));
        EXPECT_EQ(ItemPictures::GetAbilityIcon(last[i]), Textures().iconSprites_.at(120 + i));
    }
}

TEST_F(ItemPicturesTest, ASceneWithoutTexturesIsAnError) {
    Scene().Destroy(*Scene().FindObjectOfType<TexturesScript>(true));
    // The frame lets the destruction finish, so that the lookup in GetSprite finds nothing.
    Frame();
    EXPECT_THROW(ItemPictures::GetSprite(Item(PlayerItem::ID_DAMAGE_ITEM)), std::logic_error);
}

} // namespace
} // namespace tapquest
