#include "platform/sdl/SdlRenderer.h"

#include "SoftwareTarget.h"
#include "platform/Canvas.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

using Corners = std::array<Vector2, 4>;

constexpr std::uint32_t RED = 0xFF0000, GREEN = 0x00FF00, BLUE = 0x0000FF, WHITE = 0xFFFFFF;
constexpr std::uint32_t BACK = 0x202020;

// The page: "Quad" has a red top left, green top right, blue bottom left and white bottom
// right, and is opaque; "Ramp" is a grey ramp from black at its left edge to white at its
// right; "Half" is opaque on its left half only.
std::uint32_t Page(int x, int y) {
    if (x >= 32) {
        return x < 40 ? 0xFFFFFFFFu : 0x00FFFFFFu;
    }
    if (x < 16) {
        const bool right = x >= 8, bottom = y >= 8;
        return 0xFF000000u | (bottom ? (right ? WHITE : BLUE) : (right ? GREEN : RED));
    }
    const std::uint32_t grey = std::uint32_t((x - 16) * 255 / 15);
    return 0xFF000000u | grey << 16 | grey << 8 | grey;
}

const char* SPRITES = R"([
    {"name": "Quad", "page": 0, "rect": {"x": 0, "y": 0, "w": 16, "h": 16},
     "pivot": {"x": 0.5, "y": 0.5}, "pixelsPerUnit": 100, "opaque": true},
    {"name": "Ramp", "page": 0, "rect": {"x": 16, "y": 0, "w": 16, "h": 16},
     "pivot": {"x": 0.5, "y": 0.5}, "pixelsPerUnit": 100},
    {"name": "Half", "page": 0, "rect": {"x": 32, "y": 0, "w": 16, "h": 16},
     "pivot": {"x": 0.5, "y": 0.5}, "pixelsPerUnit": 100}])";

class NoText : public TextRasterizer {
public:
    Picture Render(const std::string&, const TextStyle&) override { return {}; }
};

// The square from (16, 16) to (48, 48) of the 64-pixel target, upright.
const Corners SQUARE{Vector2{16, 48}, {48, 48}, {48, 16}, {16, 16}};

class SdlRendererTest : public testing::Test {
protected:
    SdlRendererTest() : target(64, 64, 48, 16, &Page, SPRITES) {
        target.LoadPixels("Ramp");
        target.Clear(0x20, 0x20, 0x20);
    }

    DrawItem Sprite(const char* name, const Corners& corners = SQUARE) {
        DrawItem item;
        item.kind = DrawItem::Kind::Sprite;
        item.sprite = target.Atlas().Get(name);
        item.corners = corners;
        return item;
    }
    std::shared_ptr<Material> Dissolve(float fade) {
        auto material = std::make_shared<Material>("dissolve");
        material->SetTexture("_NoiseTex", target.Atlas().Get("Ramp"));
        material->SetFloat("_Fade", fade);
        return material;
    }
    void Draw(const DrawItem& item) { renderer.DrawOne(item); }
    std::uint32_t At(int x, int y) const { return target.Pixel(x, y); }

    testsupport::SoftwareTarget target;
    NoText noText;
    TextCache text{noText};
    SdlRenderer renderer{target.Renderer(), target.Textures(), text, target.Surface()};
};

struct Placement {
    const char* name;
    Corners corners;
    // The colours seen near the target's top left, top right, bottom left, bottom right.
    std::array<std::uint32_t, 4> seen;
};

class SdlRendererPlacementTest : public SdlRendererTest,
                                 public testing::WithParamInterface<Placement> {};

TEST_P(SdlRendererPlacementTest, TheSpriteLandsOnItsCornersTheRightWayRound) {
    Draw(Sprite("Quad", GetParam().corners));
    const std::array<std::uint32_t, 4> seen{At(20, 20), At(44, 20), At(20, 44), At(44, 44)};
    EXPECT_EQ(seen, GetParam().seen);
    EXPECT_EQ(At(8, 8), BACK);
}

