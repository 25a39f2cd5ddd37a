#include "platform/sdl/PreparedCopy.h"

#include "platform/sdl/SdlTexture.h"

#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

namespace platform {
namespace {

constexpr int SIZE = 48;

// A picture of `width` x `height` whose pixel (x, y) is `pixel(x, y)`, 0xAARRGGBB.
struct Picture {
    const char* name;
    int width, height;
    std::function<std::uint32_t(int x, int y)> pixel;

    std::vector<std::uint32_t> Pixels() const {
        std::vector<std::uint32_t> pixels;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                pixels.push_back(pixel(x, y));
            }
        }
        return pixels;
    }
};

// Every pixel of its own colour.
std::uint32_t Colour(int x, int y) {
    return std::uint32_t(x * 6) << 16 | std::uint32_t(y * 6) << 8 | std::uint32_t((x * y) % 256);
}

std::uint32_t WithAlpha(std::uint32_t alpha, int x, int y) {
    return alpha << 24 | Colour(x, y);
}

const Picture PICTURES[] = {
    // A translucent ring round an opaque middle, as panels and buttons are.
    {"framed", 40, 40,
     [](int x, int y) {
         const bool inside = x >= 4 && y >= 4 && x < 36 && y < 36;
         return WithAlpha(inside ? 0xFFu : std::uint32_t(40 + 5 * ((x + y) % 30)), x, y);
     }},
    // A round picture on clear: long clear stretches at both ends of each row.
    {"round", 37, 29,
     [](int x, int y) {
         const int dx = 2 * x - 36, dy = 2 * y - 28, d = dx * dx + dy * dy;
         return WithAlpha(d < 500   ? 0xFFu
                          : d < 784 ? std::uint32_t(784 - d) * 255 / 284
                                    : 0u,
                          x, y);
     }},
    // Every alpha, with clear and opaque gaps of every length up to past the runs' least.
    {"gaps", 45, 9,
     [](int x, int y) {
         const int gap = x / 3 % 20;
         const std::uint32_t alpha = (x + y) % 3 == 0 ? std::uint32_t((x * 37 + y * 11) % 256)
                                     : gap < y + 2    ? (y % 2 ? 0u : 0xFFu)
                                                      : 0x80u;
         return WithAlpha(alpha, x, y);
     }},
    {"clear", 19, 7, [](int, int) { return 0u; }},
    {"opaque", 23, 11, [](int x, int y) { return WithAlpha(0xFFu, x, y); }},
    // The alphas next to the ends of the range, where a blend that rounds otherwise shows.
    {"nearly", 13, 6,
     [](int x, int y) {
         const std::uint32_t alphas[] = {1, 2, 254, 253, 128, 127};
         return WithAlpha(alphas[(x + y) % 6], x, y);
     }},
};

struct Placing {
    const char* name;
    SDL_Point at;
    SDL_Rect visible;
};

void PrintTo(const Picture& picture, std::ostream* out) {
    *out << picture.name;
}
void PrintTo(const Placing& placing, std::ostream* out) {
    *out << placing.name;
}

const Placing PLACINGS[] = {
    {"inside", {3, 5}, {0, 0, SIZE, SIZE}},
    {"past_the_edges", {-7, 30}, {0, 0, SIZE, SIZE}},
    {"clipped", {2, 2}, {9, 6, 17, 13}},
};

using Case = std::tuple<Uint32, Picture, Placing>;

// A software renderer drawing on a surface in the case's format, as on a window with or
// without alpha; the prepared copy drawn into the surface's pixels against SDL's own copy.
class PreparedCopyTest : public testing::TestWithParam<Case> {
protected:
    PreparedCopyTest()
        : surface_(SDL_CreateRGBSurfaceWithFormat(0, SIZE, SIZE, 32, std::get<0>(GetParam())),
                   &SDL_FreeSurface),
          renderer_(SDL_CreateSoftwareRenderer(surface_.get()), &SDL_DestroyRenderer),
          frame_(renderer_.get(), surface_.get()) {}

    // The frame, every pixel whole, with `draw` over a background of many colours.
    template <typename Draw> std::vector<std::uint32_t> Frame(const Draw& draw) {
        for (int y = 0; y < SIZE; ++y) {
            for (int x = 0; x < SIZE; ++x) {
                const SDL_Rect pixel{x, y, 1, 1};
                SDL_FillRect(surface_.get(), &pixel,
                             0xFF000000u | (Colour(SIZE - x, y) ^ 0x5A3C96u));
            }
        }
        draw();
        SDL_RenderFlush(renderer_.get());
        std::vector<std::uint32_t> pixels;
        for (int y = 0; y < SIZE; ++y) {
            const auto* row = reinterpret_cast<const std::uint32_t*>(
                static_cast<const std::uint8_t*>(surface_->pixels) + y * surface_->pitch);
            pixels.insert(pixels.end(), row, row + SIZE);
        }
        return pixels;
    }

