/*
 * Tests how AtlasTextures turns an atlas page into a drawable texture, whether the page comes from
 * its strip cache, its PNG or a bare raw file, at full or half size. The main fixture writes a
 * small page whose pixels follow a formula, saves it as a PNG and as a cache stamped from that
 * PNG, and draws through a software renderer into a surface it can read back. Tests then remove or
 * spoil some of those files, wait for loading, and compare the drawn or copied pixels with the
 * formula and the captured log with the expected warnings. The files must be arranged before an
 * AtlasTextures is made, since loading starts in its constructor. Two further groups stand apart
 * from the fixture: one counts resident memory on Linux, the other checks the choice of level by
 * number.
 */
#include "platform/sdl/AtlasTextures.h"

#include "platform/sdl/HalfPage.h"
#include "platform/sdl/RawPage.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#ifdef __linux__
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace platform {
namespace {

using testsupport::TempFolder;

// Three strips of the page cache; "Across" lies over the first two.
constexpr int WIDTH = 32, HEIGHT = AtlasPageCache::STRIP_ROWS * 2 + 16;

// Gives each place on the page its own opaque colour, so a shifted or swapped copy shows up as a
// difference. Both products fit their byte: x stops at 31 (248) and y at 79 (237). Pixel (8, 24),
// the corner of "Across", is 0xFF404820.
std::uint32_t PagePixel(int x, int y) {
    return 0xFF000000u | std::uint32_t(x * 8) << 16 | std::uint32_t(y * 3) << 8 |
           std::uint32_t((x + y) & 0xFF);
}

// Drawn at its own size on a window 200 pixels tall: one of 100 draws from the half page.
const char* ATLAS = R"({"pages": [{"file": "page.png", "width": 32, "height": 80,
                                  "fullSizeHeight": 200}],
    "sprites": [
      {"name": "Top", "page": 0, "rect": {"x": 0, "y": 0, "w": 16, "h": 16},
       "pivot": {"x": 0.5, "y": 0.5}, "pixelsPerUnit": 100},
      {"name": "Across", "page": 0, "rect": {"x": 8, "y": 24, "w": 16, "h": 20},
       "pivot": {"x": 0.5, "y": 0.5}, "pixelsPerUnit": 100}],
    "arrays": {}})";

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// The surface frees itself through the deleter. Its 32-bit ARGB8888 format is what lets At treat a
// pixel as one integer laid out like PagePixel's.
Surface Argb(int width, int height) {
    return Surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888),
                   &SDL_FreeSurface);
}

// Steps down by the pitch in bytes, since a surface's rows may be padded, and only then across by
// whole pixels. There is no range check, so x and y must lie on the surface.
std::uint32_t& At(SDL_Surface& surface, int x, int y) {
    return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface.pixels) +
                                            y * surface.pitch)[x];
}

// Holds one good page in both forms, PNG and cache, which each test then takes apart as it needs.
// No AtlasTextures is kept here: tests make their own after arranging the files.
class AtlasTexturesTest : public testing::Test {
protected:
    // The initialisers lean on each other in the order the members are declared: folder, then png,
    // then cache, and target before the renderer that draws into it.
    AtlasTexturesTest()
        : atlas(SpriteAtlas::Parse(ATLAS)), png(folder.Path() / "page.png"),
          cache(AtlasPageCache::FileFor(png)), target(Argb(WIDTH, HEIGHT)),
          renderer(SDL_CreateSoftwareRenderer(target.get()), &SDL_DestroyRenderer) {
        Surface page = Argb(WIDTH, HEIGHT);
        for (int y = 0; y < HEIGHT; ++y) {
            for (int x = 0; x < WIDTH; ++x) {
                At(*page, x, y) = PagePixel(x, y);
            }
        }
        // The PNG goes to disk before the cache, because the cache's stamp is taken from that
        // file. A failure throws, as gtest's fatal assertions cannot be used in a constructor.
        if (IMG_SavePNG(page.get(), png.string().c_str()) != 0) {
            throw std::runtime_error(IMG_GetError());
        }
        TempFolder::Write(
            cache, AtlasPageCache::Encode(static_cast<const std::uint32_t*>(page->pixels), WIDTH,
                                          HEIGHT, page->pitch, AtlasPageCache::Stamp::Of(png)));
    }

