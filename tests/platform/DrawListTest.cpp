/*
 * Checks the list of items that a scene yields for drawing: what is in it, in which order, and
 * with which corners, colours and clips. Build walks the scene and fills the list: world sprites
 * placed through the camera first, then the images and texts of the canvases. The tests set up
 * objects, build through the fixture's helpers and compare items in window pixels. World sprites
 * need a camera, while interface elements need a canvas.
 */
#include "platform/DrawList.h"

#include "platform/Button.h"
#include "platform/Camera.h"
#include "platform/Image.h"
#include "platform/ScrollView.h"
#include "platform/SpriteRenderer.h"
#include "platform/Text.h"
#include "support/InterfaceFixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace platform {
namespace {

using Strings = std::vector<std::string>;

// 100×50 atlas pixels at 100 pixels a unit: one unit wide, half a unit tall.
Sprite MakeSprite(Vector2 pivot = {0.5f, 0.5f}) {
    return Sprite{"monster", {0, 0, 100, 50}, pivot, 100.0f};
}

// Corners run bottom left, bottom right, top right, top left, as seen before any rotation or flip.
void ExpectCorners(const std::array<Vector2, 4>& actual, const std::array<Vector2, 4>& expected) {
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(actual[i].x, expected[i].x, 1e-3f) << "corner " << i;
        EXPECT_NEAR(actual[i].y, expected[i].y, 1e-3f) << "corner " << i;
    }
}

// The default camera shows 10 units in the 540×960 window: 96 pixels a unit around (270, 480).
struct DrawListTest : testsupport::InterfaceFixture {
    DrawList list;

    SpriteRenderer& AddSprite(const std::string& name, int order, GameObject* parent = nullptr) {
        SpriteRenderer& renderer = scene.CreateObject(name, parent).AddComponent<SpriteRenderer>();
        renderer.sprite = MakeSprite();
        renderer.sortingOrder = order;
        return renderer;
    }
    Strings Drawn() {
        list.Build(scene);
        Strings names;
        for (const DrawItem& item : list.Items()) {
            const char* kind = item.kind == DrawItem::Kind::Sprite  ? "sprite"
                               : item.kind == DrawItem::Kind::Image ? "image"
                                                                    : "text";
            names.push_back(item.object->Name() + ":" + kind);
        }
        return names;
    }
    // The result refers into the fixture's one list, so read it before the next call of this
    // method or Drawn, which builds that list anew.
    const DrawItem& ItemOf(const GameObject& object) {
        list.Build(scene);
        for (const DrawItem& item : list.Items()) {
            if (item.object.Get() == &object) {
                return item;
            }
        }
        throw std::logic_error(object.Name() + " is not drawn");
    }
};

TEST_F(DrawListTest, WorldSpritesFirstBySortingOrderThenCanvasesBySortOrderInHierarchyOrder) {
    GameObject& windows = MakeCanvas("Windows", Canvas::ORDER_WINDOWS);
    MakeElement("Window", windows, {100, 100}).AddComponent<Image>();
    GameObject& gui = MakeCanvas("Gui", Canvas::ORDER_GAME);
    GameObject& panel = MakeElement("Panel", gui, {100, 100});
    panel.AddComponent<Image>();
    MakeElement("Icon", panel, {10, 10}).AddComponent<Image>();
    MakeElement("Label", panel, {10, 10}).AddComponent<Text>().SetText("12");
    MakeElement("Hidden", panel, {10, 10}).AddComponent<Image>();
    panel.FindChild("Hidden")->SetActive(false);
    // Without an image or text an element adds nothing to the list.
    MakeElement("Plain", gui, {10, 10});
    MakeElement("Off", gui, {10, 10}).AddComponent<Image>().SetEnabled(false);
    MakeElement("Next", gui, {10, 10}).AddComponent<Image>();

    scene.CreateObject("Main Camera").AddComponent<Camera>();
    // Equal sorting orders fall back to the hierarchy: a parent, then its children, then the next
    // object. So Hit comes between Enemy and Shadow, while Background goes first with its lower
    // order.
    SpriteRenderer& enemy = AddSprite("Enemy", 0);
    AddSprite("Hit", 0, &enemy.GetGameObject());
    AddSprite("Shadow", 0);
    AddSprite("Background", -1);
    AddSprite("Disabled", 5).SetEnabled(false);
    // An enabled renderer without a sprite has nothing to draw and must be skipped, not listed
    // with an empty sprite.
    AddSprite("Blank", 5).sprite.reset();
    AddSprite("Ghost", 5).GetGameObject().SetActive(false);

    EXPECT_EQ(Drawn(),
              (Strings{"Background:sprite", "Enemy:sprite", "Hit:sprite", "Shadow:sprite",
                       "Panel:image", "Icon:image", "Label:text", "Next:image", "Window:image"}));
    // Without a camera the world is not drawn; the interface still is.
    scene.Destroy(*scene.Find("Main Camera"));
    // Lets the destruction of the camera complete before the list is built again.
    Frame();
    EXPECT_EQ(Drawn().front(), "Panel:image");
}

