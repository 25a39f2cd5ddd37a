/*
 * Checks how a button answers the pointer: which callbacks a tap runs, how its image is tinted and
 * what becomes of a press when the button is hidden. The fixture puts the button over a full-size
 * panel that records clicks, so a click that slips through shows up in Events. Tints are read from
 * a freshly built draw list, so they are tested as drawn.
 */
#include "platform/Button.h"

#include "platform/DrawList.h"
#include "platform/Image.h"
#include "support/InterfaceFixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace platform {
namespace {

using Strings = std::vector<std::string>;
// Middle of the 540×960 window, in pixels. At half scale the 400×200 button covers 170..370 across
// and 430..530 down around it.
constexpr Vector2 CENTRE{270, 480};

struct ButtonTest : testsupport::InterfaceFixture {
    GameObject& root = MakeCanvas("Game");
    // Members are initialised in the order declared, so this panel becomes the earlier sibling and
    // lies behind the button. Moving it below the button would change what a tap hits.
    GameObject& behind = [this]() -> GameObject& {
        GameObject& panel = MakeElement("Behind", root, {1080, 1920});
        Probe(panel, PointerHandler::CLICK);
        return panel;
    }();
    GameObject& object = MakeElement("ButtonBuy", root, {400, 200});
    Image& image = object.AddComponent<Image>();
    Button& button = object.AddComponent<Button>();

    Color DrawnColor() {
        DrawList list;
        list.Build(scene);
        for (const DrawItem& item : list.Items()) {
            if (item.object.Get() == &object) {
                return item.color;
            }
        }
        ADD_FAILURE() << "the button is not drawn";
        return {};
    }
};

TEST_F(ButtonTest, AClickRunsTheCallbacksInOrderOnlyWhileInteractable) {
    Strings calls;
    button.AddListener([&] { calls.push_back("first"); });
    button.AddListener([&] {
        calls.push_back("second");
        // Added during a click: runs from the next click on.
        button.AddListener([&] { calls.push_back("late"); });
    });
    Tap(CENTRE);
    EXPECT_EQ(calls, (Strings{"first", "second"}));
    button.interactable = false;
    Tap(CENTRE);
    EXPECT_EQ(calls.size(), 2u);
    // Not interactable, it still keeps the click from what lies behind.
    EXPECT_TRUE(Events().empty());
    button.interactable = true;
    button.RemoveAllListeners();
    Tap(CENTRE);
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(ButtonTest, ItsImageIsTintedWhilePressedUnderThePointerAndWhileDisabled) {
    image.color = {1, 0.5f, 1, 1};
    // The tint multiplies the image's own colour: green is 0.5 × 0.78 = 0.39.
    const Color pressed{0.78f, 0.39f, 0.78f, 1};
    EXPECT_EQ(DrawnColor(), image.color);
    PressAt(CENTRE);
    EXPECT_EQ(DrawnColor(), pressed);
    // Dragged off, it looks released; back on, pressed again.
    MoveTo({10, 10});
    EXPECT_EQ(DrawnColor(), image.color);
    MoveTo(CENTRE);
    EXPECT_EQ(DrawnColor(), pressed);
    ReleaseAt(CENTRE);
    EXPECT_EQ(DrawnColor(), image.color);
    button.interactable = false;
    EXPECT_EQ(DrawnColor(), (Color{0.78f, 0.39f, 0.78f, 0.5f}));
}

TEST_F(ButtonTest, APressWhoseReleaseWasMissedWhileHiddenIsForgotten) {
    PressAt(CENTRE);
    // The release comes while the button is inactive, so the button cannot rely on seeing it and
    // must drop the press by itself.
    object.SetActive(false);
    ReleaseAt(CENTRE);
    object.SetActive(true);
    Frame();
    EXPECT_EQ(button.Tint(), button.normalTint);
}

} // namespace
} // namespace platform
