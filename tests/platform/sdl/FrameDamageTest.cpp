/*
 * Checks that a frame redrawn only where it changed has the same pixels as one drawn from scratch.
 * The sequence tests draw the same items on two software screens, `parts` and `whole`, and compare
 * them; there only `whole` is invalidated before each frame, so `parts` builds on what it drew
 * last. The rules tests draw nothing and ask FrameDamage directly: Take compares a frame with the
 * one handed to it before and returns rectangles, or no value for a whole redraw, while Gathered
 * joins rectangles. Since Take remembers, the order of its calls decides the answers.
 */
#include "platform/sdl/FrameDamage.h"

#include "SoftwareTarget.h"
#include "platform/Engine.h"
#include "platform/sdl/SdlRenderer.h"

#include <functional>
#include <gtest/gtest.h>

namespace platform {
namespace {

using Corners = std::array<Vector2, 4>;

// An opaque picture, a translucent one, and one opaque on its left half only.
std::uint32_t Page(int x, int y) {
    // The limits 16 and 32 must match the sprite rectangles in SPRITES. Multiplying by 15 keeps a
    // 16-pixel gradient within one byte, as 15 * 15 is 225.
    if (x < 16) {
        return 0xFF000000u | std::uint32_t(x * 15) << 16 | std::uint32_t(y * 15) << 8 | 0x40;
    }
    if (x < 32) {
        return 0x80000000u | std::uint32_t((x - 16) * 15) << 8 | 0xC0;
    }
    return x < 40 ? 0xFFFFFFFFu : 0x00FFFFFFu;
}

// Only Solid is marked opaque. Half has opaque pixels too, but its right half is fully
// transparent, so what lies beneath it has to be drawn as well.
const char* SPRITES = R"([
    {"name": "Solid", "page": 0, "rect": {"x": 0, "y": 0, "w": 16, "h": 16},
     "pivot": {"x": 0.5, "y": 0.5}, "pixelsPerUnit": 100, "opaque": true},
    {"name": "Glass", "page": 0, "rect": {"x": 16, "y": 0, "w": 16, "h": 16},
     "pivot": {"x": 0.5, "y": 0.5}, "pixelsPerUnit": 100},
    {"name": "Half", "page": 0, "rect": {"x": 32, "y": 0, "w": 16, "h": 16},
     "pivot": {"x": 0.5, "y": 0.5}, "pixelsPerUnit": 100}])";

// Each text gets a picture of its own: as wide as its letters at the font size, as tall as
// that size, striped by their codes and half transparent, so a label that changes its text or
// the size it is rasterised at changes its pixels.
class StripedText : public TextRasterizer {
public:
    explicit StripedText(SDL_Renderer* renderer) : renderer_(renderer) {}
    Picture Render(const std::string& text, const TextStyle& style) override {
        Picture picture;
        // Two letters at 14 pixels give a picture 14 wide and 14 tall.
        picture.width = std::max(1, style.pixels / 2) * int(text.size());
        picture.height = style.pixels;
        picture.pixels = style.pixels;
        picture.texture.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                                SDL_TEXTUREACCESS_STATIC, picture.width,
                                                picture.height));
        std::vector<std::uint32_t> pixels(std::size_t(picture.width * picture.height));
        for (std::size_t i = 0; i < pixels.size(); ++i) {
            // The width is a multiple of the text's length, so every row starts at the first
            // letter and the stripes run straight down. For '4', code 52, red is 52 and green is
            // 364 & 0xFF, which is 108.
            const auto code = std::uint32_t(std::uint8_t(text[i % text.size()]));
            pixels[i] = 0x90000000u | code << 16 | (code * 7 & 0xFF) << 8 | style.rgb >> 16;
        }
        SDL_UpdateTexture(picture.texture.get(), nullptr, pixels.data(), picture.width * 4);
        SDL_SetTextureBlendMode(picture.texture.get(), SDL_BLENDMODE_BLEND);
        // Kept in memory too, as the software renderer's labels are.
        picture.prepared =
            PreparedCopy(pixels.data(), picture.width, picture.width, picture.height, true);
        return picture;
    }

private:
    SDL_Renderer* renderer_;
};

// The corners start at the y + h side and go round to (x, y): Box(10, 10, 20, 20) gives (10, 30),
// (30, 30), (30, 10), (10, 10).
Corners Box(float x, float y, float w, float h) {
    return {Vector2{x, y + h}, {x + w, y + h}, {x + w, y}, {x, y}};
}

