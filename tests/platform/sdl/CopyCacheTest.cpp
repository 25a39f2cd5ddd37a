#include "platform/sdl/CopyCache.h"

#include "SoftwareTarget.h"
#include "support/PixelDifference.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace platform {
namespace {

// The page: "Quad" has a red top left, green top right, blue bottom left and white bottom
// right; "Ramp" is a translucent grey ramp, clear at its left edge and opaque at its right.
std::uint32_t Page(int x, int y) {
    if (x < 16) {
        const bool right = x >= 8, bottom = y >= 8;
        return bottom ? (right ? 0xFFFFFFFFu : 0xFF0000FFu) : (right ? 0xFF00FF00u : 0xFFFF0000u);
    }
    const auto alpha = std::uint32_t((x - 16) * 255 / 15);
    return alpha << 24 | 0xC0C0C0u;
}

const char* SPRITES = R"([
    {"name": "Quad", "page": 0, "rect": {"x": 0, "y": 0, "w": 16, "h": 16},
     "pivot": {"x": 0.5, "y": 0.5}, "pixelsPerUnit": 100},
    {"name": "Ramp", "page": 0, "rect": {"x": 16, "y": 0, "w": 16, "h": 16},
     "pivot": {"x": 0.5, "y": 0.5}, "pixelsPerUnit": 100}])";

constexpr SDL_Rect QUAD{0, 0, 16, 16}, RAMP{16, 0, 16, 16};
constexpr SDL_Color WHITE{255, 255, 255, 255};
// The whole 64x64 frame.
constexpr SDL_Rect ALL{0, 0, 64, 64};

// One copy as the renderer asks for it, from the page or (texture 1) from another texture:
// onto `to`, or onto `turned` when that is set.
struct CopyArgs {
    int texture = 0;
    SDL_Rect from = QUAD;
    SDL_Rect to{10, 10, 40, 30};
    SDL_Color tint = WHITE;
    SDL_RendererFlip flip = SDL_FLIP_NONE;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    std::optional<std::array<Vector2, 4>> turned;
};

// The corners of `to` turned by `degrees` about its centre and moved by `offset`, on eighths of
// a pixel as the cache keeps them, so that the prepared copy is the quad itself.
std::array<Vector2, 4> Turned(float degrees, Vector2 offset = {}) {
    const SDL_Rect to = CopyArgs{}.to;
    const Vector2 centre{to.x + to.w / 2.0f, to.y + to.h / 2.0f};
    const float c = std::cos(degrees * 3.14159265f / 180.0f);
    const float s = std::sin(degrees * 3.14159265f / 180.0f);
    std::array<Vector2, 4> corners{Vector2{-20.0f, 15.0f}, Vector2{20.0f, 15.0f},
                                   Vector2{20.0f, -15.0f}, Vector2{-20.0f, -15.0f}};
    for (Vector2& corner : corners) {
        const Vector2 turned{corner.x * c - corner.y * s, corner.x * s + corner.y * c};
        corner = {std::round((centre.x + turned.x + offset.x) * 8.0f) / 8.0f,
                  std::round((centre.y + turned.y + offset.y) * 8.0f) / 8.0f};
    }
    return corners;
}