    // For tests that only care about the settled state. Those that look at a page while it is
    // still loading, or that give a window height, construct AtlasTextures themselves.
    std::unique_ptr<AtlasTextures> Load() {
        auto textures = std::make_unique<AtlasTextures>(renderer.get(), atlas, folder.Path());
        textures->WaitUntilLoaded();
        return textures;
    }

    // Whether the sprite, copied 1:1 from its texture, shows the page's pixels (or, from a
    // texture of the half page, those of the half page).
    ::testing::AssertionResult DrawsThePage(AtlasTextures& textures, const char* name) {
        // Looking the sprite up is part of what is tested: the lookup can itself decode the tiles
        // under the sprite, and so can find damage and answer Loading.
        const AtlasTextures::Lookup lookup = textures.Find(atlas.Get(name));
        if (lookup.state != AtlasTextures::Lookup::State::Ready) {
            return ::testing::AssertionFailure() << name << " is not ready";
        }
        int width = 0, height = 0;
        SDL_QueryTexture(lookup.texture, nullptr, nullptr, &width, &height);
        // The texture's width alone tells which level was drawn, so the same check serves both
        // levels without being told which to expect.
        const bool half = width == HalfPage::Side(WIDTH);
        // The lookup's rectangle is in fractions of the texture, which makes it hold at either
        // level. "Across" starts at 8/32 = 0.25 of the width: pixel 8 of the full page, pixel 4 of
        // the half one.
        const SDL_Rect from{int(lookup.rect.x * float(width)), int(lookup.rect.y * float(height)),
                            int(lookup.rect.w * float(width)), int(lookup.rect.h * float(height))};
        // Cleared to black first, so that pixels left by an earlier draw cannot pass for this
        // one's.
        SDL_SetRenderDrawColor(renderer.get(), 0, 0, 0, 255);
        SDL_RenderClear(renderer.get());
        // Source and destination are the same rectangle, so nothing is scaled and each pixel lands
        // at its own texture coordinates. The target is as large as the full page, so it always
        // fits.
        SDL_RenderCopy(renderer.get(), lookup.texture, &from, &from);
        for (int y = from.y; y < from.y + from.h; ++y) {
            for (int x = from.x; x < from.x + from.w; ++x) {
                const std::uint32_t expected = half ? HalfPixel(x, y) : PagePixel(x, y);
                // Only the colour is compared; the top byte, alpha, is masked off on both sides.
                if ((At(*target, x, y) & 0xFFFFFFu) != (expected & 0xFFFFFFu)) {
                    return ::testing::AssertionFailure() << name << " differs at " << x << "," << y;
                }
            }
        }
        return ::testing::AssertionSuccess();
    }

    // The page at half size, as the build makes it.
    static std::vector<std::uint32_t> HalfPageOf() {
        // Rows are laid out top to bottom without padding, which is why the pitches passed to
        // Shrink are just the widths times 4 bytes. Going through Shrink itself keeps the expected
        // pixels in step with its way of averaging or picking them.
        std::vector<std::uint32_t> full,
            half(std::size_t(HalfPage::Side(WIDTH)) * std::size_t(HalfPage::Side(HEIGHT)));
        for (int y = 0; y < HEIGHT; ++y) {
            for (int x = 0; x < WIDTH; ++x) {
                full.push_back(PagePixel(x, y));
            }
        }
        HalfPage::Shrink(reinterpret_cast<const std::uint8_t*>(full.data()), WIDTH, HEIGHT,
                         WIDTH * 4, reinterpret_cast<std::uint8_t*>(half.data()),
                         HalfPage::Side(WIDTH) * 4);
        return half;
    }
    static std::uint32_t HalfPixel(int x, int y) {
        // Built on the first call and shared afterwards; that is sound because PagePixel depends
        // on nothing but its coordinates.
        static const std::vector<std::uint32_t> half = HalfPageOf();
        return half[std::size_t(y * HalfPage::Side(WIDTH) + x)];
    }

