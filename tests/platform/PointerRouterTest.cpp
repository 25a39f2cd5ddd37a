/*
 * Drives simulated presses, moves, lifts and wheel turns through the pointer router and checks
 * which handlers are called, and in what order. Elements on test canvases carry probes that record
 * the events they accept as "Name.Event". A test acts on the pointer, then compares Events(),
 * which hands over what was recorded since the previous call and starts afresh. Most cases come
 * down to two questions: which element is topmost under the pixel, and which object from there
 * upwards takes the event.
 */
#include "platform/PointerRouter.h"

#include "platform/Image.h"
#include "platform/Text.h"
#include "support/InterfaceFixture.h"
#include "support/LogCapture.h"

#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace platform {
namespace {

using Strings = std::vector<std::string>;

// The mask a probe is given decides which events it accepts; the router passes it by for the
// others.
constexpr unsigned CLICKS = PointerHandler::DOWN | PointerHandler::UP | PointerHandler::CLICK;
constexpr unsigned HOVER = PointerHandler::ENTER | PointerHandler::EXIT;

// At the default 540×960 window the reference centre is pixel (270, 480) and one pixel is two
// reference units.
constexpr Vector2 CENTRE{270, 480};

using PointerRouterTest = testsupport::InterfaceFixture;

TEST_F(PointerRouterTest, TheHigherCanvasWinsWhateverTheOrderOfCreation) {
    GameObject& windows = MakeCanvas("Windows", Canvas::ORDER_WINDOWS);
    GameObject& game = MakeCanvas("Game", Canvas::ORDER_GAME);
    // The window's canvas was created first, so creation order alone would put the Hud on top of
    // it. The canvas order decides instead.
    Probe(MakeElement("Window", windows, {400, 400}), CLICKS);
    Probe(MakeElement("Hud", game, {400, 400}), CLICKS);
    Tap(CENTRE);
    EXPECT_EQ(Events(), (Strings{"Window.Down", "Window.Up", "Window.Click"}));
    // Hiding the whole canvas uncovers the Hud at the same pixel.
    windows.SetActive(false);
    Tap(CENTRE);
    EXPECT_EQ(Events(), (Strings{"Hud.Down", "Hud.Up", "Hud.Click"}));
}

TEST_F(PointerRouterTest, LaterSiblingsAndChildrenLieAboveEarlierOnes) {
    GameObject& root = MakeCanvas("Game");
    GameObject& panel = MakeElement("Panel", root, {800, 800});
    Probe(panel, CLICKS);
    // Two overlapping children: A left of the centre, B right of it and later.
    Probe(MakeElement("A", panel, {400, 400}, {-100, 0}), CLICKS);
    // Offsets are in reference units, two to a pixel. A covers x from 120 to 320 and B from 220 to
    // 420, both with y from 380 to 580, so they overlap at the centre, x 270. The panel covers x
    // from 70 to 470 and y from 280 to 680.
    Probe(MakeElement("B", panel, {400, 400}, {100, 0}), CLICKS);
    const struct {
        Vector2 pixel;
        const char* expected;
    } cases[] = {
        {CENTRE, "B.Click"},         // both children: the later one
        {{145, 480}, "A.Click"},     // only A
        {{270, 305}, "Panel.Click"}, // the panel above both children
        {{20, 480}, nullptr},        // outside everything
    };
    for (const auto& c : cases) {
        Tap(c.pixel);
        // A pixel outside the panel counts as not over the interface, although the canvas itself
        // is still there.
        EXPECT_EQ(engine.Pointer().IsPointerOverInterface(), c.expected != nullptr);
        const Strings events = Events();
        if (c.expected == nullptr) {
            EXPECT_TRUE(events.empty()) << c.pixel.x << "," << c.pixel.y;
        } else {
            EXPECT_EQ(events.back(), c.expected);
            // Down, Up and Click all went to one element; an event that also reached the panel
            // below would raise the count.
            EXPECT_EQ(events.size(), 3u);
        }
    }
}

// The cover has no handler of its own. When it blocks, the events go up from it to the canvas and
// find no taker, so the list is empty; when it does not, the button underneath gets them.
TEST_F(PointerRouterTest, RaycastTargetImagesAndLabelsBlockWhatLiesBelow) {
    const struct {
        const char* what;
        std::function<void(GameObject&)> cover;
        bool blocks;
    } cases[] = {
        {"image", [](GameObject& o) { o.AddComponent<Image>(); }, true},
        {"image that is not a target",
         [](GameObject& o) { o.AddComponent<Image>().raycastTarget = false; }, false},
        {"label", [](GameObject& o) { o.AddComponent<Text>(); }, false},
        {"label that is a target",
         [](GameObject& o) { o.AddComponent<Text>().raycastTarget = true; }, true},
        {"disabled image", [](GameObject& o) { o.AddComponent<Image>().SetEnabled(false); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject& root = MakeCanvas("Game");
        Probe(MakeElement("Button", root, {400, 400}), CLICKS);
        c.cover(MakeElement("Cover", root, {600, 600}));
        Tap(CENTRE);
        EXPECT_EQ(Events().empty(), c.blocks);
        // Each case builds its own canvas. The destruction is carried out at the end of the next
        // frame, so without that frame the old elements would still be there for the next case.
        scene.Destroy(root);
        Frame();
    }
}

TEST_F(PointerRouterTest, HiddenDisabledAndUnwillingHandlersLetThePointerThrough) {
    const struct {
        const char* what;
        std::function<void(GameObject& top, testsupport::PointerProbe& probe)> change;
    } cases[] = {
        {"inactive", [](GameObject& top, auto&) { top.SetActive(false); }},
        {"inactive parent", [](GameObject& top, auto&) { top.Parent()->SetActive(false); }},
        {"disabled handler", [](GameObject&, auto& probe) { probe.SetEnabled(false); }},
        {"destroyed handler",
         [this](GameObject&, auto& probe) { scene.Destroy(static_cast<Component&>(probe)); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject& root = MakeCanvas("Game");
        Probe(MakeElement("Below", root, {400, 400}), CLICKS);
        // The holder gives Top a parent that Below does not share, so the "inactive parent" case
        // can hide Top without hiding Below.
        GameObject& holder = MakeElement("Holder", root, {400, 400});
        GameObject& top = MakeElement("Top", holder, {400, 400});
        // The probe is added before the change is applied to it or to the objects around it.
        c.change(top, Probe(top, CLICKS));
        // Lets the destroyed handler really go before the tap.
        Frame();
        Tap(CENTRE);
        EXPECT_EQ(Events(), (Strings{"Below.Down", "Below.Up", "Below.Click"}));
        scene.Destroy(root);
        Frame();
    }
}

TEST_F(PointerRouterTest, AnObjectBeingDestroyedTakesNoEvents) {
    GameObject& root = MakeCanvas("Game");
    Probe(MakeElement("Below", root, {400, 400}), CLICKS);
    GameObject& top = MakeElement("Top", root, {400, 400});
    Probe(top, CLICKS);
    // Routed by hand between the request and the end of the frame that carries it out.
    scene.Destroy(top);
    // A router and an input of the test's own are used because a frame of the engine would finish
    // the destruction first.
    PointerRouter router;
    Input input;
    input.MovePointer(CENTRE);
    input.PressButton(Input::PRIMARY);
    router.Route(scene, input);
    // Puts the release in a later input frame than the press.
    input.BeginFrame();
    input.ReleaseButton(Input::PRIMARY);
    router.Route(scene, input);
    EXPECT_EQ(Events(), (Strings{"Below.Down", "Below.Up", "Below.Click"}));
}

TEST_F(PointerRouterTest, AClickNeedsDownAndUpOnTheSameHandler) {
    GameObject& root = MakeCanvas("Game");
    GameObject& row = MakeElement("Row", root, {800, 200});
    Probe(row, CLICKS);
    // The icon has no handler: presses on it belong to the row.
    MakeElement("Icon", row, {100, 100}, {-300, 0}).AddComponent<Image>();
    Probe(MakeElement("Other", root, {200, 200}, {0, 400}), CLICKS);
    // In pixels the row covers x from 70 to 470 and y from 430 to 530. The icon is centred 300
    // units, or 150 pixels, left of the centre, at x 120; Other is centred 400 units, or 200
    // pixels, above it, at y 280.
    const Vector2 icon{120, 480}, rowEnd{450, 480}, other{270, 280}, nothing{20, 20};

    PressAt(icon);
    // The press began on the icon and ends on bare row, but both lead to the same handler, so it
    // is a click. The long way between them does not matter, as nothing here takes drags.
    ReleaseAt(rowEnd);
    EXPECT_EQ(Events(), (Strings{"Row.Down", "Row.Up", "Row.Click"}));
    PressAt(icon);
    // Up goes to the handler that got Down, not to the one under the pointer, and there is no
    // click.
    ReleaseAt(other);
    EXPECT_EQ(Events(), (Strings{"Row.Down", "Row.Up"}));
    PressAt(nothing);
    // A release whose press hit nothing sends no Up either.
    ReleaseAt(other);
    EXPECT_TRUE(Events().empty());
    // A press and release within one frame, as a scripted tap may give.
    Frame([&](Input& input) {
        input.MovePointer(other);
        input.PressButton(Input::PRIMARY);
        input.ReleaseButton(Input::PRIMARY);
    });
    EXPECT_EQ(Events(), (Strings{"Other.Down", "Other.Up", "Other.Click"}));
}

TEST_F(PointerRouterTest, EnterAndExitFollowThePointerAcrossParentAndChild) {
    GameObject& root = MakeCanvas("Game");
    GameObject& panel = MakeElement("Panel", root, {800, 800});
    Probe(panel, HOVER);
    Probe(MakeElement("Child", panel, {200, 200}), HOVER);
    // The child covers 100 by 100 pixels around the centre, y from 430 to 530, so y 305 is on the
    // panel alone.
    const Vector2 outside{10, 10}, panelOnly{270, 305};
    MoveTo(outside);
    EXPECT_TRUE(Events().empty());
    MoveTo(panelOnly);
    EXPECT_EQ(Events(), (Strings{"Panel.Enter"}));
    MoveTo(CENTRE);
    // Going into the child does not leave the panel: a parent counts as entered while the pointer
    // is on its child.
    EXPECT_EQ(Events(), (Strings{"Child.Enter"}));
    MoveTo(panelOnly);
    EXPECT_EQ(Events(), (Strings{"Child.Exit"}));
    MoveTo(CENTRE);
    MoveTo(outside);
    // Leaving runs from the child outwards, and entering, below, from the parent inwards.
    EXPECT_EQ(Events(), (Strings{"Child.Enter", "Child.Exit", "Panel.Exit"}));
    MoveTo(CENTRE);
    EXPECT_EQ(Events(), (Strings{"Panel.Enter", "Child.Enter"}));
}

TEST_F(PointerRouterTest, ALiftedFingerClicksWhereItWasThenLeavesAndHitsNothingMore) {
    GameObject& root = MakeCanvas("Game");
    Probe(MakeElement("Button", root, {400, 400}), CLICKS | HOVER);
    PressAt(CENTRE);
    // The button goes up and the finger leaves in one frame. The click must still find the element
    // at the last position, so the exit comes a frame later.
    Frame([](Input& input) {
        input.ReleaseButton(Input::PRIMARY);
        input.LiftPointer();
    });
    EXPECT_EQ(Events(), (Strings{"Button.Enter", "Button.Down", "Button.Up", "Button.Click"}));
    Frame();
    EXPECT_FALSE(engine.GetInput().HasPointer());
    EXPECT_EQ(Events(), (Strings{"Button.Exit"}));
    // Nothing is under an absent pointer, even an element made where the finger was.
    Probe(MakeElement("Later", root, {400, 400}), CLICKS | HOVER);
    Frame();
    EXPECT_TRUE(Events().empty());
    EXPECT_FALSE(engine.Pointer().IsPointerOverInterface());
    // The next touch brings the pointer back.
    MoveTo(CENTRE);
    EXPECT_EQ(Events(), (Strings{"Later.Enter"}));
}

TEST_F(PointerRouterTest, EventsBubbleToTheNearestAncestorThatTakesThem) {
    GameObject& root = MakeCanvas("Game");
    GameObject& row = MakeElement("Row", root, {800, 200});
    Probe(row, CLICKS);
    // The label takes only hovering; presses pass it by to the row.
    Probe(MakeElement("Label", row, {400, 100}), HOVER);
    Tap(CENTRE);
    // Each event looks for its own taker. The label keeps Enter, and the row gets no Enter because
    // its mask has no hover events.
    EXPECT_EQ(Events(), (Strings{"Label.Enter", "Row.Down", "Row.Up", "Row.Click"}));
}

TEST_F(PointerRouterTest, ADragGoesToTheNearestDragHandlerAndCancelsTheClick) {
    GameObject& root = MakeCanvas("Game");
    GameObject& list = MakeElement("List", root, {800, 800});
    // The list takes no clicks and the item no drags, so one press has two targets: the item for
    // Down and Up, the list for the drag.
    Probe(list, PointerHandler::DRAG | PointerHandler::SCROLL);
    Probe(MakeElement("Item", list, {400, 400}), CLICKS);
    // Within the threshold the press stays a tap.
    PressAt(CENTRE);
    // Five pixels from the press, which was at y 480.
    MoveTo({270, 475});
    ReleaseAt({270, 475});
    EXPECT_EQ(Events(), (Strings{"Item.Down", "Item.Up", "Item.Click"}));

    PressAt(CENTRE);
    MoveTo({270, 475});
    MoveTo({270, 460});
    MoveTo({270, 450});
    ReleaseAt({270, 450});
    // The first five pixels start nothing. Once the drag has begun the item still gets its Up,
    // before the list's EndDrag, but no Click.
    EXPECT_EQ(Events(), (Strings{"Item.Down", "List.BeginDrag", "List.Drag", "List.Drag", "Item.Up",
                                 "List.EndDrag"}));
}

TEST_F(PointerRouterTest, TheWheelGoesToTheScrollHandlerUnderThePointer) {
    GameObject& root = MakeCanvas("Game");
    GameObject& list = MakeElement("List", root, {800, 800});
    Probe(list, PointerHandler::SCROLL);
    Probe(MakeElement("Item", list, {400, 400}), CLICKS);
    // The second pixel lies outside the list, so just one of the two wheel turns is delivered.
    for (const Vector2 pixel : {CENTRE, Vector2{10, 10}}) {
        Frame([pixel](Input& input) {
            input.MovePointer(pixel);
            input.Scroll(-1.0f);
        });
    }
    EXPECT_EQ(Events(), (Strings{"List.Scroll"}));
}

// Accepts clicks alone and throws on each one, so Down and Up pass it by.
class ThrowingHandler : public Component, public PointerHandler {
public:
    unsigned AcceptedPointerEvents() const override { return CLICK; }
    void OnPointerClick(const PointerEventData&) override { throw std::runtime_error("broken"); }
};

TEST_F(PointerRouterTest, AHandlerThatThrowsIsLoggedAndTheOthersStillRun) {
    testsupport::LogCapture log;
    GameObject& root = MakeCanvas("Game");
    GameObject& button = MakeElement("Button", root, {400, 400});
    // Both handlers sit on the same object, so the probe's Click shows that the throw did not end
    // the delivery there.
    button.AddComponent<ThrowingHandler>();
    Probe(button, CLICKS);
    Tap(CENTRE);
    EXPECT_EQ(Events(), (Strings{"Button.Down", "Button.Up", "Button.Click"}));
    EXPECT_EQ(log.lines, (Strings{"Exception in pointer event of Button: broken"}));
}

} // namespace
} // namespace platform
