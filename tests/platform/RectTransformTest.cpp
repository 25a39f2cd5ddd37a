#include "platform/RectTransform.h"

#include "support/InterfaceFixture.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

using RectTransformTest = testsupport::InterfaceFixture;

void ExpectPoint(Vector2 actual, Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

TEST_F(RectTransformTest, ScreenCornersFollowRotationAndScale) {
    GameObject& root = MakeCanvas("GuiCanvas");
    // 200×100 units at the centre: doubled in width and turned a quarter counter-clockwise,
    // it stands 200 pixels tall and 50 wide around (270, 480).
    RectTransform& rect = *MakeElement("Bar", root, {200, 100}).GetRectTransform();
    rect.localRotation = 90.0f;
    rect.localScale = {2, 1};
    const auto corners = rect.ScreenCorners();
    ExpectPoint(corners[0], {295, 580}); // bottom left
    ExpectPoint(corners[1], {295, 380}); // bottom right
    ExpectPoint(corners[2], {245, 380}); // top right
    ExpectPoint(corners[3], {245, 580}); // top left
    EXPECT_TRUE(rect.ContainsScreenPoint({270, 400}));
    EXPECT_TRUE(rect.ContainsScreenPoint({295, 580}));
    // On the element were it not turned, but not on it as drawn.
    EXPECT_FALSE(rect.ContainsScreenPoint({350, 480}));
    rect.localScale = {0, 0};
    EXPECT_FALSE(rect.ContainsScreenPoint({270, 480}));
}

TEST_F(RectTransformTest, SetPositionPlacesChildrenAndCanvasRootsOnAWindowPixel) {
    GameObject& root = MakeCanvas("GuiCanvas");
    GameObject& parent = MakeElement("Parent", root, {400, 400}, {100, 100});
    parent.GetTransform().localScale = {2, 2};
    GameObject& child = MakeElement("Child", parent, {10, 10});
    child.GetTransform().SetPosition({100, 200});
    ExpectPoint(child.GetTransform().Position(), {100, 200});
    // A root's anchored position is in canvas units, y up: moving it 50 pixels right and 50
    // down at half scale is 100 units right and 100 down.
    root.GetTransform().SetPosition({320, 530});
    ExpectPoint(root.GetTransform().Position(), {320, 530});
    ExpectPoint(root.GetRectTransform()->anchoredPosition, {100, -100});
}

} // namespace
} // namespace platform
