/*
 * Checks how canvases fit a 1080×1920 reference layout to the window, and in which order they are
 * drawn. A test resizes the screen, runs a frame so that the canvases are placed again, and
 * compares rectangles in window pixels with y down. Anchors, pivots and offsets are in canvas
 * units with y up, so expected values carry the scale factor and a flipped y. The fixture's window
 * starts at 540×960, which gives a scale of 0.5.
 */
#include "platform/Canvas.h"

#include "support/InterfaceFixture.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

using CanvasTest = testsupport::InterfaceFixture;

void ExpectRect(const Rect& actual, const Rect& expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
    EXPECT_NEAR(actual.width, expected.width, 1e-3f) << what;
    EXPECT_NEAR(actual.height, expected.height, 1e-3f) << what;
}

TEST_F(CanvasTest, ScalesTheReferenceToTheWindowAndStretchesToItsShape) {
    GameObject& root = MakeCanvas("GuiCanvas");
    // A 100×100 button in the top right corner, a bar along the bottom edge and a centred
    // panel 200 units right of the centre.
    RectTransform& corner = *scene.CreateInterfaceObject("Corner", &root).GetRectTransform();
    corner.SetFixed({1, 1}, {100, 100});
    corner.pivot = {1, 1};
    RectTransform& bar = *scene.CreateInterfaceObject("Bar", &root).GetRectTransform();
    // Anchors apart in x stretch the bar across its parent, and the zero in sizeDelta adds nothing
    // to that width. In y the anchors coincide, so 150 is the height itself.
    bar.anchorMin = {0, 0};
    bar.anchorMax = {1, 0};
    bar.pivot = {0.5f, 0};
    bar.sizeDelta = {0, 150};
    RectTransform& panel = *MakeElement("Panel", root, {400, 300}, {200, 0}).GetRectTransform();

    // The scale is the smaller of width / 1080 and height / 1920. For 1920×1080 that is 0.5625
    // rather than 1.78, and for 540×1200 it is 0.5 rather than 0.625. The canvas size is the
    // window divided by the scale.
    const struct {
        int width, height;
        float scale, canvasWidth, canvasHeight;
    } cases[] = {
        {540, 960, 0.5f, 1080, 1920},
        {1080, 1920, 1.0f, 1080, 1920},
        // Wide: the height decides the scale and the canvas grows sideways.
        {1920, 1080, 0.5625f, 1920 / 0.5625f, 1920},
        // Narrower than the reference: the width decides and the canvas grows upwards.
        {540, 1200, 0.5f, 1080, 2400},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        engine.GetScreen().Resize(c.width, c.height);
        Frame();
        const Canvas& canvas = *root.GetComponent<Canvas>();
        EXPECT_FLOAT_EQ(canvas.ScaleFactor(), c.scale);
        EXPECT_NEAR(canvas.Size().x, c.canvasWidth, 1e-2f);
        EXPECT_NEAR(canvas.Size().y, c.canvasHeight, 1e-2f);
        const float w = float(c.width), h = float(c.height), s = c.scale;
        ExpectRect(root.GetRectTransform()->ScreenRect(), {0, 0, w, h}, "root");
        ExpectRect(corner.ScreenRect(), {w - 100 * s, 0, 100 * s, 100 * s}, "corner");
        ExpectRect(bar.ScreenRect(), {0, h - 150 * s, w, 150 * s}, "bar");
        // The offset of 200 to the right cancels half the width of 400, so the left edge falls on
        // the window's middle.
        ExpectRect(panel.ScreenRect(), {w / 2, h / 2 - 150 * s, 400 * s, 300 * s}, "panel");
    }
}

