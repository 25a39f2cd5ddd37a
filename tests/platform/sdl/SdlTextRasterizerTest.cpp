#include "platform/sdl/SdlTextRasterizer.h"

#include "support/TempFolder.h"

#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace platform {
namespace {

// The real rasteriser with the system's DejaVu Sans on a software renderer; pictures are read
// back by copying them unblended onto a plain surface.
class SdlTextRasterizerTest : public testing::Test {
protected:
    SdlTextRasterizerTest()
        : surface_(SDL_CreateRGBSurfaceWithFormat(0, 600, 300, 32, SDL_PIXELFORMAT_ARGB8888),
                   &SDL_FreeSurface),
          renderer_(SDL_CreateSoftwareRenderer(surface_.get()), &SDL_DestroyRenderer) {
        TTF_Init();
        rasterizer_ = std::make_unique<SdlTextRasterizer>(renderer_.get(), folder_.Path());
    }
    ~SdlTextRasterizerTest() override {
        rasterizer_.reset();
        TTF_Quit();
        // The font lookup leaves fontconfig's process-wide caches; released, the leak checker
        // sees only what is ours.
        FcFini();
    }

    TextRasterizer::Picture Render(const std::string& text, const TextStyle& style) {
        return rasterizer_->Render(text, style);
    }
    // The picture's pixels, 0xAARRGGBB, row by row.
    std::vector<std::uint32_t> Pixels(const TextRasterizer::Picture& picture) {
        SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 0);
        SDL_RenderClear(renderer_.get());
        SDL_SetTextureBlendMode(picture.texture.get(), SDL_BLENDMODE_NONE);
        const SDL_Rect at{0, 0, picture.width, picture.height};
        SDL_RenderCopy(renderer_.get(), picture.texture.get(), nullptr, &at);
        SDL_RenderFlush(renderer_.get());
        std::vector<std::uint32_t> pixels;
        for (int y = 0; y < picture.height; ++y) {
            const auto* row = reinterpret_cast<const std::uint32_t*>(
                static_cast<const std::uint8_t*>(surface_->pixels) + y * surface_->pitch);
            pixels.insert(pixels.end(), row, row + picture.width);
        }
        return pixels;
    }

private:
    testsupport::TempFolder folder_;
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface_;
    std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> renderer_;
    std::unique_ptr<SdlTextRasterizer> rasterizer_;
};

TextStyle Style(int pixels, bool outline, bool bold = true) {
    TextStyle style;
    style.pixels = pixels;
    style.outline = outline;
    style.bold = bold;
    style.rgb = 0xFFE14D;
    return style;
}

// The stroke is drawn around the glyphs, not over them: the outlined picture is the plain one
// grown by the outline all round, for one line and for lines wrapped at the box.
TEST_F(SdlTextRasterizerTest, AnOutlineGrowsThePictureAllRoundSoNoGlyphIsCut) {
    struct Case {
        const char* text;
        int pixels;
        int boxWidth;
    };
    const std::vector<Case> cases{{"1.23e20", 24, 0},
                                  {"Монеты 987.65m", 18, 0},
                                  {"7", 6, 0},
                                  {"g", 42, 0},
                                  {"Tap the enemy to attack it! Enemies drop coins.", 24, 200}};
    for (const Case& c : cases) {
        TextStyle plain = Style(c.pixels, false);
        plain.boxWidth = c.boxWidth;
        TextStyle outlined = plain;
        outlined.outline = true;
        const TextRasterizer::Picture flat = Render(c.text, plain);
        const TextRasterizer::Picture stroked = Render(c.text, outlined);
        ASSERT_TRUE(flat.texture && stroked.texture) << c.text;
        const int outline = std::max(1, c.pixels / 14);
        EXPECT_EQ(stroked.width, flat.width + 2 * outline) << c.text;
        EXPECT_EQ(stroked.height, flat.height + 2 * outline) << c.text;
        if (c.boxWidth > 0) {
            EXPECT_GT(flat.height, 2 * c.pixels) << c.text << " wraps";
            EXPECT_LE(flat.width, c.boxWidth) << c.text;
        }
    }
}

// Each size keeps a font of its own: what was rendered before (other sizes, outlines,
// alignments, faces, more sizes than stay open) never changes a picture.
TEST_F(SdlTextRasterizerTest, APictureIsTheSameWhateverWasRenderedBeforeIt) {
    TextStyle wrapped = Style(20, true, false);
    wrapped.boxWidth = 150;
    wrapped.alignment = Text::Alignment::Left;
    const std::vector<std::pair<std::string, TextStyle>> labels{
        {"1361", Style(24, true)},
        {"1.36e20", Style(24, false)},
        {"Level 81", Style(30, false, false)},
        {"This item's damage +100%", wrapped},
    };
    std::vector<std::vector<std::uint32_t>> first;
    for (const auto& [text, style] : labels) {
        first.push_back(Pixels(Render(text, style)));
    }
    // More sizes than stay open, so the labels' fonts are closed and opened again, then the
    // labels' own sizes in other styles.
    std::vector<int> sizes;
    for (int pixels = 6; pixels < 6 + 2 * int(TtfFontSet::KEPT); ++pixels) {
        sizes.push_back(pixels);
    }
    sizes.insert(sizes.end(), {20, 24, 30});
    for (int pixels : sizes) {
        for (const bool outline : {false, true}) {
            TextStyle other = Style(pixels, outline, pixels % 3 == 0);
            other.alignment = Text::Alignment::Right;
            other.boxWidth = 90;
            Render("12 345 678 Ж", other);
        }
    }
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const TextRasterizer::Picture again = Render(labels[i].first, labels[i].second);
        EXPECT_EQ(Pixels(again), first[i]) << labels[i].first;
    }
}

TEST_F(SdlTextRasterizerTest, ABestFitLabelShrinksUntilItFitsItsBox) {
    TextStyle style = Style(40, false);
    style.bestFit = true;
    style.boxWidth = 120;
    style.boxHeight = 60;
    const TextRasterizer::Picture picture = Render("2.64e13 coins", style);
    ASSERT_TRUE(picture.texture);
    EXPECT_LT(picture.pixels, 40);
    EXPECT_LE(picture.width, style.boxWidth);
    EXPECT_LE(picture.height, style.boxHeight);
    style.boxWidth = 1000;
    EXPECT_EQ(Render("2.64e13 coins", style).pixels, 40);
}

} // namespace
} // namespace platform