// One target and the renderer drawing into it.
struct Screen {
    // Members are built in the order they are declared, whatever this list says: `striped` needs
    // the target's renderer, `text` needs `striped`, and `renderer` needs them all. Reordering the
    // declarations would hand out objects that do not exist yet.
    Screen() : target(96, 80, 48, 16, &Page, SPRITES), text(striped) {}
    testsupport::SoftwareTarget target;
    StripedText striped{target.Renderer()};
    TextCache text;
    SdlRenderer renderer{target.Renderer(), target.Textures(), text, target.Surface()};
};

// The items of one frame, from the frame's number.
using Frame = std::vector<DrawItem>;

class FrameDamageTest : public testing::Test {
public:
    // The sprite is looked up in the atlas of `parts`, yet the item is drawn on `whole` as well.
    // Both screens are built from the same page and sprite list.
    DrawItem Sprite(const char* name, const Corners& corners, Color color = Color::White()) {
        DrawItem item;
        item.kind = DrawItem::Kind::Sprite;
        item.sprite = parts.target.Atlas().Get(name);
        item.corners = corners;
        item.color = color;
        return item;
    }
    static DrawItem Plain(const Corners& corners, Color color) {
        DrawItem item;
        item.corners = corners;
        item.color = color;
        return item;
    }
    static DrawItem Label(const std::string& text, const Corners& corners, float pixels = 7.0f) {
        DrawItem item;
        item.kind = DrawItem::Kind::Text;
        item.text = text;
        item.fontPixels = pixels;
        item.color = Color::White();
        item.corners = corners;
        return item;
    }
    // The first pixel that differs between the two targets, as "x,y: a vs b", or nothing.
    std::string Difference() {
        // SDL may hold drawing commands back in a batch, so both renderers are flushed before the
        // pixels are read. The loop limits repeat the 96 by 80 size given in Screen.
        SDL_RenderFlush(parts.target.Renderer());
        SDL_RenderFlush(whole.target.Renderer());
        for (int y = 0; y < 80; ++y) {
            for (int x = 0; x < 96; ++x) {
                if (parts.target.Pixel(x, y) != whole.target.Pixel(x, y)) {
                    return std::to_string(x) + "," + std::to_string(y) + ": " +
                           std::to_string(parts.target.Pixel(x, y)) + " vs " +
                           std::to_string(whole.target.Pixel(x, y));
                }
            }
        }
        return "";
    }

    // What the labels that keep their sizing from frame to frame belong to.
    Engine engine;
    // Built after `engine`, which it refers to, and before `labelObject`, which it creates.
    Scene scene{engine, "Labels"};
    GameObject& labelObject = scene.CreateInterfaceObject("Label");
    // Drawn in parts where it can be.
    Screen parts;
    // Drawn whole on every frame.
    Screen whole;
};

struct Sequence {
    const char* name;
    // The items of frame `n` of 12, with the fixture to make them.
    std::function<Frame(FrameDamageTest& test, int n)> frame;
};

// Adds the parameter to the fixture, so that a sequence can build its items with the fixture's
// helpers through the reference it is given.
class FrameDamageSequenceTest : public FrameDamageTest,
                                public testing::WithParamInterface<Sequence> {};

// Frames drawn over the last one where they changed are those drawn whole, on every frame.
TEST_P(FrameDamageSequenceTest, FramesDrawnInPartsMatchFramesDrawnWhole) {
    for (int n = 0; n < 12; ++n) {
        // The items are made once and drawn on both screens. Making them separately for each could
        // let a sequence that changes shared state, such as the material, show the two screens
        // different frames.
        const Frame items = GetParam().frame(*this, n);
        parts.renderer.Draw(items);
        whole.renderer.Invalidate();
        whole.renderer.Draw(items);
        // Stops at the first frame that differs, because later frames of `parts` are drawn over
        // the wrong pixels and would only repeat the failure.
        ASSERT_EQ(Difference(), "") << "frame " << n;
    }
}

