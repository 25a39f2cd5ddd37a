#include "platform/sdl/TextCache.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

// Counts the labels it is asked to render.
class CountingRasterizer : public TextRasterizer {
public:
    Picture Render(const std::string& text, const TextStyle& style) override {
        ++renders;
        Picture picture;
        picture.width = int(text.size());
        picture.pixels = style.pixels;
        return picture;
    }
    int renders = 0;
};

class TextCacheTest : public testing::Test {
protected:
    void Frames(std::int64_t count) {
        for (std::int64_t i = 0; i < count; ++i) {
            cache.Sweep();
        }
    }

    CountingRasterizer rasterizer;
    TextCache cache{rasterizer};
    TextStyle style;
};

TEST_F(TextCacheTest, ATextIsRenderedOncePerStyleHoweverManyLabelsShowIt) {
    EXPECT_EQ(cache.Get("Level 1", style).width, 7);
    cache.Get("Level 1", style);
    EXPECT_EQ(cache.Get("Монеты: 5", style).width, 15);
    EXPECT_EQ(rasterizer.renders, 2);

    TextStyle bigger = style;
    bigger.pixels = 40;
    EXPECT_EQ(cache.Get("Level 1", bigger).pixels, 40);
    TextStyle outlined = bigger;
    outlined.outline = true;
    cache.Get("Level 1", outlined);
    cache.Get("Level 1", outlined);
    EXPECT_EQ(rasterizer.renders, 4);
    EXPECT_EQ(cache.Size(), 4u);
}

TEST_F(TextCacheTest, APictureStaysWhileItIsDrawnAndGoesOnceItIsNotForAWhile) {
    cache.Get("12", style);
    cache.Get("13", style);
    for (std::int64_t frame = 0; frame < TextCache::KEEP_FRAMES * 2; ++frame) {
        cache.Get("12", style);
        cache.Sweep();
    }
    EXPECT_EQ(cache.Size(), 1u);
    // A counter that comes back to a text it showed a moment ago finds its picture.
    cache.Get("13", style);
    Frames(TextCache::KEEP_FRAMES);
    cache.Get("13", style);
    EXPECT_EQ(rasterizer.renders, 3);
    Frames(TextCache::KEEP_FRAMES + 1);
    EXPECT_EQ(cache.Size(), 0u);
}

} // namespace
} // namespace platform