    // The page as the browser's page hands it over: its bare ARGB8888 pixels.
    static std::string RawPixels() {
        // No header and no row padding: 32 x 80 pixels of 4 bytes make exactly 10240 bytes. Each
        // pixel is appended in the machine's own byte order, as it lies in memory.
        std::string raw;
        for (int y = 0; y < HEIGHT; ++y) {
            for (int x = 0; x < WIDTH; ++x) {
                const std::uint32_t p = PagePixel(x, y);
                raw.append(reinterpret_cast<const char*>(&p), 4);
            }
        }
        return raw;
    }

    // Pixel (0, 0) of the sprite is the corner of its rectangle, so for "Across" it is compared
    // with page pixel (8, 24). Alpha counts here too. The loops run over the sprite's own size, so
    // a caller who cares about that size checks it separately.
    static bool MatchesThePage(const SpritePixels& pixels, const Rect& r) {
        for (int y = 0; y < pixels.Height(); ++y) {
            for (int x = 0; x < pixels.Width(); ++x) {
                if (pixels.At(x, y) != PagePixel(int(r.x) + x, int(r.y) + y)) {
                    return false;
                }
            }
        }
        return true;
    }

    // Declared first and so destroyed last: the files stay until everything that uses them is
    // gone.
    TempFolder folder;
    testsupport::LogCapture log;
    SpriteAtlas atlas;
    std::filesystem::path png;
    std::filesystem::path cache;
    // Must stay above the renderer, which draws into this surface and has to be destroyed before
    // it.
    Surface target;
    std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> renderer;
};

TEST_F(AtlasTexturesTest, APageComesFromItsCacheAlone) {
    // No PNG to fall back on: what is drawn can only have come from the cache.
    std::filesystem::remove(png);
    const auto textures = Load();
    EXPECT_TRUE(textures->Loaded());
    EXPECT_TRUE(DrawsThePage(*textures, "Top"));
    EXPECT_TRUE(DrawsThePage(*textures, "Across"));
    // The message after << is evaluated only when the check fails, so lines[0] is not touched
    // while the list is empty.
    EXPECT_TRUE(log.lines.empty()) << log.lines[0];
}

TEST_F(AtlasTexturesTest, AnUnusableCacheIsRefusedInTheLogAndThePngDrawnInstead) {
    const std::string good = TempFolder::Read(cache);
    // The cache is matched against its PNG's stamp, so the file's time must be put back between
    // cases as well as the cache's bytes.
    const auto drawn = std::filesystem::last_write_time(png);
    struct Case {
        const char* what;
        std::function<void()> spoil;
        const char* says;
    };
    const std::vector<Case> cases = {
        {"missing", [&] { std::filesystem::remove(cache); }, "cannot be opened"},
        {"older than its PNG",
         [&] {
             // Moves the PNG's time on without touching its pixels, so the stamp kept in the cache
             // no longer agrees while the picture to fall back on stays the same.
             std::filesystem::last_write_time(png, std::filesystem::last_write_time(png) +
                                                       std::chrono::seconds(5));
         },
         "stale"},
        // Found only when the strip is decoded, after the texture is made.
        {"damaged in a strip",
         [&] {
             std::string bytes = good;
             // A single flipped bit just before the end of the file falls in the last strip. The
             // 80 rows split into strips of 32, 32 and 16, so that is strip 2; the header and
             // table stay intact.
             bytes[bytes.size() - 2] = char(bytes[bytes.size() - 2] ^ 0x01);
             TempFolder::Write(cache, bytes);
         },
         "strip 2 is damaged"},
    };
    for (const Case& c : cases) {
        // Each case starts from a good cache and the original time, and only then spoils one
        // thing. The log is emptied last, so that what it holds comes from this load.
        TempFolder::Write(cache, good);
        std::filesystem::last_write_time(png, drawn);
        c.spoil();
        log.lines.clear();
        const auto textures = Load();
        EXPECT_TRUE(log.Contains(c.says)) << c.what;
        EXPECT_TRUE(log.Contains("decoding its PNG instead")) << c.what;
        EXPECT_TRUE(DrawsThePage(*textures, "Top")) << c.what;
        EXPECT_TRUE(DrawsThePage(*textures, "Across")) << c.what;
    }
}

