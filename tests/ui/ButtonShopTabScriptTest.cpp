/*
 * Checks how the three shop tabs move, which icons they carry, and how a tab behaves when its icon
 * is missing. Each test works on tabs from the loaded shop, looked up by shop state, and compares
 * positions with the tab's own stored start height, so the checks don't depend on the layout's
 * numbers.
 */
#include "ui/ButtonShopTabScript.h"

#include "core/GameAtlas.h"
#include "platform/Image.h"
#include "support/LogCapture.h"
#include "ui/ShopFixture.h"

#include <gtest/gtest.h>

namespace tapquest {
namespace {

struct ButtonShopTabScriptTest : ShopFixture {
    ButtonShopTabScriptTest() { LoadShop(); }

    ButtonShopTabScript& Tab(int state) {
        return *Object(ShopTemplates::TAB_NAMES[state]).GetComponent<ButtonShopTabScript>();
    }
    float Y(const ButtonShopTabScript& tab) {
        return tab.GetGameObject().GetRectTransform()->anchoredPosition.y;
    }
    platform::Vector2 IconPosition(const ButtonShopTabScript& tab) {
        return tab.icon_->GetRectTransform()->anchoredPosition;
    }
};

TEST_F(ButtonShopTabScriptTest, TheTabShownStandsRaisedWithItsIconLowerOnIt) {
    // Each tab is raised in turn and must drop back when the next is shown, so a height that added
    // up over clicks would fail here.
    for (int shown : {ItemShop::STATE_SUPPORT, ItemShop::STATE_WEAPONS, ItemShop::STATE_SOULS}) {
        ClickTab(shown);
        for (int state = 0; state < 3; ++state) {
            ButtonShopTabScript& tab = Tab(state);
            // For a tab 100 high, d is 30: the shown tab stands 30 above startY_ with its icon at
            // 15, the others stand at startY_ with their icons at 30.
            const float d = 0.3f * tab.GetGameObject().GetRectTransform()->Size().y;
            const bool raised = state == shown;
            EXPECT_FLOAT_EQ(Y(tab), tab.startY_ + (raised ? d : 0.0f)) << shown << state;
            EXPECT_EQ(IconPosition(tab), (platform::Vector2{0.0f, raised ? 0.5f * d : d}));
        }
    }
}

TEST_F(ButtonShopTabScriptTest, EachTabShowsItsOwnIcon) {
    const platform::SpriteAtlas& atlas = GameAtlas::Get();
    EXPECT_EQ(Tab(0).icon_->GetComponent<platform::Image>()->sprite, atlas.Array("IconAllies")[2]);
    EXPECT_EQ(Tab(1).icon_->GetComponent<platform::Image>()->sprite, atlas.Get("Crystal"));
    EXPECT_EQ(Tab(2).icon_->GetComponent<platform::Image>()->sprite, atlas.Get("Soul"));
}

TEST_F(ButtonShopTabScriptTest, ATabWithoutAnIconLogsTheFailureAndStillWorks) {
    testsupport::LogCapture log;
    platform::GameObject& button =
        Scene().CreateInterfaceObject("BrokenTab", &Object(ShopTemplates::SHOP_PANEL));
    auto& tab = button.AddComponent<ButtonShopTabScript>();
    // The state must be set before the first frame, as both log lines print it. The exception
    // falls between them and is caught, so the click below still reaches the shop.
    tab.itemShopState_ = ItemShop::STATE_SOULS;
    Frame();
    EXPECT_TRUE(log.Contains("ITEM SHOP STATE A 2"));
    EXPECT_TRUE(log.Contains("Exception: "));
    EXPECT_TRUE(log.Contains("ITEM SHOP STATE B 2"));
    tab.OnClick();
    EXPECT_EQ(shop->GetShopState(), ItemShop::STATE_SOULS);
}

} // namespace
} // namespace tapquest