TEST_F(CanvasTest, AMaximumAspectKeepsACentredColumnInAWideWindow) {
    GameObject& root = MakeCanvas("GuiCanvas");
    Canvas& canvas = *root.GetComponent<Canvas>();
    // Width over height: a window 900 high gets a column of at most 900 × 0.75 = 675 pixels, which
    // leaves (1200 - 675) / 2 = 262.5 on either side.
    canvas.maxAspect = 0.75f;
    RectTransform& corner = *scene.CreateInterfaceObject("Corner", &root).GetRectTransform();
    corner.SetFixed({1, 1}, {100, 100});
    corner.pivot = {1, 1};

    // 1200x900 is wider than 3:4: a 675-pixel column in the middle, at the height's scale.
    engine.GetScreen().Resize(1200, 900);
    Frame();
    const float s = 900.0f / 1920.0f;
    ExpectRect(root.GetRectTransform()->ScreenRect(), {262.5f, 0, 675, 900}, "root");
    ExpectRect(corner.ScreenRect(), {262.5f + 675 - 100 * s, 0, 100 * s, 100 * s}, "corner");
    EXPECT_NEAR(canvas.Size().x, 675 / s, 1e-2f);

    // A window narrower than the limit is taken whole, as without one.
    engine.GetScreen().Resize(540, 960);
    Frame();
    ExpectRect(root.GetRectTransform()->ScreenRect(), {0, 0, 540, 960}, "portrait root");
}

TEST_F(CanvasTest, ACanvasIsPlacedAsSoonAsItIsCreated) {
    engine.GetScreen().Resize(1080, 1920);
    GameObject& root = MakeCanvas("Late");
    // No frame runs between creation and the checks. At scale 1 the child lies 500 units above the
    // centre: 960 - 500 = 460.
    GameObject& child = MakeElement("Child", root, {100, 100}, {0, 500});
    EXPECT_NEAR(child.GetTransform().Position().x, 540.0f, 1e-3f);
    EXPECT_NEAR(child.GetTransform().Position().y, 460.0f, 1e-3f);
}

TEST_F(CanvasTest, OnlyLiveCanvasesArePlaced) {
    GameObject& gone = MakeCanvas("Gone");
    GameObject& bare = MakeCanvas("Bare");
    GameObject& kept = MakeCanvas("Kept");
    scene.Destroy(gone);
    // Here the component goes and its object stays. The frame completes both destructions before
    // the window changes size.
    scene.Destroy(*bare.GetComponent<Canvas>());
    Frame();
    engine.GetScreen().Resize(1080, 1920);
    Frame();
    EXPECT_FLOAT_EQ(kept.GetComponent<Canvas>()->ScaleFactor(), 1.0f);
    ExpectRect(kept.GetRectTransform()->ScreenRect(), {0, 0, 1080, 1920}, "kept");
    // Nothing places this root any more, so it keeps the rectangle it had in the 540×960 window.
    ExpectRect(bare.GetRectTransform()->ScreenRect(), {0, 0, 540, 960}, "without its canvas");
}

TEST_F(CanvasTest, AMinimisedWindowKeepsTheLastPlacement) {
    GameObject& root = MakeCanvas("GuiCanvas");
    // A window of zero size would give a scale of zero, so the scale and rectangle from before
    // must survive.
    engine.GetScreen().Resize(0, 0);
    Frame();
    EXPECT_FLOAT_EQ(root.GetComponent<Canvas>()->ScaleFactor(), 0.5f);
    ExpectRect(root.GetRectTransform()->ScreenRect(), {0, 0, 540, 960}, "root");
}

TEST_F(CanvasTest, CanvasesDrawBySortOrderThenRootOrderSkippingHiddenAndDisabledOnes) {
    // Created in the reverse of the expected order, so creation order alone cannot pass. The two
    // game canvases share a sort order, and the earlier root goes first.
    GameObject& tutorial = MakeCanvas("Tutorial", Canvas::ORDER_TUTORIAL);
    GameObject& windows = MakeCanvas("Windows", Canvas::ORDER_WINDOWS);
    GameObject& game = MakeCanvas("Game", Canvas::ORDER_GAME);
    GameObject& second = MakeCanvas("SecondGame", Canvas::ORDER_GAME);
    MakeCanvas("Hidden", Canvas::ORDER_GAME).SetActive(false);
    MakeCanvas("Disabled", Canvas::ORDER_GAME).GetComponent<Canvas>()->SetEnabled(false);
    // A canvas below the root is not a canvas of its own.
    scene.CreateInterfaceObject("Nested", &game).AddComponent<Canvas>();
    std::vector<const GameObject*> order;
    for (const Canvas* canvas : Canvas::InDrawOrder(scene)) {
        order.push_back(&canvas->GetGameObject());
    }
    EXPECT_EQ(order, (std::vector<const GameObject*>{&game, &second, &windows, &tutorial}));
}

} // namespace
} // namespace platform