TEST_F(AtlasTexturesTest, ATileSpoiledAfterItsCheckIsFoundWhenFirstDrawnAndThePngDrawnInstead) {
    const auto textures = Load();
    // The first tile's bytes follow the header and the table of the page's three tiles.
    constexpr std::size_t FIRST_TILE = 44 + 3 * 12;
    std::string bytes = TempFolder::Read(cache);
    // The first tile starts at byte 44 + 36 = 80, so this flips a bit of byte 81, inside strip 0.
    // "Top" covers rows 0 to 15 and so needs that strip.
    bytes[FIRST_TILE + 1] = char(bytes[FIRST_TILE + 1] ^ 0x01);
    TempFolder::Write(cache, bytes);
    // This lookup is what decodes the tile and finds the damage, so it must come before the log is
    // checked. It answers Loading rather than Missing because the PNG is now on its way.
    EXPECT_EQ(textures->Find(atlas.Get("Top")).state, AtlasTextures::Lookup::State::Loading);
    EXPECT_TRUE(log.Contains("strip 0 is damaged"));
    EXPECT_TRUE(log.Contains("decoding its PNG instead"));
    textures->WaitUntilLoaded();
    EXPECT_TRUE(DrawsThePage(*textures, "Top"));
    EXPECT_TRUE(DrawsThePage(*textures, "Across"));
}

TEST_F(AtlasTexturesTest, PagesStartedOffTheMainThreadAreAskedAndReportedOnItAlone) {
    // The software renderer's pages are made on a thread of their own; a stale cache gives a
    // warning there, which must reach the log's subscribers on the main thread only.
    std::filesystem::last_write_time(png, std::filesystem::last_write_time(png) +
                                              std::chrono::seconds(5));
    std::vector<std::thread::id> warnedOn;
    // Subscribed before the textures are made, so that a warning given early is not missed. The
    // callback refers to warnedOn and is unsubscribed before that goes out of scope.
    const int id = Log::Subscribe([&warnedOn](const std::string& line) {
        if (line.find("stale") != std::string::npos) {
            warnedOn.push_back(std::this_thread::get_id());
        }
    });
    auto textures = std::make_unique<AtlasTextures>(renderer.get(), atlas, folder.Path());
    // Asked at once, the page is there (still decoding or done), not missing.
    EXPECT_NE(textures->Find(atlas.Get("Top")).state, AtlasTextures::Lookup::State::Missing);
    textures->WaitUntilLoaded();
    Log::Unsubscribe(id);
    // Comparing whole lists checks two things at once: the warning came exactly once, and on this
    // thread.
    EXPECT_EQ(warnedOn, std::vector<std::thread::id>{std::this_thread::get_id()});
    EXPECT_TRUE(DrawsThePage(*textures, "Top"));
    // Ended while its pages may still be starting: it waits for them and leaks nothing.
    const AtlasTextures ended(renderer.get(), atlas, folder.Path());
}

TEST_F(AtlasTexturesTest, WithNeitherCacheNorPngTheSpritesAreMissingAndTheLogSaysSo) {
    std::filesystem::remove(png);
    // These 21 bytes are shorter than the cache's 44-byte header, so the file exists but cannot be
    // used.
    TempFolder::Write(cache, "TQPX and nothing more");
    const auto textures = Load();
    // Loaded means that nothing more is awaited, not that the pages were obtained: it holds here
    // although the sprite is Missing.
    EXPECT_TRUE(textures->Loaded());
    EXPECT_EQ(textures->Find(atlas.Get("Top")).state, AtlasTextures::Lookup::State::Missing);
    EXPECT_TRUE(log.Contains("drawn as plain rectangles"));
}