INSTANTIATE_TEST_SUITE_P(
    Placements, SdlRendererPlacementTest,
    testing::Values(Placement{"upright", SQUARE, {RED, GREEN, BLUE, WHITE}},
                    Placement{"mirrored",
                              {Vector2{48, 48}, {16, 48}, {16, 16}, {48, 16}},
                              {GREEN, RED, WHITE, BLUE}},
                    // A quarter turn anticlockwise: the picture's top edge faces left.
                    Placement{"turned",
                              {Vector2{48, 48}, {48, 16}, {16, 16}, {16, 48}},
                              {GREEN, WHITE, RED, BLUE}}),
    [](const auto& placement) { return std::string(placement.param.name); });

TEST_F(SdlRendererTest, ColourTintsTheSpriteAndAnImageWithoutOneIsAPlainRectangle) {
    DrawItem tinted = Sprite("Quad");
    tinted.color = {1.0f, 0.5f, 0.0f, 1.0f};
    Draw(tinted);
    EXPECT_EQ(At(44, 44), 0xFF8000u);
    DrawItem plain;
    plain.corners = {Vector2{0, 10}, {10, 10}, {10, 0}, {0, 0}};
    plain.color = {0.0f, 0.0f, 1.0f, 1.0f};
    Draw(plain);
    EXPECT_EQ(At(5, 5), BLUE);
    EXPECT_EQ(At(12, 5), BACK);
}

TEST_F(SdlRendererTest, ClipRectanglesAndFillsCutThePicture) {
    DrawItem clipped = Sprite("Quad");
    clipped.clip = Rect{0, 0, 32, 64};
    Draw(clipped);
    EXPECT_EQ(At(20, 44), BLUE);
    EXPECT_EQ(At(44, 44), BACK);

    DrawItem filled = Sprite("Quad", {Vector2{16, 60}, {48, 60}, {48, 52}, {16, 52}});
    filled.fillMethod = Image::FillMethod::Horizontal;
    filled.fillAmount = 0.25f;
    Draw(filled);
    EXPECT_NE(At(18, 56), BACK);
    EXPECT_EQ(At(30, 56), BACK);
}

struct FillCase {
    const char* name;
    Image::FillMethod method;
    float amount;
    Corners corners;
    // The colours seen near the target's top left, top right, bottom left, bottom right.
    std::array<std::uint32_t, 4> seen;
};

class SdlRendererFillTest : public SdlRendererTest, public testing::WithParamInterface<FillCase> {};

// Straight fills of upright pictures are copies of the part shown; drawn again they come from
// the copy prepared for them, which shows the same part.
TEST_P(SdlRendererFillTest, AFillShowsThePartOfThePictureItsAmountReaches) {
    DrawItem item = Sprite("Quad", GetParam().corners);
    item.fillMethod = GetParam().method;
    item.fillAmount = GetParam().amount;
    for (int time = 0; time < 3; ++time) {
        target.Clear(0x20, 0x20, 0x20);
        Draw(item);
        const std::array<std::uint32_t, 4> seen{At(20, 20), At(44, 20), At(20, 44), At(44, 44)};
        EXPECT_EQ(seen, GetParam().seen) << time;
    }
}

const Corners MIRRORED{Vector2{48, 48}, {16, 48}, {16, 16}, {48, 16}};

INSTANTIATE_TEST_SUITE_P(
    Fills, SdlRendererFillTest,
    testing::Values(
        FillCase{"left_half", Image::FillMethod::Horizontal, 0.5f, SQUARE, {RED, BACK, BLUE, BACK}},
        FillCase{
            "bottom_half", Image::FillMethod::Vertical, 0.5f, SQUARE, {BACK, BACK, BLUE, WHITE}},
        FillCase{"bottom_quarter",
                 Image::FillMethod::Vertical,
                 0.25f,
                 SQUARE,
                 {BACK, BACK, BLUE, WHITE}},
        FillCase{"full", Image::FillMethod::Horizontal, 1.0f, SQUARE, {RED, GREEN, BLUE, WHITE}},
        FillCase{"empty", Image::FillMethod::Vertical, 0.0f, SQUARE, {BACK, BACK, BACK, BACK}},
        // Mirrored, the picture's left half lands on the right.
        FillCase{"mirrored_left_half",
                 Image::FillMethod::Horizontal,
                 0.5f,
                 MIRRORED,
                 {BACK, RED, BACK, BLUE}}),
    [](const auto& fill) { return std::string(fill.param.name); });

