#include "platform/ScrollView.h"

#include "platform/Image.h"
#include "support/InterfaceFixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace platform {
namespace {

using Strings = std::vector<std::string>;
constexpr unsigned CLICKS = PointerHandler::DOWN | PointerHandler::UP | PointerHandler::CLICK;

// A 600×400 list at the centre of the window (pixels 120..420 across, 380..580 down) with
// content 1200 units tall anchored at its top and six rows of 200 units; behind it a
// full-window panel that takes clicks.
struct ScrollViewTest : testsupport::InterfaceFixture {
    GameObject& root = MakeCanvas("Game");
    GameObject& behind = [this]() -> GameObject& {
        GameObject& panel = MakeElement("Behind", root, {1080, 1920});
        Probe(panel, CLICKS);
        return panel;
    }();
    GameObject& shop = MakeElement("Shop", root, {600, 400});
    ScrollView& view = shop.AddComponent<ScrollView>();
    GameObject& content = [this]() -> GameObject& {
        GameObject& c = scene.CreateInterfaceObject("Content", &shop);
        c.GetRectTransform()->SetFixed({0.5f, 1}, {600, 1200});
        c.GetRectTransform()->pivot = {0.5f, 1};
        view.SetContent(c);
        for (int i = 0; i < 6; ++i) {
            GameObject& row = scene.CreateInterfaceObject("Row" + std::to_string(i), &c);
            row.GetRectTransform()->SetFixed({0.5f, 1}, {600, 200}, {0, -200.0f * i});
            row.GetRectTransform()->pivot = {0.5f, 1};
            Probe(row, CLICKS);
        }
        return c;
    }();

    float Offset() const { return content.GetRectTransform()->anchoredPosition.y; }
    void Wheel(float notches) {
        Frame([notches](Input& input) {
            input.MovePointer({270, 480});
            input.Scroll(notches);
        });
    }
};

TEST_F(ScrollViewTest, DraggingMovesTheContentWithThePointerAndCancelsTheRowsClick) {
    PressAt({270, 470});
    MoveTo({270, 450});
    MoveTo({270, 420});
    // 50 pixels up at half scale; the row moved with the pointer and is still under it.
    ReleaseAt({270, 420});
    EXPECT_FLOAT_EQ(Offset(), 100.0f);
    EXPECT_EQ(Events(), (Strings{"Row0.Down", "Row0.Up"}));
}

TEST_F(ScrollViewTest, TheContentStopsAtItsEnds) {
    PressAt({270, 400});
    ReleaseAt({270, 600});
    EXPECT_FLOAT_EQ(Offset(), 0.0f);
    PressAt({270, 570});
    MoveTo({270, 100});
    ReleaseAt({270, -300});
    // The bottom row meets the bottom of the viewport: 1200 − 400.
    EXPECT_FLOAT_EQ(Offset(), 800.0f);
}

TEST_F(ScrollViewTest, TheWheelTowardsTheUserMovesDownTheList) {
    Wheel(-1.0f);
    EXPECT_FLOAT_EQ(Offset(), view.scrollSensitivity);
    Wheel(-100.0f);
    EXPECT_FLOAT_EQ(Offset(), 800.0f);
    Wheel(2.0f);
    EXPECT_FLOAT_EQ(Offset(), 800.0f - 2 * view.scrollSensitivity);
    Wheel(100.0f);
    EXPECT_FLOAT_EQ(Offset(), 0.0f);
}

TEST_F(ScrollViewTest, ContentThatShrinksIsBroughtBackWithinItsEnds) {
    Wheel(-100.0f);
    content.GetRectTransform()->sizeDelta.y = 600;
    Frame();
    EXPECT_FLOAT_EQ(Offset(), 200.0f);
    // Shorter than the viewport it stays at the top.
    content.GetRectTransform()->sizeDelta.y = 300;
    Frame();
    EXPECT_FLOAT_EQ(Offset(), 0.0f);
}

TEST_F(ScrollViewTest, RowsOutsideTheViewportCannotBeTapped) {
    // Row 3 lies 300 to 400 units below the viewport's top, under its bottom edge.
    Tap({270, 710});
    EXPECT_EQ(Events(), (Strings{"Behind.Down", "Behind.Up", "Behind.Click"}));
    Wheel(-5.0f);
    ASSERT_FLOAT_EQ(Offset(), 600.0f);
    Tap({270, 430});
    EXPECT_EQ(Events(), (Strings{"Row3.Down", "Row3.Up", "Row3.Click"}));
    // A disabled scroll view clips nothing: row 5 now lies just below the viewport.
    view.SetEnabled(false);
    Tap({270, 630});
    EXPECT_EQ(Events(), (Strings{"Row5.Down", "Row5.Up", "Row5.Click"}));
}

TEST_F(ScrollViewTest, TheViewportCutsTheClipOfItsChildren) {
    EXPECT_EQ(ScrollView::ClipForChildren(root, std::nullopt), std::nullopt);
    const std::optional<Rect> clip = ScrollView::ClipForChildren(shop, std::nullopt);
    ASSERT_TRUE(clip);
    EXPECT_EQ(*clip, (Rect{120, 380, 300, 200}));
    EXPECT_EQ(ScrollView::ClipForChildren(shop, Rect{0, 0, 200, 400}), (Rect{120, 380, 80, 20}));
}

} // namespace
} // namespace platform
