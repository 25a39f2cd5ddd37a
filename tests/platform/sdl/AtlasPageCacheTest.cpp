/*
 * Encodes generated pages to a file in a temporary folder, opens them through AtlasPageCache and
 * compares the decoded pixels with the originals. The fixture writes a good file before each test;
 * tests then decode it by strip or by tile, or overwrite it with damaged bytes and look at the
 * error. Header, size and stamp are checked when the cache is opened, while damage inside a strip
 * shows up on Verify or on decoding.
 */
#include "platform/sdl/AtlasPageCache.h"

#include "support/TempFolder.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>
#include <vector>

namespace platform {
namespace {

using testsupport::TempFolder;

// Three strips, the last one short.
constexpr int WIDTH = 24, HEIGHT = AtlasPageCache::STRIP_ROWS * 2 + 5;

std::vector<std::uint32_t> Page(int width = WIDTH) {
    std::vector<std::uint32_t> argb(std::size_t(width) * HEIGHT);
    for (int y = 0; y < HEIGHT; ++y) {
        for (int x = 0; x < width; ++x) {
            // Each pixel stores its own coordinates, so a misplaced row or column shows up: x = 3,
            // y = 2 gives 0x80020003. The top bit keeps pixels from being zero, the value the tile
            // test uses for untouched memory.
            argb[std::size_t(y) * std::size_t(width) + std::size_t(x)] =
                0x80000000u | std::uint32_t(y) << 16 | std::uint32_t(x);
        }
    }
    return argb;
}

const AtlasPageCache::Stamp STAMP{1234, 5678};

class AtlasPageCacheTest : public testing::Test {
protected:
    AtlasPageCacheTest() : file(folder.Path() / "page.pixels") {
        const std::vector<std::uint32_t> page = Page();
        TempFolder::Write(file,
                          AtlasPageCache::Encode(page.data(), WIDTH, HEIGHT, WIDTH * 4, STAMP));
    }

    // The whole page decoded strip by strip into rows `pitch` bytes apart.
    std::vector<std::uint32_t> DecodeAll(const AtlasPageCache& cache, int pitch) {
        // `pitch` is in bytes and the buffer in four-byte pixels, so it must be a multiple of 4.
        std::vector<std::uint32_t> rows(std::size_t(pitch / 4) * HEIGHT);
        for (int strip = 0; strip < cache.Strips(); ++strip) {
            cache.DecodeStrip(strip, rows.data() + std::size_t(cache.FirstRow(strip)) * (pitch / 4),
                              pitch);
        }
        std::vector<std::uint32_t> page;
        for (int y = 0; y < HEIGHT; ++y) {
            // Copies WIDTH pixels of each row and leaves the padding out, so results for different
            // pitches can be compared with the same page.
            page.insert(page.end(), rows.begin() + std::ptrdiff_t(y) * (pitch / 4),
                        rows.begin() + std::ptrdiff_t(y) * (pitch / 4) + WIDTH);
        }
        return page;
    }

    // The refusal's message, or "" when the file is taken.
    std::string Refusal(int width, int height, const AtlasPageCache::Stamp* expected) {
        try {
            const AtlasPageCache cache(file, width, height, expected);
            // Opening the file does not look inside the strips, so they are decoded as well to
            // bring out damage there.
            DecodeAll(cache, WIDTH * 4);
            return "";
        } catch (const std::runtime_error& e) {
            return e.what();
        }
    }

