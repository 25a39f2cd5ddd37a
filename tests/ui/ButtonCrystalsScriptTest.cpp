/*
 * Checks when the crystals button may open the shop window: a visible window or an open tutorial
 * blocks it, a hidden window does not. Tests go through a tap or call ShowCrystalShop() directly.
 */
#include "ui/ButtonCrystalsScript.h"

#include "ui/CrystalShopFixture.h"
#include "ui/ModalOverlay.h"

#include <gtest/gtest.h>

namespace tapquest {
namespace {

struct ButtonCrystalsScriptTest : CrystalShopFixture {
    ButtonCrystalsScriptTest() { LoadShop(); }

    ButtonCrystalsScript& Button() {
        return *Object(CrystalShopTemplates::CRYSTALS_BUTTON).GetComponent<ButtonCrystalsScript>();
    }
};

TEST_F(ButtonCrystalsScriptTest, ATapOnTheCrystalsCounterOpensTheShop) {
    TapObject("PlayerCrystalsBar");
    EXPECT_EQ(ShownWindows(), std::vector<std::string>{"WindowShop"});
}

TEST_F(ButtonCrystalsScriptTest, DoesNothingWhileAWindowIsOpen) {
    WindowGui::Get().CreateWindowText("Info", "Text");
    // Calling the handler tests its own check, whatever the open window does to taps.
    Button().ShowCrystalShop();
    Frame();
    EXPECT_EQ(ShownWindows(), std::vector<std::string>{"WindowText"});
}

TEST_F(ButtonCrystalsScriptTest, DoesNothingWhileATutorialIsOpen) {
    Scene().CreateInterfaceObject("Overlay", &TutorialCanvas()).AddComponent<ModalOverlay>();
    TapObject(CrystalShopTemplates::CRYSTALS_BUTTON);
    EXPECT_TRUE(ShownWindows().empty());
}

TEST_F(ButtonCrystalsScriptTest, AHiddenWindowDoesNotStopIt) {
    WindowGui::Get().CreateWindowText("Info", "Text").SetActive(false);
    Button().ShowCrystalShop();
    // The hidden text window is still a child of the canvas, so the shop is looked for as the last
    // child.
    EXPECT_EQ(WindowCanvas().Children().back()->Name(), "WindowShop");
}

} // namespace
} // namespace tapquest
