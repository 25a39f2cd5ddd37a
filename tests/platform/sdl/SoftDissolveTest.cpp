#include "platform/sdl/SoftDissolve.h"

#include "SoftwareTarget.h"
#include "platform/sdl/DissolveEffect.h"
#include "platform/sdl/Painter.h"
#include "platform/sdl/ShadedGrid.h"

#include <gtest/gtest.h>
#include <vector>

namespace platform {
namespace {

constexpr int SIZE = 64;

// The page: "Picture" is opaque with colours running across and down, "Noise" a grey ramp
// rising to the right and towards the top, so a noise turned or mirrored shows.
std::uint32_t Page(int x, int y) {
    if (x < 16) {
        return 0xFF000000u | std::uint32_t(x * 16) << 16 | std::uint32_t(y * 16) << 8 | 0x80u;
    }
    const std::uint32_t grey = std::uint32_t(((x - 16) + (15 - y)) * 255 / 30);
    return 0xFF000000u | grey << 16 | grey << 8 | grey;
}

const char* SPRITES = R"([
    {"name": "Picture", "page": 0, "rect": {"x": 0, "y": 0, "w": 16, "h": 16},
     "pivot": {"x": 0.5, "y": 0.5}, "pixelsPerUnit": 100},
    {"name": "Noise", "page": 0, "rect": {"x": 16, "y": 0, "w": 16, "h": 16},
     "pivot": {"x": 0.5, "y": 0.5}, "pixelsPerUnit": 100}])";

constexpr Color RIM{1.0f, 0.55f, 0.15f, 1.0f};

class SoftDissolveTest : public testing::TestWithParam<float> {
protected:
    SoftDissolveTest()
        : target(SIZE, SIZE, 32, 16, &Page, SPRITES), painter(target.Renderer(), target.Surface()) {
        target.LoadPixels("Noise");
        picture = target.Textures().Find(target.Atlas().Get("Picture"));
        noise = target.Textures().Pixels(target.Atlas().Get("Noise"));
    }

    std::vector<std::uint32_t> Pixels() const {
        std::vector<std::uint32_t> pixels;
        for (int y = 0; y < SIZE; ++y) {
            for (int x = 0; x < SIZE; ++x) {
                pixels.push_back(target.Pixel(x, y));
            }
        }
        return pixels;
    }

    // The dissolve as a graphics device draws it: the grid of shaded triangles, the rim added.
    std::vector<std::uint32_t> Grid(float fade) {
        target.Clear(0x20, 0x40, 0x60);
        const QuadMapping mapping({Vector2{0, SIZE}, {SIZE, SIZE}, {SIZE, 0}, {0, 0}},
                                  picture.rect);
        const int cells = DissolveEffect::Cells(float(SIZE));
        const auto noiseAt = [&](float u, float v) {
            return noise->Sample(SpritePixels::Channel::Red, u, v);
        };
        Mesh mesh;
        ShadedGrid::Build(mesh, mapping, cells, cells, [&](float u, float v) {
            Color glow = RIM;
            glow.a = DissolveEffect::Rim(noiseAt(u, v), fade);
            return glow;
        });
        painter.Draw(mesh, picture, SDL_BLENDMODE_ADD);
        ShadedGrid::Build(mesh, mapping, cells, cells, [&](float u, float v) {
            return Color{1, 1, 1, DissolveEffect::Shown(noiseAt(u, v), fade)};
        });
        painter.Draw(mesh, picture);
        return Pixels();
    }

    std::vector<std::uint32_t> Soft(float fade, const SDL_Rect& visible = {0, 0, SIZE, SIZE}) {
        target.Clear(0x20, 0x40, 0x60);
        const std::optional<FrameTarget::Pixels> frame = painter.Frame();
        EXPECT_TRUE(frame);
        EXPECT_TRUE(frame &&
                    soft.Draw(target.Renderer(), *frame, visible, picture.texture, {0, 0, 16, 16},
                              {0, 0, SIZE, SIZE}, {255, 255, 255, 255}, *noise, fade, RIM));
        return Pixels();
    }

