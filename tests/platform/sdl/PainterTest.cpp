/*
 * Compares translucent fills made by the painter with the same fills made by SDL's own renderer.
 * Both are drawn in turn on one shared surface, each over a freshly painted background, and the
 * surface's pixels are copied out after each so that the two frames can be compared.
 */
#include "platform/sdl/Painter.h"

#include "support/PixelDifference.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace platform {
namespace {

constexpr int SIDE = 150;

// A software renderer on a surface with a coloured gradient, read back pixel by pixel.
class PainterTest : public testing::Test {
protected:
    PainterTest()
        : surface_(SDL_CreateRGBSurfaceWithFormat(0, SIDE, SIDE, 32, SDL_PIXELFORMAT_RGB888),
                   &SDL_FreeSurface),
          renderer_(SDL_CreateSoftwareRenderer(surface_.get()), &SDL_DestroyRenderer) {}

    void Background() {
        for (int y = 0; y < SIDE; ++y) {
            for (int x = 0; x < SIDE; ++x) {
                // The cast wraps the gradient every 256 steps: x = 52 gives 260, stored as 4.
                // Alpha 255 makes each point replace what is there, even with blending left on.
                SDL_SetRenderDrawColor(renderer_.get(), Uint8(x * 5), Uint8(y * 5), 128, 255);
                SDL_RenderDrawPoint(renderer_.get(), x, y);
            }
        }
    }
    std::vector<std::uint32_t> Pixels() {
        // SDL may queue draw calls, so they are carried out before the surface's memory is read.
        // Rows are found by pitch, which may exceed the visible width.
        SDL_RenderFlush(renderer_.get());
        std::vector<std::uint32_t> out;
        for (int y = 0; y < SIDE; ++y) {
            const auto* row = reinterpret_cast<const std::uint32_t*>(
                static_cast<const std::uint8_t*>(surface_->pixels) + y * surface_->pitch);
            out.insert(out.end(), row, row + SIDE);
        }
        return out;
    }
    // The frame with the fill as SDL blends it, within `clip`.
    std::vector<std::uint32_t> Blended(const SDL_Rect& rect, SDL_Color color,
                                       const SDL_Rect& clip) {
        Background();
        SDL_RenderSetClipRect(renderer_.get(), &clip);
        SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer_.get(), color.r, color.g, color.b, color.a);
        SDL_RenderFillRect(renderer_.get(), &rect);
        // Left set, the clip would confine the next background to this case's area.
        SDL_RenderSetClipRect(renderer_.get(), nullptr);
        return Pixels();
    }
    // Declared before the renderer that draws on it, so it is created first and freed last.
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface_;
    std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> renderer_;
};

// Blended straight into the frame, a translucent fill looks as SDL blends it, within the clip.
TEST_F(PainterTest, ATranslucentFillLooksAsSdlBlendsIt) {
    struct Fill {
        SDL_Rect rect;
        SDL_Color color;
        SDL_Rect clip = {0, 0, SIDE, SIDE};
    };
    Painter painter(renderer_.get(), surface_.get());
    // Alphas 1 and 254 sit next to the ends of the range. The last two rectangles are cut: the
    // final one, clipped from 100 on, keeps columns 100 to 122 and rows 100 to 144.
    for (const Fill& fill :
         {Fill{{4, 4, 20, 20}, {0, 0, 0, 160}}, Fill{{4, 4, 20, 20}, {0, 0, 0, 1}},
          Fill{{10, 6, 20, 30}, {200, 40, 10, 128}}, Fill{{0, 0, SIDE, SIDE}, {200, 40, 10, 254}},
          Fill{{-5, 3, 40, 44}, {0, 0, 0, 200}, {2, 7, 30, 30}},
          Fill{{3, 5, 120, 140}, {250, 250, 250, 120}, {100, 100, 80, 80}}}) {
        const std::vector<std::uint32_t> expected = Blended(fill.rect, fill.color, fill.clip);
        // The surface still holds SDL's fill, so it is repainted before the painter blends over
        // it.
        Background();
        painter.SetClip(fill.clip);
        painter.Fill(fill.rect, fill.color);
        EXPECT_LE(testsupport::PixelDifference(Pixels(), expected), 2)
            << fill.rect.w << "x" << fill.rect.h << " alpha " << int(fill.color.a);
    }
}

} // namespace
} // namespace platform