TEST_F(AtlasTexturesTest, SpritePixelsComeFromThePagesDecodingOrFromTheStripsUnderThem) {
    // Pixels works by asking twice: the first call returns null and notes the request, and a call
    // after WaitUntilLoaded returns the sprite.
    auto textures = std::make_unique<AtlasTextures>(renderer.get(), atlas, folder.Path());
    // Asked before the page is taken in: copied out of that same decoding.
    EXPECT_EQ(textures->Pixels(atlas.Get("Top")), nullptr);
    textures->WaitUntilLoaded();
    const SpritePixels* top = textures->Pixels(atlas.Get("Top"));
    ASSERT_NE(top, nullptr);
    EXPECT_TRUE(MatchesThePage(*top, atlas.Get("Top").atlasRect));
    // Asked once the page is a texture: decoded from the two strips under the sprite.
    std::filesystem::remove(png);
    EXPECT_EQ(textures->Pixels(atlas.Get("Across")), nullptr);
    textures->WaitUntilLoaded();
    const SpritePixels* across = textures->Pixels(atlas.Get("Across"));
    ASSERT_NE(across, nullptr);
    EXPECT_EQ(across->Width(), 16);
    EXPECT_EQ(across->Height(), 20);
    EXPECT_TRUE(MatchesThePage(*across, atlas.Get("Across").atlasRect));
    // Forgetting drops the copied pixels, so the next call is a first request again and returns
    // null.
    textures->Forget(atlas.Get("Across"));
    EXPECT_EQ(textures->Pixels(atlas.Get("Across")), nullptr);
}

TEST_F(AtlasTexturesTest, APageHandedOverAsRawPixelsDrawsAtEitherLevelAndGivesSpritePixels) {
    // Neither cache nor PNG: what is drawn can only have come from the raw page.
    std::filesystem::remove(png);
    std::filesystem::remove(cache);
    TempFolder::Write(RawPage::FileFor(png), RawPixels());
    // The page is full size at a window height of 200, so 100 is just small enough for the half
    // page; 0 gives the full one.
    for (const int windowHeight : {0, 100}) {
        SCOPED_TRACE(windowHeight);
        AtlasTextures textures(renderer.get(), atlas, folder.Path(), windowHeight);
        textures.WaitUntilLoaded();
        EXPECT_EQ(textures.DrawnLevel(0),
                  windowHeight == 0 ? AtlasTextures::Level::Full : AtlasTextures::Level::Half);
        EXPECT_TRUE(DrawsThePage(textures, "Top"));
        EXPECT_TRUE(DrawsThePage(textures, "Across"));
        EXPECT_EQ(textures.Pixels(atlas.Get("Across")), nullptr);
        textures.WaitUntilLoaded();
        const SpritePixels* across = textures.Pixels(atlas.Get("Across"));
        ASSERT_NE(across, nullptr);
        if (windowHeight == 0) {
            EXPECT_TRUE(MatchesThePage(*across, atlas.Get("Across").atlasRect));
        } else {
            // The sprite is 16 pixels wide on the full page, and its pixels are taken at the level
            // that is drawn.
            EXPECT_EQ(across->Width(), 8);
        }
    }
    EXPECT_TRUE(log.lines.empty()) << log.lines[0];
}

TEST_F(AtlasTexturesTest, APageStillOnItsWayIsNotWaitedForAndJoinsOnceItsMarkerGoes) {
    std::filesystem::remove(png);
    std::filesystem::remove(cache);
    const std::filesystem::path raw = RawPage::FileFor(png), marker = RawPage::PendingFor(png);
    struct Case {
        const char* what;
        bool arrives;
    };
    for (const Case& c :
         {Case{"its pixels are written", true}, Case{"its picture could not be decoded", false}}) {
        SCOPED_TRACE(c.what);
        log.lines.clear();
        // The marker has to be there before the textures are made; with neither cache, PNG nor raw
        // file, it alone separates a page on its way from a missing one.
        TempFolder::Write(marker, "");
        AtlasTextures textures(renderer.get(), atlas, folder.Path());
        // Returns even though the page is still pending, so waiting here cannot hang on something
        // that has yet to arrive.
        textures.WaitUntilLoaded();
        EXPECT_FALSE(textures.Loaded());
        EXPECT_EQ(textures.Find(atlas.Get("Top")).state, AtlasTextures::Lookup::State::Loading);
        // Returns null, but the request is remembered and answered once the page arrives.
        EXPECT_EQ(textures.Pixels(atlas.Get("Across")), nullptr);
        textures.Poll();
        EXPECT_FALSE(textures.Loaded());
        EXPECT_TRUE(log.lines.empty()) << log.lines[0];

        if (c.arrives) {
            // Written before the marker goes, because the marker's removal is the signal to read
            // the file. In the other case it goes with no file behind it, and the page counts as
            // failed.
            TempFolder::Write(raw, RawPixels());
        }
        std::filesystem::remove(marker);
        textures.WaitUntilLoaded();
        EXPECT_TRUE(textures.Loaded());
        // The pixels asked for while it was on its way come with it.
        const SpritePixels* across = textures.Pixels(atlas.Get("Across"));
        if (c.arrives) {
            EXPECT_TRUE(DrawsThePage(textures, "Top"));
            ASSERT_NE(across, nullptr);
            EXPECT_TRUE(MatchesThePage(*across, atlas.Get("Across").atlasRect));
            EXPECT_TRUE(log.lines.empty()) << log.lines[0];
        } else {
            EXPECT_EQ(textures.Find(atlas.Get("Top")).state, AtlasTextures::Lookup::State::Missing);
            EXPECT_EQ(across, nullptr);
            EXPECT_TRUE(log.Contains("Cannot load the atlas page"));
        }
        // Lets the second case start without pixels. Removing a file that is not there is no
        // error, so this also works when none was written.
        std::filesystem::remove(raw);
    }
}

