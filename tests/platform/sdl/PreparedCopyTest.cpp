#include "platform/sdl/PreparedCopy.h"

#include "support/PixelDifference.h"

#include <cstring>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace platform {
namespace {

constexpr int SIZE = 48, PICTURE = 40;

// A picture with a translucent ring `ring` pixels wide round an opaque middle, every pixel
// of its own colour.
std::vector<std::uint32_t> Framed(int ring) {
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < PICTURE; ++y) {
        for (int x = 0; x < PICTURE; ++x) {
            const bool inside = x >= ring && y >= ring && x < PICTURE - ring && y < PICTURE - ring;
            const std::uint32_t alpha = inside ? 0xFFu : std::uint32_t(40 + 5 * ((x + y) % 30));
            pixels.push_back(alpha << 24 | std::uint32_t(x * 6) << 16 | std::uint32_t(y * 6) << 8 |
                             std::uint32_t((x * y) % 256));
        }
    }
    return pixels;
}

// A software renderer drawing on a surface in `format`, as on a window with or without alpha.
class PreparedCopyTest : public testing::TestWithParam<Uint32> {
protected:
    PreparedCopyTest()
        : surface_(SDL_CreateRGBSurfaceWithFormat(0, SIZE, SIZE, 32, GetParam()), &SDL_FreeSurface),
          renderer_(SDL_CreateSoftwareRenderer(surface_.get()), &SDL_DestroyRenderer) {}

    // The frame with `draw` over a plain background.
    template <typename Draw> std::vector<std::uint32_t> Frame(const Draw& draw) {
        SDL_SetRenderDrawColor(renderer_.get(), 0x20, 0x40, 0x60, 255);
        SDL_RenderClear(renderer_.get());
        EXPECT_TRUE(draw());
        SDL_RenderFlush(renderer_.get());
        std::vector<std::uint32_t> pixels;
        for (int y = 0; y < SIZE; ++y) {
            const auto* row = reinterpret_cast<const std::uint32_t*>(
                static_cast<const std::uint8_t*>(surface_->pixels) + y * surface_->pitch);
            for (int x = 0; x < SIZE; ++x) {
                pixels.push_back(row[x] & 0xFFFFFFu);
            }
        }
        return pixels;
    }

    // The picture blended from one texture, as SDL draws it.
    std::vector<std::uint32_t> Whole(const std::vector<std::uint32_t>& pixels, SDL_Point at) {
        SdlTexture texture(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888,
                                             SDL_TEXTUREACCESS_STATIC, PICTURE, PICTURE));
        SDL_UpdateTexture(texture.get(), nullptr, pixels.data(), PICTURE * 4);
        SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
        const SDL_Rect to{at.x, at.y, PICTURE, PICTURE};
        return Frame(
            [&] { return SDL_RenderCopy(renderer_.get(), texture.get(), nullptr, &to) == 0; });
    }

    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface_;
    std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> renderer_;
};

TEST_P(PreparedCopyTest, AnOpaqueMiddleIsKeptApartAndTheCopyLooksTheSame) {
    const std::vector<std::uint32_t> pixels = Framed(4);
    const PreparedCopy copy =
        PreparedCopy::FromPixels(renderer_.get(), pixels, PICTURE, PICTURE, GetParam());
    // The middle and the four bands round it.
    ASSERT_EQ(copy.Parts(), 5u);
    const SDL_Point at{3, 5};
    EXPECT_EQ(testsupport::PixelDifference(
                  Frame([&] { return copy.Draw(renderer_.get(), at, SDL_BLENDMODE_BLEND); }),
                  Whole(pixels, at)),
              0);
}

TEST_P(PreparedCopyTest, ASmallOpaqueMiddleStaysInTheWholeCopy) {
    // A middle of 2x2 pixels is not worth four more copies.
    const std::vector<std::uint32_t> pixels = Framed(PICTURE / 2 - 1);
    const PreparedCopy copy =
        PreparedCopy::FromPixels(renderer_.get(), pixels, PICTURE, PICTURE, GetParam());
    ASSERT_EQ(copy.Parts(), 1u);
    const SDL_Point at{4, 2};
    EXPECT_EQ(testsupport::PixelDifference(
                  Frame([&] { return copy.Draw(renderer_.get(), at, SDL_BLENDMODE_BLEND); }),
                  Whole(pixels, at)),
              0);
}

INSTANTIATE_TEST_SUITE_P(WindowFormats, PreparedCopyTest,
                         testing::Values(Uint32(SDL_PIXELFORMAT_RGB888),
                                         Uint32(SDL_PIXELFORMAT_ARGB8888)),
                         [](const auto& format) {
                             return std::string(SDL_GetPixelFormatName(format.param) +
                                                std::strlen("SDL_PIXELFORMAT_"));
                         });

} // namespace
} // namespace platform
