#include "platform/sdl/TtfFontSet.h"

#include "platform/sdl/SdlTextRasterizer.h"
#include "support/TempFolder.h"

#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>
#include <set>

namespace platform {
namespace {

class TtfFontSetTest : public testing::Test {
protected:
    TtfFontSetTest() { TTF_Init(); }
    ~TtfFontSetTest() override {
        TTF_Quit();
        // The font lookup leaves fontconfig's process-wide caches; released, the leak checker
        // sees only what is ours.
        FcFini();
    }

    testsupport::TempFolder folder;
};

TEST_F(TtfFontSetTest, TakesTheFirstCandidateThatIsAFont) {
    const std::filesystem::path notAFont = folder.Path() / "broken.ttf";
    testsupport::TempFolder::Write(notAFont, "not a font");
    std::vector<std::filesystem::path> candidates{folder.Path() / "missing.ttf", notAFont};
    TtfFontSet none(candidates);
    EXPECT_FALSE(none.Loaded());
    EXPECT_EQ(none.At(16, 0), nullptr);

    const auto real = SdlTextRasterizer::FontCandidates(folder.Path(), false);
    candidates.insert(candidates.end(), real.begin(), real.end());
    TtfFontSet found(candidates);
    ASSERT_TRUE(found.Loaded());
    EXPECT_NE(found.At(16, 0), nullptr);
}

TEST_F(TtfFontSetTest, EachSizeAndOutlineIsAFontOfItsOwnAndTheOpenOnesAreBounded) {
    TtfFontSet set(SdlTextRasterizer::FontCandidates(folder.Path(), false));
    ASSERT_TRUE(set.Loaded());
    TTF_Font* plain = set.At(20, 0);
    TTF_Font* stroked = set.At(20, 2);
    ASSERT_NE(plain, nullptr);
    EXPECT_NE(stroked, plain);
    EXPECT_EQ(TTF_FontHeight(plain), TTF_FontHeight(set.At(20, 0)));
    EXPECT_EQ(TTF_GetFontOutline(stroked), 2);
    EXPECT_EQ(TTF_GetFontOutline(plain), 0);
    EXPECT_EQ(set.At(20, 0), plain);

    // Many more sizes than are kept: the set stays at its bound, the size in use all along
    // stays open, and a size closed on the way opens again when asked.
    for (int pixels = 6; pixels < 6 + 3 * int(TtfFontSet::KEPT); ++pixels) {
        ASSERT_NE(set.At(pixels, 1), nullptr) << pixels;
        EXPECT_EQ(set.At(20, 0), plain) << pixels;
        ASSERT_LE(set.OpenCount(), TtfFontSet::KEPT) << pixels;
    }
    TTF_Font* again = set.At(6, 1);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(TTF_GetFontOutline(again), 1);
    EXPECT_EQ(set.OpenCount(), TtfFontSet::KEPT);
}

// Sizes only tried on the way to a label's size, or whose labels are gone, are closed once no
// label has asked for them for KEEP_FRAMES frames; the sizes asked for all along stay open and
// unchanged, and a closed size opens again when asked.
TEST_F(TtfFontSetTest, ASizeUnusedForAWhileIsClosedAtTheEndOfAFrame) {
    TtfFontSet set(SdlTextRasterizer::FontCandidates(folder.Path(), false));
    ASSERT_TRUE(set.Loaded());
    TTF_Font* kept = set.At(20, 0);
    TTF_Font* keptStroked = set.At(20, 2);
    ASSERT_NE(set.At(31, 0), nullptr);
    ASSERT_NE(set.At(28, 1), nullptr);
    EXPECT_EQ(set.OpenCount(), 4u);
    std::size_t closed = 0;
    for (std::int64_t frame = 0; frame <= TtfFontSet::KEEP_FRAMES; ++frame) {
        EXPECT_EQ(set.At(20, 0), kept);
        EXPECT_EQ(set.At(20, 2), keptStroked);
        closed += set.EndFrame();
        EXPECT_EQ(set.OpenCount(), frame < TtfFontSet::KEEP_FRAMES ? 4u : 2u) << frame;
    }
    EXPECT_EQ(closed, 2u);
    EXPECT_EQ(set.EndFrame(), 0u);
    TTF_Font* again = set.At(28, 1);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(TTF_GetFontOutline(again), 1);
    EXPECT_EQ(TTF_FontHeight(again), TTF_FontHeight(set.At(28, 0)));
    EXPECT_EQ(set.OpenCount(), 4u);
}

// The font that proved the file serves the first size asked for, resized; it must measure and
// draw as a font opened at that size does.
TEST_F(TtfFontSetTest, TheFirstSizeMeasuresAsAFontOpenedAtIt) {
    const auto candidates = SdlTextRasterizer::FontCandidates(folder.Path(), false);
    for (const int pixels : {9, 16, 47}) {
        TtfFontSet set(candidates);
        ASSERT_TRUE(set.Loaded());
        TTF_Font* first = set.At(pixels, 0);
        ASSERT_NE(first, nullptr) << pixels;
        TTF_Font* opened = nullptr;
        for (const auto& candidate : candidates) {
            if ((opened = TTF_OpenFont(candidate.c_str(), pixels)) != nullptr) {
                break;
            }
        }
        ASSERT_NE(opened, nullptr) << pixels;
        int firstWidth = 0, firstHeight = 0, openedWidth = 0, openedHeight = 0;
        TTF_SizeUTF8(first, "Wave 12: 3.5K", &firstWidth, &firstHeight);
        TTF_SizeUTF8(opened, "Wave 12: 3.5K", &openedWidth, &openedHeight);
        EXPECT_EQ(firstWidth, openedWidth) << pixels;
        EXPECT_EQ(firstHeight, openedHeight) << pixels;
        EXPECT_EQ(TTF_FontAscent(first), TTF_FontAscent(opened)) << pixels;
        EXPECT_EQ(TTF_FontLineSkip(first), TTF_FontLineSkip(opened)) << pixels;
        TTF_CloseFont(opened);
        // Every later size is a font of its own.
        EXPECT_NE(set.At(pixels + 1, 0), first) << pixels;
        EXPECT_EQ(set.At(pixels, 0), first) << pixels;
    }
}

} // namespace
} // namespace platform
