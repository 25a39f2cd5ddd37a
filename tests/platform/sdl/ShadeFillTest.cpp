#include "platform/sdl/ShadeFill.h"

#include "support/PixelDifference.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace platform {
namespace {

// Taller than a band, so a fill over the whole target takes several.
constexpr int SIDE = 150;

// A software renderer on a surface with a coloured gradient, read back pixel by pixel.
class ShadeFillTest : public testing::Test {
protected:
    ShadeFillTest()
        : surface_(SDL_CreateRGBSurfaceWithFormat(0, SIDE, SIDE, 32, SDL_PIXELFORMAT_RGB888),
                   &SDL_FreeSurface),
          renderer_(SDL_CreateSoftwareRenderer(surface_.get()), &SDL_DestroyRenderer) {}

    void Background() {
        for (int y = 0; y < SIDE; ++y) {
            for (int x = 0; x < SIDE; ++x) {
                SDL_SetRenderDrawColor(renderer_.get(), Uint8(x * 5), Uint8(y * 5), 128, 255);
                SDL_RenderDrawPoint(renderer_.get(), x, y);
            }
        }
    }
    std::vector<std::uint32_t> Pixels() {
        SDL_RenderFlush(renderer_.get());
        std::vector<std::uint32_t> out;
        for (int y = 0; y < SIDE; ++y) {
            const auto* row = reinterpret_cast<const std::uint32_t*>(
                static_cast<const std::uint8_t*>(surface_->pixels) + y * surface_->pitch);
            out.insert(out.end(), row, row + SIDE);
        }
        return out;
    }
    // The frame with the fill as SDL blends it.
    std::vector<std::uint32_t> Blended(const SDL_Rect& rect, SDL_Color color) {
        Background();
        SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer_.get(), color.r, color.g, color.b, color.a);
        SDL_RenderFillRect(renderer_.get(), &rect);
        return Pixels();
    }
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface_;
    std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> renderer_;
};

TEST_F(ShadeFillTest, EachFillLooksAsSdlBlendsItThroughColourSizeAndAlphaChanges) {
    struct Fill {
        SDL_Rect rect;
        SDL_Color color;
    };
    ShadeFill shades(renderer_.get());
    // In order, on one ShadeFill: a shade, the same at another alpha, another colour, then
    // larger than any texture made so far, then the first colour again, grown.
    for (const Fill& fill :
         {Fill{{4, 4, 20, 20}, {0, 0, 0, 160}}, Fill{{4, 4, 20, 20}, {0, 0, 0, 60}},
          Fill{{10, 6, 20, 30}, {200, 40, 10, 128}}, Fill{{0, 0, SIDE, SIDE}, {200, 40, 10, 90}},
          Fill{{2, 2, 40, 44}, {0, 0, 0, 200}}, Fill{{3, 5, 120, 140}, {0, 0, 0, 120}}}) {
        const std::vector<std::uint32_t> expected = Blended(fill.rect, fill.color);
        Background();
        ASSERT_TRUE(shades.Fill(fill.rect, fill.color));
        EXPECT_LE(testsupport::PixelDifference(Pixels(), expected), 2)
            << fill.rect.w << "x" << fill.rect.h << " alpha " << int(fill.color.a);
        shades.EndFrame();
    }
}

} // namespace
} // namespace platform
