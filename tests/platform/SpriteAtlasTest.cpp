/*
 * Checks that atlas metadata is read from JSON, survives being written to a text table and read
 * back, and is refused with a clear error when malformed. One good text feeds the accessor checks,
 * the round trip and the damaged tables, which are made from it by replacing or cutting text.
 * Small string builders assemble one-sprite texts for the JSON errors, and a shared helper checks
 * how each message starts and what it says.
 */
#include "platform/SpriteAtlas.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace platform {
namespace {

// Two pages (the second drawn for 1920-pixel windows), a nine-sliced opaque panel, a sprite
// listed twice in one array and an empty array.
const char* const GOOD = R"({
  "pages": [{"file": "atlas.png", "width": 256, "height": 128},
            {"file": "atlas1.png", "width": 64, "height": 64, "fullSizeHeight": 1920}],
  "sprites": [
    {"name": "Slime", "page": 0, "rect": {"x": 10, "y": 20, "w": 100, "h": 108},
     "pivot": {"x": 0.5, "y": 0.0}, "pixelsPerUnit": 150},
    {"name": "Panel", "page": 1, "rect": {"x": 0, "y": 0, "w": 64, "h": 64},
     "pivot": {"x": 0.5, "y": 0.5}, "pixelsPerUnit": 100, "opaque": true,
     "border": {"left": 8, "top": 10, "right": 12, "bottom": 14}}
  ],
  "arrays": {"MonsterSprites": ["Slime", "Panel", "Slime"], "Nothing": []}
})";

TEST(SpriteAtlasTest, ReadsPagesSpritesAndArraysInOrder) {
    const SpriteAtlas atlas = SpriteAtlas::Parse(GOOD);

    ASSERT_EQ(atlas.Pages().size(), 2u);
    EXPECT_EQ(atlas.Pages()[1].file, "atlas1.png");
    EXPECT_EQ(atlas.Pages()[0].width, 256);
    EXPECT_EQ(atlas.Pages()[0].height, 128);
    // A page that leaves out fullSizeHeight reads as 0. An explicit 0 is refused as not positive
    // in the malformed cases below, so after Parse a 0 means that the field was absent.
    EXPECT_EQ(atlas.Pages()[0].fullSizeHeight, 0);
    EXPECT_EQ(atlas.Pages()[1].fullSizeHeight, 1920);

    const Sprite& slime = atlas.Get("Slime");
    EXPECT_EQ(slime.name, "Slime");
    EXPECT_EQ(slime.atlasRect, (Rect{10, 20, 100, 108}));
    EXPECT_EQ(slime.pivot, (Vector2{0.5f, 0.0f}));
    EXPECT_FLOAT_EQ(slime.pixelsPerUnit, 150.0f);
    EXPECT_EQ(atlas.Find("Slime").page, 0);
    // The border is optional. A sprite without one holds no value, which is not the same as a
    // border of four zeros.
    EXPECT_FALSE(atlas.Find("Slime").border.has_value());
    EXPECT_FALSE(slime.opaque);
    EXPECT_TRUE(atlas.Get("Panel").opaque);

    EXPECT_EQ(atlas.Find("Panel").page, 1);
    // The fields of Border run left, top, right, bottom, so 8, 10, 12, 14 are the values in GOOD
    // in that order.
    EXPECT_EQ(atlas.Find("Panel").border, (SpriteAtlas::Border{8, 10, 12, 14}));

    // An array gives sprites and not just their names. "Slime" is listed twice and so appears
    // twice, the third element having the same rectangle as the sprite found by name. An array
    // without members is known and empty, not an error.
    const std::vector<Sprite>& monsters = atlas.Array("MonsterSprites");
    ASSERT_EQ(monsters.size(), 3u);
    EXPECT_EQ(monsters[0].name, "Slime");
    EXPECT_EQ(monsters[1].name, "Panel");
    EXPECT_EQ(monsters[2].atlasRect, slime.atlasRect);
    EXPECT_TRUE(atlas.Array("Nothing").empty());
    EXPECT_EQ(atlas.ArrayNames(), (std::vector<std::string>{"MonsterSprites", "Nothing"}));
    EXPECT_EQ(atlas.Entries().size(), 2u);
    EXPECT_EQ(atlas.Entries()[1].sprite.name, "Panel");
}