    // Must be declared before `file`, whose initialiser asks it for the path.
    TempFolder folder;
    std::filesystem::path file;
};

TEST_F(AtlasPageCacheTest, StripsDecodeToThePageIntoTightAndWiderRows) {
    const AtlasPageCache cache(file, WIDTH, HEIGHT, &STAMP);
    ASSERT_EQ(cache.Strips(), 3);
    EXPECT_EQ(cache.Rows(2), 5);
    EXPECT_EQ(AtlasPageCache::StripOf(HEIGHT - 1), 2);
    EXPECT_EQ(DecodeAll(cache, WIDTH * 4), Page());
    // Twelve extra bytes make rows of 27 pixels, three of them padding.
    EXPECT_EQ(DecodeAll(cache, WIDTH * 4 + 12), Page());
}

TEST_F(AtlasPageCacheTest, ATileDecodesIntoItsOwnPlaceAloneAndTheStripsOfAWidePageWhole) {
    // Two whole tiles across and a narrow third.
    constexpr int WIDE = AtlasPageCache::TILE_COLUMNS * 2 + 40;
    const std::vector<std::uint32_t> page = Page(WIDE);
    TempFolder::Write(file, AtlasPageCache::Encode(page.data(), WIDE, HEIGHT, WIDE * 4, STAMP));
    const AtlasPageCache cache(file, WIDE, HEIGHT, &STAMP);
    ASSERT_EQ(cache.Columns(), 3);
    EXPECT_EQ(AtlasPageCache::ColumnOf(WIDE - 1), 2);
    struct Case {
        const char* what;
        int strip, column;
    };
    for (const Case& c : {Case{"the first", 0, 0}, Case{"the narrow column", 1, 2},
                          Case{"the short strip", 2, 1}}) {
        std::vector<std::uint32_t> into(page.size(), 0);
        // DecodeTile takes the start of the whole page and finds the tile's place itself, whereas
        // DecodeStrip below is handed the address of the strip's first row.
        cache.DecodeTile(c.strip, c.column, into.data(), WIDE * 4);
        const int left = c.column * AtlasPageCache::TILE_COLUMNS;
        // The third column is 40 pixels wide, so its right edge is clipped to the page.
        const int right = std::min(left + AtlasPageCache::TILE_COLUMNS, WIDE);
        const int top = cache.FirstRow(c.strip), bottom = top + cache.Rows(c.strip);
        int wrong = 0;
        for (int y = 0; y < HEIGHT; ++y) {
            for (int x = 0; x < WIDE; ++x) {
                const bool inside = x >= left && x < right && y >= top && y < bottom;
                const std::size_t i = std::size_t(y) * std::size_t(WIDE) + std::size_t(x);
                // Counts both wrong pixels inside the tile and writes outside it, and reports one
                // total instead of a failure per pixel.
                wrong += into[i] != (inside ? page[i] : 0u) ? 1 : 0;
            }
        }
        EXPECT_EQ(wrong, 0) << c.what;
    }
    std::vector<std::uint32_t> strips(page.size(), 0);
    for (int strip = 0; strip < cache.Strips(); ++strip) {
        cache.DecodeStrip(strip, strips.data() + std::size_t(cache.FirstRow(strip)) * WIDE,
                          WIDE * 4);
    }
    EXPECT_EQ(strips, page);
}

TEST_F(AtlasPageCacheTest, AFileThatIsNotThePagesIsRefusedSayingWhy) {
    const std::string good = TempFolder::Read(file);
    const AtlasPageCache::Stamp newer{1234, 5679};
    struct Case {
        const char* what;
        // Turns the good file's bytes into the bad ones; null leaves them as they are, for cases
        // where the caller's expectations differ instead.
        std::function<std::string(std::string)> damage;
        int width, height;
        const AtlasPageCache::Stamp* expected;
        const char* says;
    };
    const std::vector<Case> cases = {
        {"no file", nullptr, WIDTH, HEIGHT, &STAMP, "cannot be opened"},
        {"another format", [](std::string b) { return b.replace(0, 4, "PNG!"); }, WIDTH, HEIGHT,
         &STAMP, "not a page cache"},
        {"another version", [](std::string b) { return b.replace(4, 1, "\x09"); }, WIDTH, HEIGHT,
         &STAMP, "another version"},
        {"another size", nullptr, WIDTH + 1, HEIGHT, &STAMP, "the atlas says 25x69"},
        {"a changed PNG", nullptr, WIDTH, HEIGHT, &newer, "stale"},
        {"cut short", [](std::string b) { return b.substr(0, b.size() - 1); }, WIDTH, HEIGHT,
         &STAMP, "length does not match"},
        {"a header only", [](std::string b) { return b.substr(0, 30); }, WIDTH, HEIGHT, &STAMP,
         "not a page cache"},
        {"a flipped byte in a strip",
         [](std::string b) {
             // Flips one bit near the end of the file, which lies in the last strip. The length
             // stays right, so the damage has to be found from the content.
             b[b.size() - 3] = char(b[b.size() - 3] ^ 0x10);
             return b;
         },
         WIDTH, HEIGHT, &STAMP, "strip 2 is damaged"},
    };
    for (const Case& c : cases) {
        if (std::string(c.what) == "no file") {
            std::filesystem::remove(file);
        } else {
            // Starts from `good` each time, so damage does not carry over between cases, and the
            // file removed by the first case is written anew.
            TempFolder::Write(file, c.damage ? c.damage(good) : good);
        }
        const std::string refusal = Refusal(c.width, c.height, c.expected);
        EXPECT_NE(refusal.find(c.says), std::string::npos) << c.what << ": " << refusal;
        EXPECT_NE(refusal.find(file.string()), std::string::npos) << c.what;
    }
    // Checking finds the damage too, in the strip it is in alone, without decoding anything.
    {
        std::string damaged = good;
        damaged[damaged.size() - 3] = char(damaged[damaged.size() - 3] ^ 0x10);
        TempFolder::Write(file, damaged);
        // Opening succeeds despite the damage; strip 1 still verifies and strip 2 does not.
        const AtlasPageCache cache(file, WIDTH, HEIGHT, &STAMP);
        EXPECT_NO_THROW(cache.Verify(1));
        EXPECT_THROW(cache.Verify(2), std::runtime_error);
    }
    // Without a PNG to compare with, a sound cache is taken as it is.
    TempFolder::Write(file, good);
    EXPECT_EQ(Refusal(WIDTH, HEIGHT, nullptr), "");
}

} // namespace
} // namespace platform
