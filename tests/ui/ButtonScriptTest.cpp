/*
 * Checks that ButtonScript passes clicks on to its listener only when its object has both a parent
 * and a button, and that nothing runs once the script is destroyed.
 */
#include "ui/ButtonScript.h"

#include "platform/Button.h"
#include "platform/PointerEventData.h"
#include "ui/UiFixture.h"

#include <gtest/gtest.h>

namespace tapquest {
namespace {

struct ButtonScriptTest : UiFixture {
    ButtonScriptTest() { Load(); }
};

TEST_F(ButtonScriptTest, AClickRunsTheListenerOnlyOnAButtonWithAParent) {
    struct Case {
        bool parent;
        bool button;
        // The button's click and a direct call.
        int runs;
    };
    // Two runs are one click plus one direct call. In the incomplete setups the direct call must
    // be ignored too.
    for (const Case& c : {Case{true, true, 2}, Case{false, true, 0}, Case{true, false, 0}}) {
        platform::GameObject& object =
            Scene().CreateInterfaceObject("Adapter", c.parent ? gameCanvas : nullptr);
        // The button is added before the adapter, so it is already there when the listener is set.
        auto* button = c.button ? &object.AddComponent<platform::Button>() : nullptr;
        int clicks = 0;
        object.AddComponent<ButtonScript>().SetOnClickListener([&clicks] { ++clicks; });
        if (button != nullptr) {
            button->OnPointerClick({});
        }
        object.GetComponent<ButtonScript>()->OnClickListener();
        EXPECT_EQ(clicks, c.runs) << "parent " << c.parent << ", button " << c.button;
    }
}

TEST_F(ButtonScriptTest, AButtonOutlivingItsAdapterClicksHarmlessly) {
    platform::GameObject& object = Scene().CreateInterfaceObject("Adapter", gameCanvas);
    auto& button = object.AddComponent<platform::Button>();
    int clicks = 0;
    auto& adapter = object.AddComponent<ButtonScript>();
    adapter.SetOnClickListener([&clicks] { ++clicks; });
    Scene().Destroy(adapter);
    // The frame lets the destruction take effect before the surviving button is clicked.
    Frame();
    button.OnPointerClick({});
    EXPECT_EQ(clicks, 0);
}

} // namespace
} // namespace tapquest