    // The picture copied by SDL, blended or not, where it is visible, each alpha weighted by
    // `fade` first.
    std::vector<std::uint32_t> BySdl(const Picture& picture, const Placing& placing,
                                     SDL_BlendMode blend, std::uint32_t fade = 255) {
        std::vector<std::uint32_t> pixels = picture.Pixels();
        for (std::uint32_t& pixel : pixels) {
            pixel = (pixel >> 24) * fade / 255 << 24 | (pixel & 0xFFFFFFu);
        }
        SdlTexture texture(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888,
                                             SDL_TEXTUREACCESS_STATIC, picture.width,
                                             picture.height));
        SDL_UpdateTexture(texture.get(), nullptr, pixels.data(), picture.width * 4);
        SDL_SetTextureBlendMode(texture.get(), blend);
        const SDL_Rect to{placing.at.x, placing.at.y, picture.width, picture.height};
        return Frame([&] {
            SDL_RenderSetClipRect(renderer_.get(), &placing.visible);
            EXPECT_EQ(SDL_RenderCopy(renderer_.get(), texture.get(), nullptr, &to), 0);
            SDL_RenderSetClipRect(renderer_.get(), nullptr);
        });
    }

    std::vector<std::uint32_t> Prepared(const Picture& picture, const Placing& placing,
                                        bool blended, std::uint32_t fade = 255) {
        const std::vector<std::uint32_t> source = picture.Pixels();
        const PreparedCopy copy(source.data(), picture.width, picture.width, picture.height,
                                blended);
        return Frame([&] {
            const std::optional<FrameTarget::Pixels> pixels = frame_.Flushed();
            ASSERT_TRUE(pixels);
            copy.Draw(*pixels, placing.at, placing.visible, fade);
        });
    }

    // The colour channels; a window ignores the fourth.
    static std::vector<std::uint32_t> Colours(std::vector<std::uint32_t> pixels) {
        for (std::uint32_t& pixel : pixels) {
            pixel &= 0xFFFFFFu;
        }
        return pixels;
    }

    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface_;
    std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> renderer_;
    FrameTarget frame_;
};

TEST_P(PreparedCopyTest, BlendedLooksExactlyAsSdlBlendsTheCopy) {
    const auto& [format, picture, placing] = GetParam();
    EXPECT_EQ(Colours(Prepared(picture, placing, true)),
              Colours(BySdl(picture, placing, SDL_BLENDMODE_BLEND)));
}

TEST_P(PreparedCopyTest, FadedLooksAsSdlBlendsTheCopyWithEachAlphaWeighted) {
    const auto& [format, picture, placing] = GetParam();
    for (const std::uint32_t fade : {0u, 1u, 100u, 254u}) {
        EXPECT_EQ(Colours(Prepared(picture, placing, true, fade)),
                  Colours(BySdl(picture, placing, SDL_BLENDMODE_BLEND, fade)))
            << fade;
    }
}

TEST_P(PreparedCopyTest, UnblendedReplacesWhatIsBelowAsSdlCopies) {
    const auto& [format, picture, placing] = GetParam();
    const std::vector<std::uint32_t> prepared = Prepared(picture, placing, false);
    const std::vector<std::uint32_t> sdl = BySdl(picture, placing, SDL_BLENDMODE_NONE);
    // Alpha and all where the frame keeps alpha.
    if (format == SDL_PIXELFORMAT_ARGB8888) {
        EXPECT_EQ(prepared, sdl);
    } else {
        EXPECT_EQ(Colours(prepared), Colours(sdl));
    }
}

std::string CaseName(const testing::TestParamInfo<Case>& test) {
    const char* const format = SDL_GetPixelFormatName(std::get<0>(test.param));
    return std::string(format + std::strlen("SDL_PIXELFORMAT_")) + "_" +
           std::get<1>(test.param).name + "_" + std::get<2>(test.param).name;
}

INSTANTIATE_TEST_SUITE_P(Cases, PreparedCopyTest,
                         testing::Combine(testing::Values(Uint32(SDL_PIXELFORMAT_RGB888),
                                                          Uint32(SDL_PIXELFORMAT_ARGB8888)),
                                          testing::ValuesIn(PICTURES), testing::ValuesIn(PLACINGS)),
                         CaseName);

TEST(PreparedCopyKeptTest, KeepsOnlyThePixelsOutsideLongClearStretches) {
    // Clear but for an opaque column in the middle and a translucent pixel near each end.
    const int width = 40, height = 3;
    std::vector<std::uint32_t> pixels(width * height, 0u);
    for (int y = 0; y < height; ++y) {
        pixels[std::size_t(y * width + 20)] = 0xFF102030u;
        pixels[std::size_t(y * width + 2)] = 0x80102030u;
        pixels[std::size_t(y * width + 37)] = 0x80102030u;
    }
    EXPECT_EQ(PreparedCopy(pixels.data(), width, width, height, true).Kept(), 3u * height);
    // Unblended, every pixel is drawn.
    EXPECT_EQ(PreparedCopy(pixels.data(), width, width, height, false).Kept(),
              std::size_t(width * height));
    EXPECT_FALSE(PreparedCopy());
}

} // namespace
} // namespace platform