    testsupport::SoftwareTarget target;
    Painter painter;
    AtlasTextures::Lookup picture;
    const SpritePixels* noise = nullptr;
    SoftDissolve soft;
};

// Worked out pixel by pixel the noise is sampled at every pixel rather than at the grid's
// corners: the two agree within a quarter of the range but for a few pixels along the soft
// edge of the cut.
TEST_P(SoftDissolveTest, LooksLikeTheGridAGraphicsDeviceDraws) {
    const float fade = GetParam();
    const std::vector<std::uint32_t> grid = Grid(fade), drawn = Soft(fade);
    int far = 0;
    for (std::size_t i = 0; i < grid.size(); ++i) {
        for (int shift = 0; shift < 24; shift += 8) {
            if (std::abs(int(grid[i] >> shift & 0xFF) - int(drawn[i] >> shift & 0xFF)) > 64) {
                ++far;
                break;
            }
        }
    }
    EXPECT_LE(far, SIZE * SIZE / 50) << fade;

    // Drawn again at the same fade from what was prepared, it is the same.
    EXPECT_EQ(Soft(fade), drawn);
}

// Cut to a clip rectangle, it is the same inside it and leaves the rest as it was.
TEST_P(SoftDissolveTest, DrawsOnlyWhereItIsVisible) {
    const float fade = GetParam();
    const std::vector<std::uint32_t> whole = Soft(fade);
    const SDL_Rect visible{9, 20, 30, 17};
    const std::vector<std::uint32_t> cut = Soft(fade, visible);
    for (int y = 0; y < SIZE; ++y) {
        for (int x = 0; x < SIZE; ++x) {
            const SDL_Point point{x, y};
            const std::size_t i = std::size_t(y * SIZE + x);
            ASSERT_EQ(cut[i], SDL_PointInRect(&point, &visible) ? whole[i] : 0x204060u)
                << x << "," << y;
        }
    }
}

// The sprite's own pixels, when given, stand for what SDL would read back from the texture: the
// same pixels draw the same frame; pixels of another size, or a tinted picture, are read back
// from the texture instead.
TEST_P(SoftDissolveTest, TakesTheSpritesOwnPixelsWhereTheyServe) {
    const float fade = GetParam();
    const std::vector<std::uint32_t> read = Soft(fade);
    target.LoadPixels("Picture");
    const SpritePixels* own = target.Textures().Pixels(target.Atlas().Get("Picture"));
    ASSERT_NE(own, nullptr);
    const auto drawn = [&](const SpritePixels& pixels, SDL_Color tint) {
        SoftDissolve fresh;
        target.Clear(0x20, 0x40, 0x60);
        const std::optional<FrameTarget::Pixels> frame = painter.Frame();
        EXPECT_TRUE(frame && fresh.Draw(target.Renderer(), *frame, {0, 0, SIZE, SIZE},
                                        picture.texture, {0, 0, 16, 16}, {0, 0, SIZE, SIZE}, tint,
                                        *noise, fade, RIM, &pixels));
        return Pixels();
    };
    EXPECT_EQ(drawn(*own, {255, 255, 255, 255}), read);
    const SpritePixels green(16, 16, std::vector<std::uint32_t>(16 * 16, 0xFF00FF00u));
    const SpritePixels small(8, 8, std::vector<std::uint32_t>(8 * 8, 0xFF00FF00u));
    EXPECT_NE(drawn(green, {255, 255, 255, 255}), read);
    EXPECT_EQ(drawn(small, {255, 255, 255, 255}), read);
    const SDL_Color tint{255, 128, 255, 255};
    EXPECT_EQ(drawn(green, tint), drawn(*own, tint));
}

INSTANTIATE_TEST_SUITE_P(Fades, SoftDissolveTest, testing::Values(0.2f, 0.5f, 0.8f));

} // namespace
} // namespace platform
