/*
 * Checks the atlas description built into the program against what the game expects of it: the
 * sprite lists and single sprites it looks up, the packing of the rectangles on their pages, and
 * the pivots, sizes and order of the pictures. The tests share one parsed atlas through Atlas()
 * and change nothing in it, so they can run in any order. A change to the atlas that breaks an
 * index rule shows up here by sprite or list name.
 */
#include "economy/ItemSprites.h"
#include "platform/SpriteAtlas.h"

#include <gtest/gtest.h>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace content {
extern const std::string_view AtlasJson;
}

namespace tapquest {
namespace {

using platform::Sprite;
using platform::SpriteAtlas;

const SpriteAtlas& Atlas() {
    // Parsed on the first call and kept for the rest of the run, so references to its sprites and
    // entries stay valid between tests.
    static const SpriteAtlas atlas = SpriteAtlas::Parse(content::AtlasJson);
    return atlas;
}

// A sprite list the game indexes and the length its index rules need.
struct RequiredArray {
    const char* name;
    std::size_t length;
    bool exact; // the rules take the length itself into account (modulo or division)
};

TEST(AtlasContentTest, EveryListTheGameIndexesIsLongEnough) {
    const std::vector<RequiredArray> arrays = {
        {"MonsterSprites", 15, false}, // sprites 11, 12 and 13 get their own offsets
        {"Backgrounds", 5, false},
        {"IconAllies", 75, true}, // 25 triples; an item of power p uses triple p mod 25
        {"IconReborns", 12, false},
        {"IconInappItems", 4, false},
        {"IconSprites", 130, true}, // five per item power 0 to 25
        {"AbilityIconSprites", 5, true},
    };
    for (const RequiredArray& required : arrays) {
        // A missing list ends the test here, before Array() is asked for it.
        ASSERT_TRUE(Atlas().HasArray(required.name)) << required.name;
        const std::size_t length = Atlas().Array(required.name).size();
        // For an exact list extra sprites are as wrong as missing ones: with 78 ally icons instead
        // of 75, a modulo over the triples would wrap at 26 instead of 25. The other lists may
        // grow freely.
        if (required.exact) {
            EXPECT_EQ(length, required.length) << required.name;
        } else {
            EXPECT_GE(length, required.length) << required.name;
        }
    }
}

TEST(AtlasContentTest, TheSingleSpritesTheSceneUsesExist) {
    for (const char* name : {"GoldenMonster",
                             "Coin",
                             "Crystal",
                             "Soul",
                             "HitEffect",
                             "EnemyShadow",
                             "Displacement",
                             "WindowFrame",
                             "Panel",
                             "ButtonGreen",
                             "ButtonBlue",
                             "ButtonRed",
                             "ButtonGrey",
                             "ButtonRound",
                             "TabActive",
                             "TabInactive",
                             "ProgressBarBackground",
                             "ProgressBarFill",
                             "LevelPanel",
                             "ArrowBack",
                             "ArrowForward",
                             "MarkerPulse",
                             "IconSettings",
                             "IconSoundOn",
                             "IconSoundOff",
                             "StarFull",
                             "StarEmpty",
                             "TutorialArrow",
                             "ButtonClose",
                             "Ribbon"}) {
        EXPECT_TRUE(Atlas().Has(name)) << name;
    }
}

TEST(AtlasContentTest, NamesAreUniqueAndEveryRectangleLiesOnItsPage) {
    std::set<std::string> names;
    for (const SpriteAtlas::Entry& entry : Atlas().Entries()) {
        // insert() reports false in `second` when the name is already in the set, which is how a
        // duplicate is caught.
        EXPECT_TRUE(names.insert(entry.sprite.name).second) << entry.sprite.name;
        // at() throws on a page number outside the list, so a sprite that names a page that does
        // not exist fails the test too.
        const SpriteAtlas::Page& page = Atlas().Pages().at(static_cast<std::size_t>(entry.page));
        const platform::Rect& r = entry.sprite.atlasRect;
        EXPECT_GE(r.x, 0) << entry.sprite.name;
        EXPECT_GE(r.y, 0) << entry.sprite.name;
        // The far edge may equal the page size: a sprite at x = 4000 and 96 wide just fits a page
        // 4096 wide.
        EXPECT_LE(r.x + r.width, page.width) << entry.sprite.name;
        EXPECT_LE(r.y + r.height, page.height) << entry.sprite.name;
    }
    for (const SpriteAtlas::Page& page : Atlas().Pages()) {
        EXPECT_LE(page.width, 4096) << page.file;
        EXPECT_LE(page.height, 4096) << page.file;
    }
}

TEST(AtlasContentTest, NoTwoSpritesShareAPixel) {
    const std::vector<SpriteAtlas::Entry>& entries = Atlas().Entries();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // Starting at i + 1 compares each pair once and never a sprite with itself.
        for (std::size_t j = i + 1; j < entries.size(); ++j) {
            // Rectangles on different pages may have the same coordinates without sharing pixels.
            if (entries[i].page != entries[j].page) {
                continue;
            }
            const platform::Rect& a = entries[i].sprite.atlasRect;
            const platform::Rect& b = entries[j].sprite.atlasRect;
            // The strict comparisons let neighbours touch. A sprite at x = 0 and 10 wide covers
            // pixels 0 to 9, so one starting at x = 10 does not overlap it: 10 < 10 is false.
            const bool overlap = a.x < b.x + b.width && b.x < a.x + a.width &&
                                 a.y < b.y + b.height && b.y < a.y + a.height;
            EXPECT_FALSE(overlap) << entries[i].sprite.name << " and " << entries[j].sprite.name;
        }
    }
}

TEST(AtlasContentTest, MonstersStandOnTheirFeetAndBackgroundsArePortrait) {
    for (const Sprite& monster : Atlas().Array("MonsterSprites")) {
        EXPECT_FLOAT_EQ(monster.pivot.x, 0.5f) << monster.name;
        // A pivot this close to zero lies at the lower edge of the picture, so a monster is placed
        // by its feet and grows upwards from there.
        EXPECT_LT(monster.pivot.y, 0.05f) << monster.name;
        // Between three and four world units tall.
        EXPECT_GT(monster.WorldSize().y, 3.0f) << monster.name;
        EXPECT_LT(monster.WorldSize().y, 4.0f) << monster.name;
    }
    const Sprite& golden = Atlas().Get("GoldenMonster");
    // The golden monster shares the first monster's pivot, so both stand the same way at the same
    // position.
    EXPECT_EQ(golden.pivot, Atlas().Array("MonsterSprites")[0].pivot);
    for (const Sprite& background : Atlas().Array("Backgrounds")) {
        EXPECT_GT(background.atlasRect.height, background.atlasRect.width) << background.name;
    }
}

TEST(AtlasContentTest, EveryItemPictureIsFollowedByItsOwnSmallIcon) {
    const std::vector<Sprite>& allies = Atlas().Array("IconAllies");
    const std::vector<Sprite>& reborns = Atlas().Array("IconReborns");
    // The item rules find an icon by searching for the picture, so no picture may repeat.
    std::set<std::string> pictures;
    // One set serves both lists, so a picture that appears in an ally list and again among the
    // reborn icons is caught as well.
    for (const std::vector<Sprite>* array : {&allies, &reborns}) {
        for (const Sprite& sprite : *array) {
            EXPECT_TRUE(pictures.insert(sprite.name).second) << sprite.name;
        }
    }
    for (int k = 0; k < 25; ++k) {
        // Within triple k the picture is at 3k + 1 and its small icon right behind it at 3k + 2.
        // For k = 24 that is 73 and 74, the last place in a list of 75.
        const auto icon = ItemSprites::IconAfter(allies, reborns, allies[3 * k + 1]);
        EXPECT_EQ(icon, (ItemSprites::Index{ItemSprites::Set::Allies, 3 * k + 2})) << k;
    }
    // These are the middle places of four triples in a list of twelve; the last picture, 10, has
    // its icon at 11.
    for (int index : {1, 4, 7, 10}) {
        const auto icon = ItemSprites::IconAfter(allies, reborns, reborns[index]);
        EXPECT_EQ(icon, (ItemSprites::Index{ItemSprites::Set::Reborns, index + 1})) << index;
    }
}

} // namespace
} // namespace tapquest