TEST_F(DrawListTest, ASpriteIsPlacedThroughTheCameraAfterRotationAndScale) {
    scene.CreateObject("Main Camera").AddComponent<Camera>();
    SpriteRenderer& renderer = AddSprite("Enemy", 0);
    renderer.sprite = MakeSprite({0.5f, 0.0f});
    renderer.color = {1, 0, 0, 0.5f};
    renderer.material = std::make_shared<Material>("dissolve");
    Transform& transform = renderer.GetTransform();
    transform.localPosition = {1, 1};
    transform.localScale = {2, 2};
    transform.localRotation = 90;
    // Two units wide and one tall from its bottom centre, then stood on its left side at (1, 1).
    const DrawItem& item = ItemOf(renderer.GetGameObject());
    // The first corner starts at (-0.5, 0) from the pivot. Scaling gives (-1, 0), a quarter turn
    // anticlockwise gives (0, -1), and moving by (1, 1) gives (1, 0), which is pixel (270 + 96,
    // 480). Applying the steps in another order would land elsewhere.
    ExpectCorners(item.corners, {Vector2{366, 480}, {366, 288}, {270, 288}, {270, 480}});
    EXPECT_EQ(item.sprite, renderer.sprite);
    EXPECT_EQ(item.color, renderer.color);
    EXPECT_EQ(item.material, renderer.material);
    EXPECT_FALSE(item.clip);
}

TEST_F(DrawListTest, AFlippedSpriteIsMirroredAboutItsPivot) {
    scene.CreateObject("Main Camera").AddComponent<Camera>();
    SpriteRenderer& renderer = AddSprite("Coin", 0);
    // With the pivot in the bottom left corner, a flip moves the sprite to the other side of it. A
    // centred pivot would leave the outline in place and hide a wrong mirror axis.
    renderer.sprite = MakeSprite({0, 0});
    ExpectCorners(ItemOf(renderer.GetGameObject()).corners,
                  {Vector2{270, 480}, {366, 480}, {366, 432}, {270, 432}});
    renderer.flipX = true;
    // The first corner stays on the pivot and the others change sides, so the corners now run the
    // other way round. That order is what mirrors the picture.
    ExpectCorners(ItemOf(renderer.GetGameObject()).corners,
                  {Vector2{270, 480}, {174, 480}, {174, 432}, {270, 432}});
}

TEST_F(DrawListTest, ImagesAndLabelsCarryTheirLookAndTheirSizeInPixels) {
    GameObject& root = MakeCanvas("Gui");
    GameObject& bar = MakeElement("Bar", root, {200, 100});
    bar.GetTransform().localRotation = 30;
    Image& image = bar.AddComponent<Image>();
    image.sprite = MakeSprite();
    image.color = {0, 1, 0, 1};
    image.fillMethod = Image::FillMethod::Horizontal;
    image.fillAmount = 0.25f;
    image.material = std::make_shared<Material>("shimmer");
    const DrawItem& drawnImage = ItemOf(bar);
    EXPECT_EQ(drawnImage.kind, DrawItem::Kind::Image);
    // The corners are those of the whole rotated element although the fill is a quarter: the fill
    // amount travels beside them and does not shorten them.
    ExpectCorners(drawnImage.corners, bar.GetRectTransform()->ScreenCorners());
    EXPECT_EQ(drawnImage.sprite, image.sprite);
    EXPECT_EQ(drawnImage.color, image.color);
    EXPECT_EQ(drawnImage.fillMethod, Image::FillMethod::Horizontal);
    EXPECT_EQ(drawnImage.fillAmount, 0.25f);
    EXPECT_EQ(drawnImage.material, image.material);

    GameObject& label = MakeElement("Label", root, {200, 100});
    // Uneven on purpose, to show which axis sizes the font: going by the width would give 40 × 0.5
    // × 3 = 60 pixels.
    label.GetTransform().localScale = {3, 2};
    Text& text = label.AddComponent<Text>();
    text.SetText("Lvl. 3");
    text.fontSize = 40;
    text.alignment = Text::Alignment::Left;
    text.bold = true;
    const DrawItem& drawnText = ItemOf(label);
    EXPECT_EQ(drawnText.kind, DrawItem::Kind::Text);
    EXPECT_EQ(drawnText.text, "Lvl. 3");
    // 40 units at half scale, doubled in height.
    EXPECT_FLOAT_EQ(drawnText.fontPixels, 40.0f);
    EXPECT_EQ(drawnText.alignment, Text::Alignment::Left);
    EXPECT_TRUE(drawnText.bold);
    // The revision goes along with the text, so a stored picture of the label can be matched with
    // the state it was made from.
    EXPECT_EQ(drawnText.textRevision, text.Revision());
    EXPECT_FALSE(drawnText.sprite);
}

