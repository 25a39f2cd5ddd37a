#include "platform/sdl/TextCache.h"

#include "platform/Engine.h"
#include "platform/Scene.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

// Counts the labels it is asked to render, and remembers the last.
class CountingRasterizer : public TextRasterizer {
public:
    Picture Render(const std::string& text, const TextStyle& style) override {
        ++renders;
        last = text;
        Picture picture;
        picture.width = int(text.size());
        picture.pixels = style.pixels;
        return picture;
    }
    int renders = 0;
    std::string last;
};

class TextCacheTest : public testing::Test {
protected:
    TextCacheTest() {
        engine.RegisterScene("S", [](Scene&) {});
        engine.LoadScene("S");
    }
    Text& NewLabel(const std::string& text) {
        Text& label = engine.CurrentScene()->CreateInterfaceObject("Label").AddComponent<Text>();
        label.SetText(text);
        return label;
    }

    Engine engine;
    CountingRasterizer rasterizer;
    TextCache cache{rasterizer};
    TextStyle style;
};

TEST_F(TextCacheTest, ALabelIsRenderedAgainOnlyWhenItsTextOrStyleChanges) {
    Text& label = NewLabel("Level 1");
    cache.Get(label, style);
    cache.Get(label, style);
    label.SetText("Level 1");
    EXPECT_EQ(cache.Get(label, style).width, 7);
    EXPECT_EQ(rasterizer.renders, 1);

    label.SetText("Level 10");
    EXPECT_EQ(cache.Get(label, style).width, 8);
    EXPECT_EQ(rasterizer.renders, 2);

    TextStyle bigger = style;
    bigger.pixels = 40;
    EXPECT_EQ(cache.Get(label, bigger).pixels, 40);
    TextStyle outlined = bigger;
    outlined.outline = true;
    cache.Get(label, outlined);
    cache.Get(label, outlined);
    EXPECT_EQ(rasterizer.renders, 4);
}

TEST_F(TextCacheTest, EachLabelHasItsOwnPicture) {
    Text& coins = NewLabel("Монеты: 5");
    Text& level = NewLabel("Level 3");
    cache.Get(coins, style);
    cache.Get(level, style);
    cache.Get(coins, style);
    EXPECT_EQ(rasterizer.renders, 2);
    EXPECT_EQ(cache.Size(), 2u);
}

TEST_F(TextCacheTest, PicturesOfDestroyedLabelsAreDropped) {
    Text& gone = NewLabel("bye");
    Text& kept = NewLabel("stay");
    cache.Get(gone, style);
    cache.Get(kept, style);
    engine.CurrentScene()->Destroy(gone.GetGameObject());
    engine.Step(1.0 / 60);
    cache.Sweep();
    EXPECT_EQ(cache.Size(), 1u);
    cache.Get(kept, style);
    EXPECT_EQ(rasterizer.renders, 2);
}

} // namespace
} // namespace platform