TEST_F(SdlRendererTest, ADissolvingSpriteShowsOnlyWhereItsNoiseIsBelowTheFade) {
    DrawItem whole = Sprite("Quad");
    whole.material = Dissolve(1.0f);
    Draw(whole);
    EXPECT_EQ(At(44, 44), WHITE);

    target.Clear(0x20, 0x20, 0x20);
    // Over the whole target, so the rim is a few pixels wide.
    DrawItem half = Sprite("Quad", {Vector2{0, 64}, {64, 64}, {64, 0}, {0, 0}});
    half.material = Dissolve(0.5f);
    Draw(half);
    // The ramp noise is 0.5 halfway across: the left part stays, the right part is gone but
    // for a glowing rim just past the cut.
    EXPECT_EQ(At(10, 10), RED);
    EXPECT_EQ(At(28, 50), BLUE);
    EXPECT_EQ(At(40, 10), BACK);
    EXPECT_EQ(At(50, 50), BACK);
    const std::uint32_t rim = At(34, 50);
    EXPECT_GT(rim >> 16, BACK >> 16) << std::hex << rim;

    target.Clear(0x20, 0x20, 0x20);
    DrawItem gone = Sprite("Quad");
    gone.material = Dissolve(0.0f);
    Draw(gone);
    EXPECT_EQ(At(20, 20), BACK);
}

TEST_F(SdlRendererTest, AMaskedIconIsDrawnPlainlyUntilItsPixelsAreInThenInsideItsMask) {
    DrawItem icon = Sprite("Quad");
    icon.material = std::make_shared<Material>("masked_icon");
    Draw(icon);
    EXPECT_EQ(At(16, 16), RED);
    target.Textures().WaitUntilLoaded();
    target.Clear(0x20, 0x20, 0x20);
    Draw(icon);
    // Without a mask, a rounded square: its corner pixel is all but transparent.
    EXPECT_LT(int(At(16, 16) >> 16), 0x30);
    EXPECT_EQ(At(20, 28), RED);
    EXPECT_EQ(At(44, 20), GREEN);
    EXPECT_EQ(At(47, 40), WHITE);
}

TEST_F(SdlRendererTest, AMaskedIconShowsOnlyWhereItsMaskIsOpaque) {
    auto material = std::make_shared<Material>("masked_icon");
    material->SetTexture("_MaskTexture", target.Atlas().Get("Half"));
    DrawItem icon = Sprite("Quad");
    icon.material = material;
    Draw(icon);
    target.Textures().WaitUntilLoaded();
    target.Clear(0x20, 0x20, 0x20);
    Draw(icon);
    EXPECT_EQ(At(16, 16), RED);
    EXPECT_EQ(At(20, 44), BLUE);
    EXPECT_EQ(At(44, 20), BACK);
    EXPECT_EQ(At(44, 44), BACK);
}

TEST_F(SdlRendererTest, TheShimmerBandBrightensThePictureWhereItPasses) {
    DrawItem item = Sprite("Quad");
    item.color = {0.5f, 0.5f, 0.5f, 1.0f};
    auto material = std::make_shared<Material>("shimmer");
    // Phase 2 puts the band's centre line through u + v / 2 = 0.75.
    material->SetFloat("dt", 2.0f);
    item.material = material;
    Draw(item);
    const int inBand = int(At(16 + int(0.6f * 32), 48 - int(0.3f * 32)) & 0xFF);
    const int outside = int(At(16 + int(0.95f * 32), 48 - int(0.05f * 32)) & 0xFF);
    EXPECT_NEAR(outside, 128, 2);
    EXPECT_GT(inBand, 180);
}