TEST_F(AtlasTexturesTest, ARawPageOfAnotherSizeIsRefusedAndTheLogSaysWhy) {
    std::filesystem::remove(png);
    std::filesystem::remove(cache);
    // One row short: 32 x 4 x 79 = 10112 bytes instead of 10240. A bare file carries no
    // dimensions, so its length is what gives it away.
    TempFolder::Write(RawPage::FileFor(png), std::string(WIDTH * 4 * (HEIGHT - 1), '\xFF'));
    const auto textures = Load();
    EXPECT_EQ(textures->Find(atlas.Get("Top")).state, AtlasTextures::Lookup::State::Missing);
    EXPECT_TRUE(log.Contains("holds 10112 bytes, not the 10240 of 32x80 pixels"));
}

TEST_F(AtlasTexturesTest, ASmallWindowDrawsFromTheHalfPageUntilItGrowsPastIt) {
    using Level = AtlasTextures::Level;
    const std::vector<std::uint32_t> half = HalfPageOf();
    const std::filesystem::path halfCache = AtlasPageCache::FileFor(png, Level::Half);
    // The half page's cache carries the stamp of the full-size PNG, the picture it was made from.
    TempFolder::Write(halfCache, AtlasPageCache::Encode(
                                     half.data(), HalfPage::Side(WIDTH), HalfPage::Side(HEIGHT),
                                     HalfPage::Side(WIDTH) * 4, AtlasPageCache::Stamp::Of(png)));
    // From the half page's cache, then from the PNG shrunk when that cache is missing.
    for (const bool cached : {true, false}) {
        if (!cached) {
            std::filesystem::remove(halfCache);
        }
        log.lines.clear();
        auto textures = std::make_unique<AtlasTextures>(renderer.get(), atlas, folder.Path(), 100);
        textures->WaitUntilLoaded();
        EXPECT_EQ(textures->DrawnLevel(0), Level::Half);
        // Checks both ways at once: the fallback is logged when the half cache is gone and not
        // logged while it is there.
        EXPECT_EQ(log.Contains("decoding its PNG instead"), !cached);
        EXPECT_TRUE(DrawsThePage(*textures, "Top")) << cached;
        EXPECT_TRUE(DrawsThePage(*textures, "Across")) << cached;
        // This first call only makes the request; its result is replaced below, after the wait.
        const SpritePixels* across = textures->Pixels(atlas.Get("Across"));
        textures->WaitUntilLoaded();
        across = textures->Pixels(atlas.Get("Across"));
        ASSERT_NE(across, nullptr);
        EXPECT_EQ(across->Width(), 8);
        EXPECT_EQ(across->Height(), 10);
        // "Across" begins at (8, 24) on the full page, so its first pixel is (4, 12) on the half
        // one.
        EXPECT_EQ(across->At(0, 0), HalfPixel(4, 12));

        // Grown past half the page's window: the full page is loaded while the half one draws.
        const unsigned generation = textures->Generation();
        // Twice 101 is 202, past the 200 at which the page is full size, so one pixel more than
        // before is enough to change level.
        textures->FitWindow(101);
        EXPECT_FALSE(textures->Loaded());
        EXPECT_EQ(textures->Find(atlas.Get("Top")).state, AtlasTextures::Lookup::State::Ready);
        textures->WaitUntilLoaded();
        EXPECT_EQ(textures->DrawnLevel(0), Level::Full);
        // What was made from the half page's texture is to be let go.
        EXPECT_NE(textures->Generation(), generation);
        EXPECT_TRUE(DrawsThePage(*textures, "Across")) << cached;
        // The change works in both directions: back at exactly half the height, the half page is
        // drawn again.
        textures->FitWindow(100);
        textures->WaitUntilLoaded();
        EXPECT_EQ(textures->DrawnLevel(0), Level::Half);
    }
}