TEST_F(DrawListTest, ElementsInAScrollViewAreClippedToItsViewport) {
    GameObject& root = MakeCanvas("Gui");
    // Pixels 120..420 across and 380..580 down.
    GameObject& shop = MakeElement("Shop", root, {600, 400});
    shop.AddComponent<Image>();
    shop.AddComponent<ScrollView>();
    // At half scale this is 100×100 pixels centred 100 above the middle, so it spans 330..430
    // down. The viewport starts at 380, which leaves the lower 50 rows.
    GameObject& partly = MakeElement("Partly", shop, {200, 200}, {0, 200});
    partly.AddComponent<Image>();
    // Centred at 480 - 300 = 180, it ends at 230, well above the viewport, and so gets no item at
    // all.
    MakeElement("Outside", shop, {200, 200}, {0, 600}).AddComponent<Image>();
    EXPECT_EQ(Drawn(), (Strings{"Shop:image", "Partly:image"}));
    // The view's own background is not clipped by the viewport it provides; the clip applies to
    // what lies within.
    EXPECT_FALSE(ItemOf(shop).clip);
    EXPECT_EQ(ItemOf(partly).clip, (Rect{120, 380, 300, 200}));
    // The rectangle as drawn is the part inside the viewport.
    EXPECT_EQ(list.ScreenRectOf("Partly"), (Rect{220, 380, 100, 50}));
}

TEST_F(DrawListTest, AButtonsTintColoursItsImage) {
    GameObject& root = MakeCanvas("Gui");
    GameObject& object = MakeElement("Button", root, {100, 100});
    object.AddComponent<Image>().color = {1, 1, 1, 0.8f};
    object.AddComponent<Button>().interactable = false;
    // The disabled tint multiplies the alpha as well: 0.8 × 0.5 = 0.4.
    EXPECT_EQ(ItemOf(object).color, (Color{0.78f, 0.78f, 0.78f, 0.4f}));
}

TEST_F(DrawListTest, TheRectangleOfANamedObjectIsWhatItOrItsChildrenDraw) {
    scene.CreateObject("Main Camera").AddComponent<Camera>();
    // One unit by half a unit at 96 pixels a unit: 96×48 around (270, 480), hence a corner at
    // (222, 456).
    SpriteRenderer& enemy = AddSprite("Enemy", 0);
    // A hit effect on the enemy does not move the enemy's own rectangle.
    AddSprite("DamageEffect", 0, &enemy.GetGameObject()).GetTransform().localPosition = {2, 0};
    GameObject& root = MakeCanvas("Gui");
    // The row draws nothing itself, so its rectangle is the union of its children's: Left covers
    // 195..245 by 455..505 and Right 295..345 by 430..480, together 150×75 from (195, 430).
    GameObject& row = MakeElement("Row", root, {400, 400});
    MakeElement("Left", row, {100, 100}, {-100, 0}).AddComponent<Image>();
    MakeElement("Right", row, {100, 100}, {100, 50}).AddComponent<Image>();
    MakeElement("Hidden", root, {100, 100}).AddComponent<Image>();
    root.FindChild("Hidden")->SetActive(false);
    list.Build(scene);
    // An object that is hidden and a name that does not exist give the same answer: no rectangle,
    // rather than an empty one.
    const struct {
        const char* name;
        std::optional<Rect> expected;
    } cases[] = {
        {"Enemy", Rect{222, 456, 96, 48}},
        {"Row", Rect{195, 430, 150, 75}},
        {"Hidden", std::nullopt},
        {"Nobody", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(list.ScreenRectOf(c.name), c.expected) << c.name;
    }
}

} // namespace
} // namespace platform