TEST_F(SdlRendererTest, TheHighlightHoleDimsAllButTheTarget) {
    // The overlay's centre is (32, 32) on screen, y up in its own units. Targets near the
    // middle and near a corner (a shop button, an icon in the list) dim everything else alike.
    struct Case {
        float x, y, r;
        int insideX, insideY;
        float reference;
    };
    for (const Case& c : {Case{10, 0, 16, 42, 32, 64}, Case{-24, -24, 8, 8, 56, 64},
                          Case{24, 26, 6, 56, 6, 64}, Case{-50, -32, 14, 7, 48, 128}}) {
        Engine engine;
        engine.GetScreen().Resize(64, 64);
        engine.RegisterScene("Tutorial", [&c](Scene& scene) {
            GameObject& canvas = scene.CreateInterfaceObject("Canvas");
            canvas.AddComponent<Canvas>().referenceResolution = {c.reference, c.reference};
            GameObject& overlay = scene.CreateInterfaceObject("Overlay", &canvas);
            overlay.GetRectTransform()->SetStretch();
            auto& image = overlay.AddComponent<Image>();
            image.color = {0, 0, 0, 1};
            image.material = std::make_shared<Material>("highlight_hole");
            image.material->SetFloat("x_fade", c.x);
            image.material->SetFloat("y_fade", c.y);
            image.material->SetFloat("r_fade", c.r);
        });
        engine.LoadScene("Tutorial");
        engine.Step(0.0);
        DrawList list;
        list.Build(*engine.CurrentScene());
        ASSERT_EQ(list.Items().size(), 1u);
        target.Clear(0x20, 0x20, 0x20);
        Draw(list.Items()[0]);
        EXPECT_EQ(At(c.insideX, c.insideY), BACK) << c.x << "," << c.y;
        for (const auto& [x, y] : {std::pair{1, 1}, std::pair{62, 1}, std::pair{1, 62},
                                   std::pair{62, 62}, std::pair{32, 32}}) {
            if (std::abs(x - c.insideX) + std::abs(y - c.insideY) > 2 * int(c.r)) {
                EXPECT_EQ(At(x, y), 0u)
                    << "target " << c.x << "," << c.y << " pixel " << x << "," << y;
            }
        }
    }
}

TEST_F(SdlRendererTest, APictureDrawnWithinAPixelOfItsSizeIsCopiedOneToOne) {
    // 16.6 pixels wide: scaled, one of the ramp's columns would be doubled.
    for (const float left : {20.2f, 20.6f}) {
        target.Clear(0x20, 0x20, 0x20);
        Draw(Sprite(
            "Ramp",
            {Vector2{left, 40.4f}, {left + 16.6f, 40.4f}, {left + 16.6f, 24.0f}, {left, 24.0f}}));
        const int x0 = int(std::lround(left));
        for (int x = 0; x < 16; ++x) {
            EXPECT_EQ(At(x0 + x, 30), Page(16 + x, 0) & 0xFFFFFFu) << left << " column " << x;
        }
        EXPECT_EQ(At(x0 + 16, 30), BACK) << left;
    }
}

TEST_F(SdlRendererTest, NothingUnderAnOpaquePictureCoveringTheWindowIsDrawn) {
    // Below, a picture the atlas lacks, which would be reported; above, the covering picture.
    for (const char* cover : {"Quad", "Half"}) {
        testsupport::LogCapture log;
        Engine engine;
        engine.GetScreen().Resize(64, 64);
        engine.RegisterScene("Covered", [&](Scene& scene) {
            GameObject& canvas = scene.CreateInterfaceObject("Canvas");
            canvas.AddComponent<Canvas>().referenceResolution = {64.0f, 64.0f};
            for (const char* name : {"Nowhere", cover}) {
                GameObject& picture = scene.CreateInterfaceObject(name, &canvas);
                picture.GetRectTransform()->SetStretch();
                platform::Sprite sprite;
                sprite.name = name;
                picture.AddComponent<Image>().sprite =
                    target.Atlas().Has(name) ? target.Atlas().Get(name) : sprite;
            }
        });
        engine.LoadScene("Covered");
        engine.Step(0.0);
        DrawList list;
        list.Build(*engine.CurrentScene());
        ASSERT_EQ(list.Items().size(), 2u);
        renderer.Draw(list);
        const bool opaque = std::string(cover) == "Quad";
        EXPECT_EQ(log.Contains("no sprite \"Nowhere\""), !opaque) << cover;
        if (opaque) {
            EXPECT_EQ(At(2, 2), RED);
            EXPECT_EQ(At(61, 61), WHITE);
        }
    }
}