TEST_F(AtlasTexturesTest, APageThatCannotBeHadAtTheOtherLevelKeepsDrawingAtItsOwn) {
    // Only the full page's cache is left: the half page can come from nowhere.
    std::filesystem::remove(png);
    const auto textures = Load();
    // Asks for the half level, which has no cache of its own here and no PNG to be shrunk from.
    // The full texture already drawn must survive the failed attempt.
    textures->FitWindow(100);
    textures->WaitUntilLoaded();
    EXPECT_TRUE(log.Contains("at half size"));
    EXPECT_TRUE(log.Contains("it stays at the size it is drawn at"));
    EXPECT_EQ(textures->DrawnLevel(0), AtlasTextures::Level::Full);
    EXPECT_TRUE(DrawsThePage(*textures, "Across"));
    // Not tried again on the next frames.
    log.lines.clear();
    // The same request as before. Loaded is checked straight after, without a wait, so a new
    // attempt would show up as a page still loading.
    textures->FitWindow(100);
    EXPECT_TRUE(textures->Loaded());
    EXPECT_TRUE(log.lines.empty());
}

#ifdef __linux__
// Memory pages of `bytes` at `data` that are in memory.
int Resident(const std::uint8_t* data, std::size_t bytes) {
    // mincore wants an address on a memory page boundary, so the start is rounded down and the end
    // up. With 4096-byte pages, 3000 bytes at address 5000 become 4096 to 8192, one page. Pages
    // only partly inside the range are therefore counted too.
    const auto page = std::uintptr_t(sysconf(_SC_PAGESIZE));
    const std::uintptr_t begin = std::uintptr_t(data) / page * page;
    const std::uintptr_t end = (std::uintptr_t(data) + bytes + page - 1) / page * page;
    std::vector<unsigned char> in((end - begin) / page);
    if (mincore(reinterpret_cast<void*>(begin), end - begin, in.data()) != 0) {
        throw std::runtime_error("mincore failed");
    }
    // mincore writes one byte per memory page, and its lowest bit says whether that page is
    // resident.
    return int(std::count_if(in.begin(), in.end(), [](unsigned char p) { return (p & 1) != 0; }));
}