TEST(SpriteAtlasTest, UnknownNamesAreReportedByName) {
    const SpriteAtlas atlas = SpriteAtlas::Parse(GOOD);
    EXPECT_FALSE(atlas.Has("Dragon"));
    EXPECT_TRUE(atlas.Has("Slime"));
    EXPECT_FALSE(atlas.HasArray("Backgrounds"));
    // Has and HasArray answer false for an unknown name, while Get and Array throw out_of_range.
    // The name is searched for with its quotes, so the message must quote it.
    try {
        atlas.Get("Dragon");
        // FAIL leaves the test at once, so the array lookup below is not tried if this one did not
        // throw.
        FAIL() << "no error";
    } catch (const std::out_of_range& error) {
        EXPECT_NE(std::string(error.what()).find("\"Dragon\""), std::string::npos);
    }
    try {
        atlas.Array("Backgrounds");
        FAIL() << "no error";
    } catch (const std::out_of_range& error) {
        EXPECT_NE(std::string(error.what()).find("\"Backgrounds\""), std::string::npos);
    }
}

// A metadata text with one sprite whose fields are given, and what the error must say.
struct BadCase {
    const char* label;
    std::string json;
    const char* message;
};

// The sprite text goes between the brackets of the list as it is, so it may be one object or
// several joined by commas. The page is 100 by 100. The default array names the sprite S, so a
// text that should parse needs either a sprite S or an arrays text of its own.
std::string WithSprite(const std::string& sprite, const std::string& arrays = R"({"A": ["S"]})") {
    return R"({"pages": [{"file": "a.png", "width": 100, "height": 100}], "sprites": [)" + sprite +
           R"(], "arrays": )" + arrays + "}";
}

// A rectangle, and below it a pivot and scale, that fit this page, so that a case can spoil one
// field and keep the others valid. Neither has a comma at its ends; the caller puts them in.
const std::string RECT = R"("rect": {"x": 0, "y": 0, "w": 10, "h": 10})";
const std::string PIVOT = R"("pivot": {"x": 0.5, "y": 0.5}, "pixelsPerUnit": 100)";

std::string SpriteJson(const std::string& fields) {
    return "{" + fields + "}";
}
// Adds the name S and the comma after it, so the fields given must not be empty or the text would
// be broken JSON for another reason than the one tested.
std::string Named(const std::string& fields) {
    return SpriteJson(R"("name": "S", )" + fields);
}

// Runs `read`, which must throw an error that starts with `start` and says `message`.
template <class Read>
void ExpectRefused(const std::string& label, Read read, const std::string& message,
                   const std::string& start) {
    try {
        // Only runtime_error and what derives from it count as a refusal. An out_of_range is a
        // logic_error, so it would pass through this helper and fail the test as an uncaught
        // exception.
        read();
        ADD_FAILURE() << label << ": no error";
    } catch (const std::runtime_error& error) {
        const std::string what = error.what();
        EXPECT_NE(what.find(message), std::string::npos) << label << ": got \"" << what << "\"";
        // Searching backwards from position 0 can match at the very start alone, so a result of 0
        // means that the message begins with `start`.
        EXPECT_EQ(what.rfind(start, 0), 0u) << label << ": " << what;
    }
}