// A backdrop that does not cover the window (so the background shows), a translucent panel
// and an opaque picture scaled, under what each case moves.
Frame Backdrop(FrameDamageTest& t, Frame more) {
    // Rows 0 to 9 and 50 to 79 stay uncovered. The panel sits at fractions of a pixel, so its
    // edges do not fall on whole pixels, and the label goes in last so that something unchanged
    // lies above the moving items.
    Frame items{t.Sprite("Solid", Box(0, 10, 96, 40)),
                t.Sprite("Glass", Box(5.5f, 20.25f, 40, 30), {1.0f, 0.8f, 0.6f, 0.7f})};
    items.insert(items.end(), more.begin(), more.end());
    items.push_back(FrameDamageTest::Label("99", Box(70, 60, 20, 10)));
    return items;
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, FrameDamageSequenceTest,
    testing::Values(
        Sequence{"moving",
                 [](FrameDamageTest& fx, int n) {
                     // The two pictures move towards each other and overlap from frame 9: Half
                     // then spans 29.7 to 46.7 across and 15.3 to 30.3 down, while Glass starts at
                     // (37.5, 30).
                     return Backdrop(fx, {fx.Sprite("Half", Box(3.3f * n, 1.7f * n, 17, 15)),
                                          fx.Sprite("Glass", Box(60 - 2.5f * n, 30, 16, 16))});
                 }},
        Sequence{"appearing and disappearing",
                 [](FrameDamageTest& fx, int n) {
                     Frame more;
                     for (int k = 0; k < 6; ++k) {
                         // Two of the six are missing in each frame: 0 and 3 in frame 0, then 2
                         // and 5 in frame 1. The number of items stays the same while their places
                         // in the list shift, so items cannot be matched by count alone.
                         if ((n + k) % 3 != 0) {
                             more.push_back(fx.Sprite(k % 2 ? "Glass" : "Half",
                                                      Box(10.0f * k, 8.0f * k, 20, 20)));
                         }
                     }
                     return Backdrop(fx, more);
                 }},
        Sequence{"recoloured and faded",
                 [](FrameDamageTest& fx, int n) {
                     // Runs through 0, 0.25, 0.5 and 0.75 and then drops back to 0, where the
                     // plain box is fully transparent and must leave nothing of the frame before.
                     const float f = float(n % 4) / 4.0f;
                     return Backdrop(
                         fx, {fx.Sprite("Solid", Box(20, 30, 16, 16), {1, f, 1, 1}),
                              FrameDamageTest::Plain(Box(40, 5, 30, 60), {0.1f, 0.2f, 0.9f, f})});
                 }},
        Sequence{"reordered",
                 [](FrameDamageTest& fx, int n) {
                     // The boxes share the area from (30, 25) to (50, 50). Neither item changes
                     // itself, so the order is the only thing that tells one frame from the next.
                     DrawItem a = fx.Sprite("Glass", Box(20, 20, 30, 30), {1, 0.5f, 0.5f, 0.8f});
                     DrawItem b = fx.Sprite("Half", Box(30, 25, 30, 30));
                     return n % 3 == 0 ? Backdrop(fx, {b, a}) : Backdrop(fx, {a, b});
                 }},
        Sequence{"a label changing its text and size",
                 [](FrameDamageTest&, int n) {
                     // The text grows from "1" to "2048" inside a box that stays the same, while
                     // the second label changes its box on every frame and its font size in a
                     // cycle of 7, 8 and 9.
                     const std::string text = std::to_string(1 << n);
                     return Frame{
                         FrameDamageTest::Label(text, Box(10, 10, 50, 10)),
                         FrameDamageTest::Label("x", Box(10, 40, 20, 10 + n), 7.0f + float(n % 3))};
                 }},
        Sequence{"a label that stops growing and is rasterised anew at its size",
                 [](FrameDamageTest& fx, int n) {
                     // The size goes 7, 7.5, 8, 8.5, 9 and stays at 9 from frame 4 on. After that
                     // the item is the same each time, so a new rasterised size has to be noticed
                     // apart from the item.
                     DrawItem label = FrameDamageTest::Label("42", Box(10, 10, 40, 20),
                                                             7.0f + 0.5f * float(std::min(n, 4)));
                     label.object = &fx.labelObject;
                     return Backdrop(fx, {label});
                 }},
        Sequence{"clipped and filled",
                 [](FrameDamageTest& fx, int n) {
                     DrawItem clipped = fx.Sprite("Glass", Box(5, 5, 60, 60));
                     // The clip slides one pixel a frame over corners that stay put, and the fill
                     // goes from 0 in frame 0 to 1 in frame 11. In both cases the visible part
                     // changes although the box does not.
                     clipped.clip = Rect{10.0f + n, 12.0f, 30.0f, 20.0f};
                     DrawItem filled = fx.Sprite("Solid", Box(50, 40, 40, 20));
                     filled.fillMethod = Image::FillMethod::Horizontal;
                     filled.fillAmount = float(n) / 11.0f;
                     return Backdrop(fx, {clipped, filled});
                 }},
        Sequence{"a material changed in place",
                 [](FrameDamageTest& fx, int n) {
                     // Static, so every frame carries the same material object. An item kept from
                     // the last frame points to it too and sees the new _Fade, so comparing the
                     // pointers or reading through them both would find no change.
                     static const auto material = std::make_shared<Material>("dissolve");
                     material->SetTexture("_NoiseTex", fx.parts.target.Atlas().Get("Glass"));
                     material->SetFloat("_Fade", float(n % 5) / 4.0f);
                     DrawItem dissolving = fx.Sprite("Solid", Box(30, 30, 32, 32));
                     dissolving.material = material;
                     return Backdrop(fx, {dissolving});
                 }}),
    [](const auto& sequence) {
        // GoogleTest accepts only letters, digits and underscores in a parameter's name, so a
        // sequence's name may hold no punctuation and must be unique once its spaces are replaced.
        std::string name = sequence.param.name;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

// Pixels the change does not reach are not drawn again: a mark made on the target between
// frames outside it stays, and one inside the changed part is drawn over.
TEST_F(FrameDamageTest, OnlyThePartThatChangedIsDrawnAgain) {
    const auto frame = [&](float x) {
        return Frame{Sprite("Solid", Box(0, 0, 96, 80)), Sprite("Half", Box(x, 10, 16, 16))};
    };
    // A few frames first, for the scaled copies to be prepared.
    for (int n = 0; n < 4; ++n) {
        parts.renderer.Draw(frame(10));
    }
    SDL_RenderFlush(parts.target.Renderer());
    const std::uint32_t far = parts.target.Pixel(80, 70);
    // Draws straight on the target, without the SdlRenderer knowing, so the mark lasts until
    // something is drawn over it.
    const auto mark = [&](int x, int y) {
        SDL_SetRenderDrawColor(parts.target.Renderer(), 1, 2, 3, 255);
        SDL_RenderDrawPoint(parts.target.Renderer(), x, y);
        SDL_RenderFlush(parts.target.Renderer());
    };
    // Half covers 10 to 26 across before the move and 12 to 28 after it, and 10 to 26 down. So
    // (80, 70) lies far outside the change and (14, 14) inside it.
    mark(80, 70);
    mark(14, 14);
    parts.renderer.Draw(frame(12));
    SDL_RenderFlush(parts.target.Renderer());
    EXPECT_EQ(parts.target.Pixel(80, 70), 0x010203u);
    EXPECT_NE(parts.target.Pixel(14, 14), 0x010203u);
    // If the pixel had been the mark's colour from the start, its survival above would prove
    // nothing.
    EXPECT_NE(far, 0x010203u);
    // After Invalidate the frame is drawn whole again.
    parts.renderer.Invalidate();
    // The items are the same as in the last frame, so only the call to Invalidate can make the
    // mark disappear.
    parts.renderer.Draw(frame(12));
    SDL_RenderFlush(parts.target.Renderer());
    EXPECT_EQ(parts.target.Pixel(80, 70), far);
}

using Rects = std::vector<std::array<int, 4>>;

// Turns the rectangles into arrays, which can be compared and sorted as SDL_Rect cannot, so that
// the tests do not depend on the order of the parts.
Rects Sorted(const std::vector<SDL_Rect>& rects) {
    Rects sorted;
    for (const SDL_Rect& rect : rects) {
        sorted.push_back({rect.x, rect.y, rect.w, rect.h});
    }
    std::sort(sorted.begin(), sorted.end());
    return sorted;
}

TEST(FrameDamageRulesTest, WhatIsDrawnWholeAndWhatInParts) {
    DrawItem item;
    item.corners = Box(10, 10, 20, 20);
    item.color = Color::White();
    const std::vector<DrawItem> items{item};
    // Covers 9900 of the 12000 pixels of the 120 by 100 window, enough for the frame to be drawn
    // whole.
    DrawItem big = item;
    big.corners = Box(0, 0, 110, 90);
    const auto Moved = [](DrawItem moved, float x, float y) {
        moved.corners = Box(x, y, 20, 20);
        return moved;
    };
    DrawItem shimmering = item;
    shimmering.material = std::make_shared<Material>("shimmer");
    DrawItem label = item;
    label.kind = DrawItem::Kind::Text;
    label.text = "12";
    // Gives each item its box in whole pixels, the rasterised label size and its corners. The
    // boxes here have whole coordinates, so the casts lose nothing.
    const auto Looks = [](const std::vector<DrawItem>& drawn, int labelPixels = 0) {
        std::vector<FrameDamage::Look> looks;
        for (const DrawItem& one : drawn) {
            const Rect bounds = one.Bounds();
            looks.push_back(
                {SDL_Rect{int(bounds.x), int(bounds.y), int(bounds.width), int(bounds.height)},
                 labelPixels, one.corners});
        }
        return looks;
    };
    struct Case {
        const char* name;
        SDL_Point window;
        std::vector<DrawItem> items;
        // The size its label is rasterised at.
        int labelPixels;
        // Drawn whole, or else the parts drawn again (none when nothing is).
        std::optional<Rects> parts;
    };
    // An empty list means that nothing is drawn again. Writing {} in the table instead would make
    // an optional without a value, which stands for a whole redraw.
    const Rects none;
    // Each row is compared with the row above it, so adding or moving one changes what the next
    // must expect. In "moved" the box goes from x 10 to x 14, and the part covers both places: 10
    // to 34, so 24 wide. In the next row the first item goes from (14, 10) to (0, 0), giving 34 by
    // 30, and the second is new, so its part is just its own box.
    const std::vector<Case> cases{
        {"first frame", {100, 100}, items, 0, std::nullopt},
        {"unchanged", {100, 100}, items, 0, none},
        {"another window size", {120, 100}, items, 0, std::nullopt},
        {"unchanged again", {120, 100}, items, 0, none},
        {"drawn from the clock", {120, 100}, {shimmering}, 0, Rects{{10, 10, 20, 20}}},
        {"still drawn from the clock", {120, 100}, {shimmering}, 0, Rects{{10, 10, 20, 20}}},
        {"a label", {120, 100}, {label}, 12, Rects{{10, 10, 20, 20}}},
        {"the label rasterised anew at its size", {120, 100}, {label}, 14, Rects{{10, 10, 20, 20}}},
        {"the label as it was", {120, 100}, {label}, 14, none},
        {"moved", {120, 100}, {Moved(item, 14, 10)}, 0, Rects{{10, 10, 24, 20}}},
        {"one moved over, one far apart: two parts",
         {120, 100},
         {Moved(item, 0, 0), Moved(item, 90, 70)},
         0,
         Rects{{0, 0, 34, 30}, {90, 70, 20, 20}}},
        {"both moved a little",
         {120, 100},
         {Moved(item, 1, 0), Moved(item, 91, 70)},
         0,
         Rects{{0, 0, 21, 20}, {90, 70, 21, 20}}},
        {"one grown over most of the window",
         {120, 100},
         {big, Moved(item, 91, 70)},
         0,
         std::nullopt},
    };
    FrameDamage damage;
    for (const Case& c : cases) {
        const auto parts = damage.Take(c.items, Looks(c.items, c.labelPixels), c.window);
        // Checked first and fatal, since the expected parts may only be read below when both have
        // a value.
        ASSERT_EQ(parts.has_value(), c.parts.has_value()) << c.name;
        if (parts) {
            EXPECT_EQ(Sorted(*parts), *c.parts) << c.name;
        }
    }
    damage.Invalidate();
    EXPECT_FALSE(damage.Take(items, Looks(items), {120, 100})) << "after Invalidate";
}

// Pixels an effect reads came in: the items drawn with a material are drawn again, once.
TEST(FrameDamageRulesTest, PixelsComingInChangeTheItemsWithAMaterial) {
    DrawItem plain;
    plain.corners = Box(10, 10, 20, 20);
    plain.color = Color::White();
    DrawItem dissolving = plain;
    dissolving.corners = Box(60, 60, 10, 10);
    dissolving.material = std::make_shared<Material>("dissolve");
    const std::vector<DrawItem> items{plain, dissolving};
    // The corners are left at zero, so the expected parts come from the rectangles.
    const std::vector<FrameDamage::Look> looks{{SDL_Rect{10, 10, 20, 20}, 0, {}},
                                               {SDL_Rect{60, 60, 10, 10}, 0, {}}};
    FrameDamage damage;
    ASSERT_FALSE(damage.Take(items, looks, {100, 100}));
    // A dissolve that has not changed causes no redraw by itself, unlike the shimmer above, which
    // is drawn again every frame.
    EXPECT_EQ(Sorted(*damage.Take(items, looks, {100, 100})), Rects{});
    damage.ChangeMaterials();
    EXPECT_EQ(Sorted(*damage.Take(items, looks, {100, 100})), (Rects{{60, 60, 10, 10}}));
    EXPECT_EQ(Sorted(*damage.Take(items, looks, {100, 100})), Rects{});
}

// Parts never overlap, cover what changed, join what lies close and stay few.
TEST(FrameDamageRulesTest, ChangesAreGatheredIntoFewPartsThatNeverOverlap) {
    struct Case {
        const char* name;
        std::vector<SDL_Rect> rects;
        // The parts, or none to check only that there are MAX_PARTS.
        std::optional<Rects> parts;
    };
    // Far apart every way: joining any two adds a lot.
    std::vector<SDL_Rect> scattered;
    // Joining two neighbours makes a box of 210 by 210, 44100 pixels, to cover 200. Only the limit
    // on the number of parts can force such a join.
    for (int k = 0; k < 10; ++k) {
        scattered.push_back({k * 200, k * 200, 10, 10});
    }
    // In "close" the join is 22000 pixels for 20000 covered, while in "apart" it would be 122500
    // for 12500. In "a join that meets a third" the bar and the first box make one 350 wide, which
    // then overlaps the box starting at 300, so joining has to go on until nothing overlaps.
    const std::vector<Case> cases{
        {"none", {}, Rects{}},
        {"empty ones", {{5, 5, 0, 9}, {1, 1, 3, 0}}, Rects{}},
        {"apart",
         {{0, 0, 100, 100}, {300, 300, 50, 50}},
         Rects{{0, 0, 100, 100}, {300, 300, 50, 50}}},
        {"overlapping", {{0, 0, 100, 100}, {90, 90, 50, 50}}, Rects{{0, 0, 140, 140}}},
        {"touching", {{0, 0, 100, 100}, {100, 0, 100, 100}}, Rects{{0, 0, 200, 100}}},
        {"close: the join adds little",
         {{0, 0, 100, 100}, {0, 120, 100, 100}},
         Rects{{0, 0, 100, 220}}},
        {"a join that meets a third",
         {{0, 0, 100, 100}, {300, 0, 100, 100}, {50, 50, 300, 20}},
         Rects{{0, 0, 400, 100}}},
        {"too many", scattered, std::nullopt},
    };
    for (const Case& c : cases) {
        const std::vector<SDL_Rect> parts = FrameDamage::Gathered(c.rects);
        if (c.parts) {
            EXPECT_EQ(Sorted(parts), *c.parts) << c.name;
        } else {
            EXPECT_EQ(parts.size(), FrameDamage::MAX_PARTS) << c.name;
        }
        // Compares each pair once. Parts that share only an edge do not count as intersecting.
        for (std::size_t i = 0; i < parts.size(); ++i) {
            for (std::size_t j = i + 1; j < parts.size(); ++j) {
                EXPECT_FALSE(SDL_HasIntersection(&parts[i], &parts[j])) << c.name;
            }
        }
        // Each rectangle must lie whole within a single part: its intersection with that part has
        // to be as large as itself. Empty ones are passed over, as they lead to no part.
        for (const SDL_Rect& rect : c.rects) {
            SDL_Rect inside{0, 0, 0, 0};
            EXPECT_TRUE(SDL_RectEmpty(&rect) ||
                        std::any_of(parts.begin(), parts.end(),
                                    [&](const SDL_Rect& part) {
                                        return SDL_IntersectRect(&rect, &part, &inside) &&
                                               inside.w == rect.w && inside.h == rect.h;
                                    }))
                << c.name;
        }
    }
}

} // namespace
} // namespace platform
