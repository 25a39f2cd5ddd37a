/*
 * Checks that the crystal shop opens from its button, and also on a direct request while another
 * window and a tutorial overlay are up.
 */
#include "ui/ScriptButtonShop.h"

#include "ui/CrystalShopFixture.h"
#include "ui/ModalOverlay.h"

#include <gtest/gtest.h>

namespace tapquest {
namespace {

struct ScriptButtonShopTest : CrystalShopFixture {
    ScriptButtonShopTest() { LoadShop(); }
};

TEST_F(ScriptButtonShopTest, ATapOpensTheShop) {
    TapObject(CrystalShopTemplates::SHOP_BUTTON);
    EXPECT_EQ(ShownWindows(), std::vector<std::string>{"WindowShop"});
}

TEST_F(ScriptButtonShopTest, OpensTheShopOverAnOpenWindowOrTutorial) {
    WindowGui::Get().CreateWindowText("Info", "Text");
    Scene().CreateInterfaceObject("Overlay", &TutorialCanvas()).AddComponent<ModalOverlay>();
    // The static call goes past the button, so the test does not depend on a tap getting through.
    ScriptButtonShop::OpenShop();
    Frame();
    EXPECT_EQ(ShownWindows(), (std::vector<std::string>{"WindowText", "WindowShop"}));
}

} // namespace
} // namespace tapquest