TEST(SpriteAtlasTest, MalformedMetadataGivesAClearError) {
    // Where a message carries a place such as pages[0] or sprites[1], the reported index is
    // checked too; of two sprites with one name the second is blamed. The rectangle off its page
    // starts at 95 and is 10 wide, so it ends at 105 on a page of 100. The border takes 6 + 6 = 12
    // from a sprite 10 wide.
    const std::vector<BadCase> cases = {
        {"not json", "{\"pages\": [", "not valid JSON"},
        {"not an object", "[1, 2]", "top level: is not an object"},
        {"no pages", R"({"sprites": [], "arrays": {}})", "missing \"pages\""},
        {"empty pages", R"({"pages": [], "sprites": [], "arrays": {}})", "\"pages\" is empty"},
        {"page without size", R"({"pages": [{"file": "a.png", "width": 10}], "sprites": [],
          "arrays": {}})",
         "pages[0]: missing \"height\""},
        {"page drawn for no window",
         R"({"pages": [{"file": "a.png", "width": 1, "height": 1, "fullSizeHeight": 0}],
          "sprites": [], "arrays": {}})",
         "pages[0]: \"fullSizeHeight\" is not positive"},
        {"no sprites", R"({"pages": [{"file": "a.png", "width": 1, "height": 1}],
          "arrays": {}})",
         "missing \"sprites\""},
        {"sprite without name", WithSprite(SpriteJson(R"("page": 0, )" + RECT + ", " + PIVOT)),
         "sprites[0]: missing \"name\""},
        {"sprite without rect", WithSprite(Named(R"("page": 0, )" + PIVOT)),
         "sprites[0] (\"S\"): missing \"rect\""},
        {"rect field not a number",
         WithSprite(Named(R"("page": 0, "rect": {"x": "0", "y": 0, "w": 10, "h": 10}, )" + PIVOT)),
         "\"x\" is not a whole number"},
        {"rect off its page",
         WithSprite(Named(R"("page": 0, "rect": {"x": 95, "y": 0, "w": 10, "h": 10}, )" + PIVOT)),
         "\"rect\" lies outside its page"},
        {"rect without area",
         WithSprite(Named(R"("page": 0, "rect": {"x": 0, "y": 0, "w": 0, "h": 10}, )" + PIVOT)),
         "\"rect\" has no area"},
        {"missing page", WithSprite(Named(R"("page": 3, )" + RECT + ", " + PIVOT)),
         "\"page\" 3 does not exist"},
        {"no pivot", WithSprite(Named(R"("page": 0, )" + RECT + R"(, "pixelsPerUnit": 100)")),
         "missing \"pivot\""},
        {"zero pixels per unit",
         WithSprite(Named(R"("page": 0, )" + RECT +
                          R"(, "pivot": {"x": 0.5, "y": 0.5}, "pixelsPerUnit": 0)")),
         "\"pixelsPerUnit\" is not positive"},
        {"opaque not a flag",
         WithSprite(Named(R"("page": 0, )" + RECT + ", " + PIVOT + R"(, "opaque": 1)")),
         "\"opaque\" is not true or false"},
        {"border wider than the sprite",
         WithSprite(Named(R"("page": 0, )" + RECT + ", " + PIVOT +
                          R"(, "border": {"left": 6, "top": 0, "right": 6, "bottom": 0})")),
         "\"border\" does not fit the sprite"},
        {"duplicate name",
         WithSprite(Named(R"("page": 0, )" + RECT + ", " + PIVOT) + ", " +
                    Named(R"("page": 0, )" + RECT + ", " + PIVOT)),
         "sprites[1]: the name \"S\" is used twice"},
        {"array naming an unknown sprite",
         WithSprite(Named(R"("page": 0, )" + RECT + ", " + PIVOT), R"({"A": ["S", "T"]})"),
         "arrays.A: names \"T\", which is no sprite"},
        {"array that is no list",
         WithSprite(Named(R"("page": 0, )" + RECT + ", " + PIVOT), R"({"A": "S"})"),
         "arrays.A: is not a list"},
        {"arrays missing",
         R"({"pages": [{"file": "a.png", "width": 1, "height": 1}], "sprites": []})",
         "missing \"arrays\""},
    };
    for (const BadCase& c : cases) {
        ExpectRefused(
            c.label, [&c] { SpriteAtlas::Parse(c.json); }, c.message, "atlas metadata");
    }
}

// Everything a reader of the atlas can see, compared field by field (floats exactly).
void ExpectSameAtlas(const SpriteAtlas& a, const SpriteAtlas& b) {
    // The ASSERT leaves this helper when the counts differ, so the loop below does not index past
    // the shorter list. It leaves the helper and not the calling test, which goes on.
    ASSERT_EQ(a.Pages().size(), b.Pages().size());
    for (std::size_t i = 0; i < a.Pages().size(); ++i) {
        EXPECT_EQ(a.Pages()[i].file, b.Pages()[i].file);
        EXPECT_EQ(a.Pages()[i].width, b.Pages()[i].width);
        EXPECT_EQ(a.Pages()[i].height, b.Pages()[i].height);
        EXPECT_EQ(a.Pages()[i].fullSizeHeight, b.Pages()[i].fullSizeHeight);
    }
    ASSERT_EQ(a.Entries().size(), b.Entries().size());
    for (std::size_t i = 0; i < a.Entries().size(); ++i) {
        const SpriteAtlas::Entry& x = a.Entries()[i];
        const SpriteAtlas::Entry& y = b.Entries()[i];
        // Adds the sprite's name to each failure reported in this turn of the loop.
        SCOPED_TRACE(x.sprite.name);
        EXPECT_EQ(x.sprite.name, y.sprite.name);
        EXPECT_EQ(x.page, y.page);
        EXPECT_EQ(x.sprite.atlasRect, y.sprite.atlasRect);
        EXPECT_EQ(x.sprite.pivot, y.sprite.pivot);
        // An exact comparison and not EXPECT_FLOAT_EQ, which would let a value rounded in the last
        // digits pass.
        EXPECT_EQ(x.sprite.pixelsPerUnit, y.sprite.pixelsPerUnit);
        EXPECT_EQ(x.sprite.opaque, y.sprite.opaque);
        // Both borders must be absent, or both present with the same four numbers.
        EXPECT_EQ(x.border, y.border);
    }
    // With equal names on both sides, the lookups below cannot ask `b` for an array that it does
    // not have.
    ASSERT_EQ(a.ArrayNames(), b.ArrayNames());
    for (const std::string& name : a.ArrayNames()) {
        ASSERT_EQ(a.Array(name).size(), b.Array(name).size()) << name;
        for (std::size_t i = 0; i < a.Array(name).size(); ++i) {
            EXPECT_EQ(a.Array(name)[i].name, b.Array(name)[i].name);
            EXPECT_EQ(a.Array(name)[i].atlasRect, b.Array(name)[i].atlasRect);
        }
    }
}

