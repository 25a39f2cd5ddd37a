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

// Two identical trees: the first has its placements read (and kept) before a change, the
// second is read only after it. Whatever the change, both must answer alike.
struct TwinTree {
    GameObject* canvas;
    GameObject* outer;
    GameObject* inner;
    GameObject* leaf;
    GameObject* other;
};

TEST_F(RectTransformTest, KeptPlacementsFollowEveryChangeAboveThem) {
    const auto build = [this](const std::string& name) {
        GameObject& canvas = MakeCanvas(name);
        GameObject& outer = MakeElement("Outer", canvas, {600, 400}, {50, 20});
        GameObject& inner = scene.CreateInterfaceObject("Inner", &outer);
        inner.GetRectTransform()->anchorMin = {0, 0};
        inner.GetRectTransform()->anchorMax = {1, 0.5f};
        inner.GetRectTransform()->sizeDelta = {-20, 0};
        GameObject& leaf = MakeElement("Leaf", inner, {30, 30}, {10, 5});
        GameObject& other = MakeElement("Other", canvas, {100, 100}, {-200, -300});
        return TwinTree{&canvas, &outer, &inner, &leaf, &other};
    };
    const struct {
        const char* what;
        void (*change)(TwinTree&);
    } cases[] = {
        {"parent moved",
         [](TwinTree& t) {
             t.outer->GetRectTransform()->anchoredPosition = {90, -40};
         }},
        {"parent resized",
         [](TwinTree& t) {
             t.outer->GetRectTransform()->sizeDelta = {800, 100};
         }},
        {"parent pivot",
         [](TwinTree& t) {
             t.outer->GetRectTransform()->pivot = {0, 1};
         }},
        {"parent anchors",
         [](TwinTree& t) {
             t.inner->GetRectTransform()->anchorMax = {0.5f, 1};
         }},
        {"grandparent turned", [](TwinTree& t) { t.outer->GetTransform().localRotation = 30; }},
        {"grandparent scaled",
         [](TwinTree& t) {
             t.outer->GetTransform().localScale = {2, 0.5f};
         }},
        {"own move", [](TwinTree& t) { t.leaf->GetRectTransform()->anchoredPosition.x += 7; }},
        {"set position above",
         [](TwinTree& t) {
             t.inner->GetTransform().SetPosition({10, 10});
         }},
        {"moved to another parent", [](TwinTree& t) { t.leaf->SetParent(t.other); }},
        {"parent moved to the root", [](TwinTree& t) { t.inner->SetParent(nullptr); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TwinTree kept = build("Kept");
        TwinTree fresh = build("Fresh");
        const RectTransform& keptLeaf = *kept.leaf->GetRectTransform();
        const Rect before = keptLeaf.ScreenRect();
        c.change(kept);
        c.change(fresh);
        const RectTransform& freshLeaf = *fresh.leaf->GetRectTransform();
        // Asked first after the change: the map and the rectangle at once (as a scroll view
        // asks for them) follow it too.
        const RectTransform::Placement placement = keptLeaf.ScreenPlacement();
        EXPECT_EQ(placement.toScreen, freshLeaf.LocalToWorld());
        EXPECT_EQ(placement.local, freshLeaf.LocalRect());
        EXPECT_EQ(keptLeaf.Position(), freshLeaf.Position());
        EXPECT_EQ(keptLeaf.Size(), freshLeaf.Size());
        EXPECT_EQ(keptLeaf.ScreenRect(), freshLeaf.ScreenRect());
        EXPECT_EQ(kept.inner->GetRectTransform()->Size(), fresh.inner->GetRectTransform()->Size());
        // The size is summed up the chain on asking; the kept rectangle has its own copy.
        EXPECT_EQ(kept.inner->GetRectTransform()->LocalRect().Size(),
                  kept.inner->GetRectTransform()->Size());
        EXPECT_NE(keptLeaf.ScreenRect(), before) << "every case moves or resizes the leaf";
        scene.Destroy(*kept.canvas);
        scene.Destroy(*fresh.canvas);
        scene.Destroy(*kept.inner); // moved to the root in one case
        scene.Destroy(*fresh.inner);
        Frame();
    }
}

TEST_F(RectTransformTest, AWorldObjectFollowsItsMovedParent) {
    GameObject& parent = scene.CreateObject("Parent");
    GameObject& child = scene.CreateObject("Child", &parent);
    child.GetTransform().localPosition = {1, 0};
    EXPECT_EQ(child.GetTransform().Position(), (Vector2{1, 0}));
    parent.GetTransform().localPosition = {0, 2};
    parent.GetTransform().localScale = {3, 3};
    EXPECT_EQ(child.GetTransform().Position(), (Vector2{3, 2}));
}

} // namespace
} // namespace platform