TEST(AtlasTexturesMemoryTest, ASoftwarePageTakesMemoryOnlyUnderTheSpritesLookedUpOrFilledAhead) {
    // Rows of 4 KiB; the sprites lie in opposite corners, tiles apart.
    constexpr int SIDE = 1024, ROWS = 256;
    const SpriteAtlas atlas = SpriteAtlas::Parse(R"({"pages": [{"file": "wide.png",
        "width": 1024, "height": 256, "fullSizeHeight": 256}],
        "sprites": [
          {"name": "Near", "page": 0, "rect": {"x": 0, "y": 0, "w": 64, "h": 64},
           "pivot": {"x": 0.5, "y": 0.5}, "pixelsPerUnit": 100},
          {"name": "Far", "page": 0, "rect": {"x": 896, "y": 192, "w": 64, "h": 64},
           "pivot": {"x": 0.5, "y": 0.5}, "pixelsPerUnit": 100}],
        "arrays": {}})");
    TempFolder folder;
    std::vector<std::uint32_t> page(std::size_t(SIDE) * ROWS);
    for (std::size_t i = 0; i < page.size(); ++i) {
        // The index serves as the colour: 1024 x 256 is 262144, well within 24 bits, so no two
        // pixels are alike.
        page[i] = 0xFF000000u | std::uint32_t(i);
    }
    // No PNG is ever written in this test, so the pixels can only come from this cache, which gets
    // a default stamp.
    TempFolder::Write(AtlasPageCache::FileFor(folder.Path() / "wide.png"),
                      AtlasPageCache::Encode(page.data(), SIDE, ROWS, SIDE * 4, {}));
    const Surface target = Argb(64, 64);
    const std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> renderer(
        SDL_CreateSoftwareRenderer(target.get()), &SDL_DestroyRenderer);
    AtlasTextures textures(renderer.get(), atlas, folder.Path());
    textures.WaitUntilLoaded();
    // The lookup is what brings in the tiles under "Near"; the counts below depend on it having
    // run and on "Far" not having been asked for.
    const AtlasTextures::Lookup near = textures.Find(atlas.Get("Near"));
    ASSERT_EQ(near.state, AtlasTextures::Lookup::State::Ready);
    void* locked = nullptr;
    int pitch = 0;
    // Locking is used only to learn where the pixels lie. The address is read through after the
    // unlock and after later fills, which relies on the software renderer keeping the texture in
    // ordinary memory that stays put.
    ASSERT_EQ(SDL_LockTexture(near.texture, nullptr, &locked, &pitch), 0);
    SDL_UnlockTexture(near.texture);
    const auto* pixels = static_cast<const std::uint8_t*>(locked);
    // Counts the rows from first up to but not including last. A row is 1024 x 4 = 4096 bytes, so
    // a range of rows maps closely onto memory pages of that size.
    const auto rows = [&](int first, int last) {
        return Resident(pixels + std::ptrdiff_t(first) * pitch,
                        std::size_t(last - first) * std::size_t(pitch));
    };
    // Near's tiles (and the pixel below it) reach down to row 96: nothing past it is taken,
    // short of the last row, whose memory page the allocation after the texture shares.
    EXPECT_GT(rows(0, 64), 0);
    // "Near" ends at row 63, and the pixel below it is row 64, in the strip of rows 64 to 95;
    // hence nothing is expected from row 100 on.
    EXPECT_EQ(rows(100, ROWS - 1), 0);
    // A frame's sprites filled together, ahead of their lookups.
    textures.Prefill({&atlas.Get("Far")});
    EXPECT_GT(rows(192, ROWS), 0);
    // Filling "Far" brings in its own tiles and leaves the rows between the two sprites untouched.
    EXPECT_EQ(rows(100, 150), 0);
    ASSERT_EQ(textures.Find(atlas.Get("Far")).state, AtlasTextures::Lookup::State::Ready);
    // The first and last pixel of each sprite, such as 896 + 64 - 1 = 959 and 192 + 64 - 1 = 255.
    // They are read only after the counts, since reading memory can itself make it resident.
    for (const auto& [x, y] :
         {std::pair{0, 0}, std::pair{63, 63}, std::pair{896, 192}, std::pair{959, 255}}) {
        EXPECT_EQ(reinterpret_cast<const std::uint32_t*>(pixels + std::ptrdiff_t(y) * pitch)[x],
                  page[std::size_t(y) * SIDE + std::size_t(x)])
            << x << "," << y;
    }
}
#endif

// The limit is included: twice 960 is exactly 1920, so the page is halved, while twice 961 is 1922
// and keeps it full. A height of 0 on either side, window or page, gives the full page.
TEST(AtlasTexturesLevelTest, APageIsHalvedOnlyForWindowsAtMostHalfItsHeight) {
    using Level = AtlasTextures::Level;
    SpriteAtlas::Page page{"page.png", 64, 64, 1920};
    EXPECT_EQ(AtlasTextures::LevelFor(page, 960), Level::Half);
    EXPECT_EQ(AtlasTextures::LevelFor(page, 961), Level::Full);
    EXPECT_EQ(AtlasTextures::LevelFor(page, 0), Level::Full);
    page.fullSizeHeight = 0;
    EXPECT_EQ(AtlasTextures::LevelFor(page, 100), Level::Full);
}

} // namespace
} // namespace platform