TEST(SpriteAtlasTest, ATableReadsBackAsTheAtlasItWasWrittenFrom) {
    // Pivots and a scale that decimal text would round, beside the atlas of the tests above.
    const std::string rounded = R"({"pages": [{"file": "a.png", "width": 100, "height": 100}],
      "sprites": [{"name": "S", "page": 0, "rect": {"x": 2, "y": 4, "w": 10, "h": 10},
                   "pivot": {"x": 0.1, "y": 0.7}, "pixelsPerUnit": 133.33}],
      "arrays": {}})";
    // Each text goes through Parse, ToTable and FromTable. The numbers 0.1, 0.7 and 133.33 have no
    // exact binary form, so a table that wrote too few digits would give a slightly different
    // float and fail the exact comparison.
    for (const std::string& json : {std::string(GOOD), rounded}) {
        const SpriteAtlas parsed = SpriteAtlas::Parse(json);
        ExpectSameAtlas(SpriteAtlas::FromTable(parsed.ToTable()), parsed);
    }
}

TEST(SpriteAtlasTest, ADamagedTableGivesAClearError) {
    const std::string table = SpriteAtlas::Parse(GOOD).ToTable();
    // Changes the first occurrence in a copy of the table. If `from` is not found, replace throws
    // out_of_range, so a change of the table's layout fails the test instead of leaving a case
    // undamaged.
    const auto replaced = [&table](const std::string& from, const std::string& to) {
        std::string changed = table;
        changed.replace(changed.find(from), from.size(), to);
        return changed;
    };
    struct Case {
        const char* label;
        std::string table;
        const char* message;
    };
    // The fragments show parts of the layout: a sprite's name is followed by its page, and the
    // members of a list stand side by side. "Panel 1" can thus be sent to page 5 or renamed to
    // Slime, and "Panel Slime" is the tail of the list Slime, Panel, Slime.
    const std::vector<Case> cases = {
        {"another format", replaced("tapquest-atlas-table-1", "tapquest-atlas-table-0"),
         "it does not start with"},
        {"not a number", replaced("256", "2x6"), "(\"2x6\") is not a number"},
        {"a sprite on no page", replaced("Panel 1", "Panel 5"), "\"page\" 5 does not exist"},
        {"a list naming no sprite", replaced("Panel Slime", "Dragon Slime"),
         "arrays.MonsterSprites: names \"Dragon\", which is no sprite"},
        {"a name used twice", replaced("Panel 1", "Slime 1"), "the name \"Slime\" is used twice"},
        {"more after the end", table + "Extra\n", "more follows its last list"},
    };
    for (const Case& c : cases) {
        ExpectRefused(
            c.label, [&c] { SpriteAtlas::FromTable(c.table); }, c.message, "atlas metadata: table");
    }
    // Cut after any of its words, the table says it ends early.
    for (std::size_t cut = table.find_first_of(" \n"); cut + 1 < table.size();
         cut = table.find_first_of(" \n", cut + 1)) {
        ExpectRefused(
            "cut at " + std::to_string(cut), [&] { SpriteAtlas::FromTable(table.substr(0, cut)); },
            "the table ends early", "atlas metadata: table");
    }
}

TEST(SpriteAtlasTest, ANameWithSpacesCannotBeWrittenToATable) {
    // The object is written out here because Named would call the sprite S. With no S in the text,
    // the arrays have to be empty too.
    const SpriteAtlas atlas = SpriteAtlas::Parse(
        WithSprite(R"({"name": "Two words", "page": 0, )" + RECT + ", " + PIVOT + "}", R"({})"));
    // The words of a table are separated by spaces, so this name would read back as two words.
    // Parse accepts it, and it is writing the table that throws.
    EXPECT_THROW(atlas.ToTable(), std::runtime_error);
}

} // namespace
} // namespace platform
