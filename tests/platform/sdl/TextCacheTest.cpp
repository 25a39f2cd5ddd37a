#include "platform/sdl/TextCache.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace platform {
namespace {

// Counts the labels it is asked to render.
class CountingRasterizer : public TextRasterizer {
public:
    Picture Render(const std::string& text, const TextStyle& style) override {
        ++renders;
        styles.push_back(style);
        Picture picture;
        picture.width = int(text.size());
        picture.pixels = style.pixels;
        return picture;
    }
    void EndFrame() override { ++frames; }
    int renders = 0;
    int frames = 0;
    std::vector<TextStyle> styles;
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
    // Every frame's end is the rasterizer's too, so it can let go of its own leftovers.
    EXPECT_EQ(rasterizer.frames, 4 * TextCache::KEEP_FRAMES + 1);
}

// Every part of the style changes the picture, so two labels share one only when all match.
TEST_F(TextCacheTest, APictureIsSharedOnlyByTheSameTextInTheSameStyle) {
    struct Change {
        const char* name;
        std::string text;
        void (*restyle)(TextStyle&);
    };
    const std::vector<Change> changes{
        {"text", "Level 2", [](TextStyle&) {}},
        {"size", "Level 1", [](TextStyle& s) { s.pixels = 17; }},
        {"bold", "Level 1", [](TextStyle& s) { s.bold = true; }},
        {"alignment", "Level 1", [](TextStyle& s) { s.alignment = Text::Alignment::Left; }},
        {"box width", "Level 1", [](TextStyle& s) { s.boxWidth = 101; }},
        {"box height", "Level 1", [](TextStyle& s) { s.boxHeight = 41; }},
        {"best fit", "Level 1", [](TextStyle& s) { s.bestFit = true; }},
        {"outline", "Level 1", [](TextStyle& s) { s.outline = true; }},
        {"colour", "Level 1", [](TextStyle& s) { s.rgb = 0xFFFFFE; }},
    };
    style.boxWidth = 100;
    style.boxHeight = 40;
    for (const Change& change : changes) {
        CountingRasterizer counting;
        TextCache fresh{counting};
        fresh.Get("Level 1", style);
        TextStyle changed = style;
        change.restyle(changed);
        fresh.Get(change.text, changed);
        EXPECT_EQ(counting.renders, 2) << change.name;
        EXPECT_EQ(counting.styles.back(), changed) << change.name;
        // Both stay: drawing either again renders nothing.
        fresh.Get("Level 1", style);
        fresh.Get(change.text, changed);
        EXPECT_EQ(counting.renders, 2) << change.name;
    }
}

TEST_F(TextCacheTest, LabelsChangingEveryFrameKeepTheCacheBoundedAndTheDrawnPicturesKept) {
    // Eight new numbers a frame fill more than the bound within the keeping time.
    constexpr int PER_FRAME = 8;
    static_assert(TextCache::KEEP_FRAMES * PER_FRAME > std::int64_t(TextCache::MAX_PICTURES));
    int number = 0;
    for (std::int64_t frame = 0; frame < TextCache::KEEP_FRAMES; ++frame) {
        cache.Get("Coins", style);
        for (int i = 0; i < PER_FRAME; ++i) {
            cache.Get(std::to_string(number++), style);
        }
        cache.Sweep();
        ASSERT_LE(cache.Size(), TextCache::MAX_PICTURES) << frame;
    }
    EXPECT_EQ(cache.Size(), TextCache::MAX_PICTURES);
    // The room was made from the pictures drawn longest ago: the label drawn on every frame
    // and the latest numbers are still there, the first numbers are not.
    const int renders = rasterizer.renders;
    cache.Get("Coins", style);
    cache.Get(std::to_string(number - 1), style);
    EXPECT_EQ(rasterizer.renders, renders);
    cache.Get("0", style);
    EXPECT_EQ(rasterizer.renders, renders + 1);
}

} // namespace
} // namespace platform