// Every label's picture is a white block of the size it is given. Kept `inMemory` too, the
// texture is red, so that a label drawn from it shows.
class BlockText : public TextRasterizer {
public:
    explicit BlockText(SDL_Renderer* renderer) : renderer_(renderer) {}
    Picture Render(const std::string&, const TextStyle& style) override {
        Picture picture;
        picture.width = width;
        picture.height = height;
        picture.pixels = style.pixels;
        picture.texture.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                                SDL_TEXTUREACCESS_STATIC, width, height));
        const std::vector<std::uint32_t> white(std::size_t(width * height), 0xFFFFFFFFu);
        const std::vector<std::uint32_t> red(white.size(), 0xFFFF0000u);
        SDL_UpdateTexture(picture.texture.get(), nullptr, inMemory ? red.data() : white.data(),
                          width * 4);
        SDL_SetTextureBlendMode(picture.texture.get(), SDL_BLENDMODE_BLEND);
        if (inMemory) {
            picture.prepared = PreparedCopy(white.data(), width, width, height, true);
        }
        return picture;
    }
    int width = 0;
    int height = 0;
    bool inMemory = false;

private:
    SDL_Renderer* renderer_;
};

// A label that keeps its size is copied one to one wherever its box lies, so none of its
// pixels is cut or blurred: exactly its picture's pixels turn white, and nothing else changes;
// from its texture or, where the picture is kept in memory too, from that.
TEST(SdlRendererTextTest, ASteadyLabelIsCopiedWholeAndOneToOneWhereverItsBoxLies) {
    struct Case {
        int width;
        int height;
        float offset;
        bool inMemory;
    };
    const std::vector<Case> cases{
        {13, 7, 0.0f, false},  {13, 7, 0.25f, false}, {13, 7, 0.5f, false},
        {13, 7, 0.75f, false}, {40, 10, 0.3f, false}, {41, 9, 0.5f, false},
        {13, 7, 0.25f, true},  {13, 7, 0.75f, true},  {41, 9, 0.5f, true}};
    for (const Case& c : cases) {
        testsupport::SoftwareTarget target(64, 64, 48, 16, &Page, SPRITES);
        BlockText block(target.Renderer());
        block.width = c.width;
        block.height = c.height;
        block.inMemory = c.inMemory;
        TextCache text{block};
        SdlRenderer renderer{target.Renderer(), target.Textures(), text, target.Surface()};
        target.Clear(0x20, 0x20, 0x20);
        DrawItem label;
        label.kind = DrawItem::Kind::Text;
        label.text = "1.23e20";
        label.fontPixels = 23.6f;
        label.color = Color::White();
        const float x = 5.0f + c.offset, y = 10.0f + c.offset;
        label.corners = {Vector2{x, y + 30.0f}, {x + 50.0f, y + 30.0f}, {x + 50.0f, y}, {x, y}};
        renderer.DrawOne(label);
        SDL_RenderFlush(target.Renderer());
        int white = 0, other = 0;
        for (int py = 0; py < 64; ++py) {
            for (int px = 0; px < 64; ++px) {
                const std::uint32_t pixel = target.Pixel(px, py);
                white += pixel == WHITE;
                other += pixel != WHITE && pixel != BACK;
            }
        }
        EXPECT_EQ(white, c.width * c.height)
            << c.width << "x" << c.height << " at " << c.offset << " in memory " << c.inMemory;
        EXPECT_EQ(other, 0) << c.width << "x" << c.height << " at " << c.offset << " in memory "
                            << c.inMemory;
    }
}

} // namespace
} // namespace platform