// Textures made while it lives are scaled smoothly, as the game's are.
struct LinearScaling {
    LinearScaling() { SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear"); }
    ~LinearScaling() { SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest"); }
};

class CopyCacheTest : public testing::Test {
protected:
    CopyCacheTest()
        : target(64, 64, 32, 16, &Page, SPRITES), frameTarget(target.Renderer(), target.Surface()),
          cache(target.Renderer(), frameTarget),
          other_(SDL_CreateTexture(target.Renderer(), SDL_PIXELFORMAT_ARGB8888,
                                   SDL_TEXTUREACCESS_STATIC, 32, 16)) {
        // The page's pixels upside down.
        std::vector<std::uint32_t> pixels;
        for (int y = 15; y >= 0; --y) {
            for (int x = 0; x < 32; ++x) {
                pixels.push_back(Page(x, y));
            }
        }
        SDL_UpdateTexture(other_.get(), nullptr, pixels.data(), 32 * 4);
        SDL_SetTextureBlendMode(other_.get(), SDL_BLENDMODE_BLEND);
    }

    SDL_Texture* Page0() { return target.Textures().Find(target.Atlas().Get("Quad")).texture; }

    // Draws one frame over a plain background: the copy through the cache or straight.
    std::vector<std::uint32_t> Frame(const CopyArgs& copy, bool cached) {
        return Frame(copy, cached, copy.texture == 0 ? Page0() : other_.get());
    }
    std::vector<std::uint32_t> Frame(const CopyArgs& copy, bool cached, SDL_Texture* texture) {
        target.Clear(0x20, 0x40, 0x60);
        const SDL_FRect source{copy.from.x / 32.0f, copy.from.y / 16.0f, copy.from.w / 32.0f,
                               copy.from.h / 16.0f};
        if (copy.turned && cached) {
            EXPECT_TRUE(cache.CopyQuad(texture, source, *copy.turned, copy.tint, ALL));
            cache.EndFrame();
        } else if (copy.turned) {
            EXPECT_TRUE(CopyCache::DirectQuad(target.Renderer(), texture, source, *copy.turned,
                                              copy.tint, SDL_BLENDMODE_BLEND));
        } else if (cached) {
            EXPECT_TRUE(
                cache.Copy(texture, copy.from, copy.to, copy.tint, copy.flip, copy.blend, ALL));
            cache.EndFrame();
        } else {
            EXPECT_TRUE(CopyCache::Direct(target.Renderer(), texture, copy.from, copy.to, copy.tint,
                                          copy.flip, copy.blend));
        }
        std::vector<std::uint32_t> pixels;
        for (int y = 0; y < 64; ++y) {
            for (int x = 0; x < 64; ++x) {
                pixels.push_back(target.Pixel(x, y));
            }
        }
        return pixels;
    }

    LinearScaling linear_;
    testsupport::SoftwareTarget target;
    FrameTarget frameTarget;
    CopyCache cache;
    SdlTexture other_;
};

struct Change {
    const char* name;
    CopyArgs before, after;
};

class CopyCacheChangeTest : public CopyCacheTest, public testing::WithParamInterface<Change> {};

// A copy drawn for a few frames is prepared; the same picture then asked for otherwise is drawn
// as asked (first straight, exactly as SDL draws it), never from the copy prepared before,
// and once prepared itself looks as SDL draws it but for rounding.
TEST_P(CopyCacheChangeTest, AChangedCopyIsNeverDrawnFromTheOneBefore) {
    const Change& change = GetParam();
    for (int frame = 0; frame < 3; ++frame) {
        Frame(change.before, true);
    }
    ASSERT_EQ(cache.Prepared(), 1u);
    const std::vector<std::uint32_t> expected = Frame(change.after, false);
    EXPECT_EQ(testsupport::PixelDifference(Frame(change.after, true), expected), 0);
    for (int frame = 0; frame < 2; ++frame) {
        EXPECT_LE(testsupport::PixelDifference(Frame(change.after, true), expected), 2) << frame;
    }
}

CopyArgs With(void (*change)(CopyArgs&)) {
    CopyArgs copy;
    change(copy);
    return copy;
}

INSTANTIATE_TEST_SUITE_P(
    Changes, CopyCacheChangeTest,
    testing::Values(Change{"size", {}, With([](CopyArgs& c) { c.to.w = 44; })},
                    Change{"height", {}, With([](CopyArgs& c) { c.to.h = 20; })},
                    Change{"tint", With([](CopyArgs& c) {
                               c.tint = {255, 128, 0, 255};
                           }),
                           With([](CopyArgs& c) {
                               c.tint = {0, 128, 255, 255};
                           })},
                    Change{"mirror", {}, With([](CopyArgs& c) { c.flip = SDL_FLIP_HORIZONTAL; })},
                    Change{
                        "upside_down", {}, With([](CopyArgs& c) { c.flip = SDL_FLIP_VERTICAL; })},
                    Change{"sprite", {}, With([](CopyArgs& c) { c.from = RAMP; })},
                    Change{"texture", {}, With([](CopyArgs& c) { c.texture = 1; })},
                    Change{"part", {}, With([](CopyArgs& c) {
                               c.from = {0, 0, 12, 16};
                           })},
                    // The same copy elsewhere is the one prepared, moved.
                    Change{"moved", {}, With([](CopyArgs& c) { c.to.x = 20; })},
                    Change{"unblended", With([](CopyArgs& c) {
                               c.tint = {200, 200, 200, 255};
                           }),
                           With([](CopyArgs& c) {
                               c.tint = {200, 200, 200, 255};
                               c.from = RAMP;
                               c.blend = SDL_BLENDMODE_NONE;
                           })},
                    Change{"turned", {}, With([](CopyArgs& c) { c.turned = Turned(30.0f); })},
                    // Prepared where a larger picture was prepared before, it is clear around.
                    Change{"turned_after_larger", With([](CopyArgs& c) {
                               c.to = {2, 2, 60, 60};
                           }),
                           With([](CopyArgs& c) { c.turned = Turned(30.0f); })},
                    Change{"turned_further", With([](CopyArgs& c) { c.turned = Turned(30.0f); }),
                           With([](CopyArgs& c) { c.turned = Turned(40.0f); })},
                    Change{"turned_tint", With([](CopyArgs& c) { c.turned = Turned(30.0f); }),
                           With([](CopyArgs& c) {
                               c.turned = Turned(30.0f);
                               c.tint = {255, 128, 0, 200};
                           })},
                    Change{"turned_sprite", With([](CopyArgs& c) { c.turned = Turned(30.0f); }),
                           With([](CopyArgs& c) {
                               c.turned = Turned(30.0f);
                               c.from = RAMP;
                           })},
                    // Moved by whole pixels, the turned quad is the one prepared; by a part of
                    // one, it is another.
                    Change{"turned_moved", With([](CopyArgs& c) { c.turned = Turned(30.0f); }),
                           With([](CopyArgs& c) {
                               c.turned = Turned(30.0f, {5.0f, 3.0f});
                           })},
                    Change{"turned_nudged", With([](CopyArgs& c) { c.turned = Turned(30.0f); }),
                           With([](CopyArgs& c) {
                               c.turned = Turned(30.0f, {0.5f, 0.25f});
                           })}),
    [](const auto& change) { return std::string(change.param.name); });

// On a window without alpha, an unblended prepared copy is drawn as SDL draws the copy.
TEST(CopyCacheWindowTest, AnUnblendedCopyPreparedForAWindowWithoutAlphaLooksTheSame) {
    LinearScaling linear;
    testsupport::SoftwareTarget target(64, 64, 32, 16, &Page, SPRITES, SDL_PIXELFORMAT_RGB888);
    const FrameTarget reached(target.Renderer(), target.Surface());
    CopyCache cache(target.Renderer(), reached);
    SDL_Texture* const page = target.Textures().Find(target.Atlas().Get("Quad")).texture;
    const SDL_Rect to{10, 10, 40, 30};
    const auto frame = [&](bool cached) {
        target.Clear(0x20, 0x40, 0x60);
        const SDL_Color tint{200, 220, 255, 255};
        if (cached) {
            EXPECT_TRUE(cache.Copy(page, QUAD, to, tint, SDL_FLIP_NONE, SDL_BLENDMODE_NONE, ALL));
            cache.EndFrame();
        } else {
            EXPECT_TRUE(CopyCache::Direct(target.Renderer(), page, QUAD, to, tint, SDL_FLIP_NONE,
                                          SDL_BLENDMODE_NONE));
        }
        std::vector<std::uint32_t> pixels;
        for (int y = 0; y < 64; ++y) {
            for (int x = 0; x < 64; ++x) {
                pixels.push_back(target.Pixel(x, y));
            }
        }
        return pixels;
    };
    const std::vector<std::uint32_t> expected = frame(false);
    for (int time = 0; time < 3; ++time) {
        EXPECT_LE(testsupport::PixelDifference(frame(true), expected), 2) << time;
    }
    EXPECT_EQ(cache.Prepared(), 1u);
}

// A picture fading in or out is drawn from one prepared copy, its alpha weighted as it is
// drawn, and looks as SDL draws the faded copy but for rounding.
TEST_F(CopyCacheTest, AFadingCopyTakesOnePreparedCopy) {
    for (const CopyArgs& args : {CopyArgs{}, With([](CopyArgs& c) {
                                     c.to = {10, 10, 16, 16};
                                 }),
                                 With([](CopyArgs& c) { c.turned = Turned(30.0f); })}) {
        cache.Clear();
        for (const Uint8 alpha : {Uint8(255), Uint8(255), Uint8(200), Uint8(120), Uint8(40)}) {
            CopyArgs faded = args;
            faded.tint.a = alpha;
            const std::vector<std::uint32_t> drawn = Frame(faded, true);
            if (faded.to.w == 16) {
                EXPECT_LE(testsupport::PixelDifference(drawn, Frame(faded, false)), 2) << alpha;
            }
        }
        EXPECT_EQ(cache.Prepared(), 1u);
    }
}

TEST_F(CopyCacheTest, APictureCopiedOnlyOnceOrAtItsOwnSizeIsNeverPrepared) {
    CopyArgs grows;
    for (int frame = 0; frame < 4; ++frame) {
        grows.to.w = 30 + frame;
        Frame(grows, true, Page0());
    }
    CopyArgs plain;
    plain.to = {10, 10, 16, 16};
    for (int frame = 0; frame < 3; ++frame) {
        Frame(plain, true, Page0());
    }
    EXPECT_EQ(cache.Prepared(), 0u);
}

TEST_F(CopyCacheTest, ASizeAskedForAgainSoonIsPreparedOneAskedForLongAgoIsNot) {
    // Pulsing through three sizes, as the enemy does under the taps.
    CopyArgs pulse;
    for (int frame = 0; frame < 6; ++frame) {
        pulse.to.w = 30 + 2 * (frame % 3);
        Frame(pulse, true, Page0());
    }
    EXPECT_EQ(cache.Prepared(), 3u);
    CopyArgs once;
    once.to.w = 50;
    Frame(once, true, Page0());
    for (int frame = 0; frame <= CopyCache::REMEMBER_FRAMES; ++frame) {
        cache.EndFrame();
    }
    Frame(once, true, Page0());
    EXPECT_EQ(cache.Prepared(), 3u);
}

// Asked for twice in every frame, the copies are prepared one a frame from the second frame
// on: a second ask in the same frame is not a second frame.
TEST_F(CopyCacheTest, OneCopyIsPreparedAFrameAtMost) {
    const SDL_Rect to{10, 10, 40, 30};
    for (int frame = 0; frame <= 3; ++frame) {
        for (const SDL_Rect& from : {QUAD, RAMP, SDL_Rect{0, 0, 12, 16}}) {
            for (int time = 0; time < 2; ++time) {
                ASSERT_TRUE(
                    cache.Copy(Page0(), from, to, WHITE, SDL_FLIP_NONE, SDL_BLENDMODE_BLEND, ALL));
            }
        }
        EXPECT_EQ(cache.Prepared(), std::size_t(frame)) << frame;
        cache.EndFrame();
    }
}

// Drawn from again after it was prepared, it is kept the longer while.
TEST_F(CopyCacheTest, APreparedCopyUnusedForAWhileIsDroppedAndClearDropsAll) {
    for (int frame = 0; frame < 3; ++frame) {
        Frame({}, true, Page0());
    }
    ASSERT_EQ(cache.Prepared(), 1u);
    for (int frame = 0; frame <= CopyCache::LONG_KEEP_FRAMES; ++frame) {
        cache.EndFrame();
    }
    EXPECT_EQ(cache.Prepared(), 0u);

    for (int frame = 0; frame < 3; ++frame) {
        Frame({}, true, Page0());
    }
    ASSERT_EQ(cache.Prepared(), 1u);
    cache.Clear();
    EXPECT_EQ(cache.Prepared(), 0u);
}

// The sizes the enemy pulses through stay prepared for the next enemy of the same picture.
TEST_F(CopyCacheTest, ACopyDrawnFromAgainIsKeptLongerUnused) {
    CopyArgs often, seldom;
    seldom.to.w = 44;
    // Asked for, prepared, then drawn from in REUSED_FRAMES more frames.
    for (int frame = 0; frame < CopyCache::REUSED_FRAMES + 2; ++frame) {
        Frame(often, true, Page0());
        if (frame < 2) {
            Frame(seldom, true, Page0());
        }
    }
    ASSERT_EQ(cache.Prepared(), 2u);
    for (int frame = 0; frame <= CopyCache::KEEP_FRAMES; ++frame) {
        cache.EndFrame();
    }
    EXPECT_EQ(cache.Prepared(), 1u);
    for (int frame = CopyCache::KEEP_FRAMES; frame <= CopyCache::LONG_KEEP_FRAMES; ++frame) {
        cache.EndFrame();
    }
    EXPECT_EQ(cache.Prepared(), 0u);
}

// Past the most pixels held, the copy drawn longest ago makes room for a new one: drawn again,
// it comes straight from its texture (whose pixels changed meanwhile), while the copy drawn
// since is still the one prepared from the old pixels.
TEST_F(CopyCacheTest, PastTheMostPixelsTheCopyDrawnLongestAgoMakesRoom) {
    const auto big = [](int width) {
        CopyArgs copy;
        copy.to = {0, 0, width, 1500};
        copy.blend = SDL_BLENDMODE_NONE;
        return copy;
    };
    // Each a third of what may be held, and more: no three fit.
    const int width = int(CopyCache::MAX_PIXELS / 3 / 1500) + 1;
    const CopyArgs first = big(width), second = big(width + 1), third = big(width + 2);
    for (const CopyArgs& copy : {first, second}) {
        Frame(copy, true, Page0());
        Frame(copy, true, Page0());
    }
    ASSERT_EQ(cache.Prepared(), 2u);
    const std::vector<std::uint32_t> yellow(16 * 16, 0xFFFFFF00u);
    const SDL_Rect quad = QUAD;
    ASSERT_EQ(SDL_UpdateTexture(Page0(), &quad, yellow.data(), 16 * 4), 0);
    Frame(third, true, Page0());
    Frame(third, true, Page0());
    EXPECT_EQ(cache.Prepared(), 2u);
    Frame(first, true, Page0());
    EXPECT_EQ(target.Pixel(5, 5), 0xFFFF00u);
    Frame(second, true, Page0());
    EXPECT_EQ(target.Pixel(5, 5), 0xFF0000u);
}

TEST_F(CopyCacheTest, AfterClearTheCopyFollowsTheTexturesNewPixels) {
    // The renderer clears the cache when the atlas replaces a page, whose new texture may
    // well be made at the old one's address: here the same texture gets new pixels.
    for (int frame = 0; frame < 3; ++frame) {
        Frame({}, true, Page0());
    }
    const std::vector<std::uint32_t> yellow(16 * 16, 0xFFFFFF00u);
    const SDL_Rect quad = QUAD;
    ASSERT_EQ(SDL_UpdateTexture(Page0(), &quad, yellow.data(), 16 * 4), 0);
    cache.Clear();
    EXPECT_EQ(testsupport::PixelDifference(Frame({}, true, Page0()), Frame({}, false, Page0())), 0);
    EXPECT_EQ(target.Pixel(20, 20), 0xFFFF00u);
}

} // namespace
} // namespace platform
