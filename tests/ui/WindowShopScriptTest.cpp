/*
 * Checks the crystal shop window: which tab it starts on, what its two tab buttons do, its click
 * sound and its cross. OpenShop creates the window and runs a frame, after which the tests read
 * the tabs and buttons from the script. As both buttons are hidden in a fresh shop, the tab tests
 * first switch them on by hand and run another frame before tapping.
 */
#include "ui/WindowShopScript.h"

#include "content/SoundClips.h"
#include "platform/RectTransform.h"
#include "ui/CrystalShopFixture.h"

#include <gtest/gtest.h>

namespace tapquest {
namespace {

struct WindowShopScriptTest : CrystalShopFixture {
    WindowShopScriptTest() { LoadShop(); }

    WindowShopScript& OpenShop() {
        platform::GameObject& window = WindowGui::Get().CreateWindowShop();
        Frame();
        return *window.GetComponent<WindowShopScript>();
    }
};

TEST_F(WindowShopScriptTest, AFreshShopShowsTheGachaOffersAndNoTabButtons) {
    WindowShopScript& shop = OpenShop();
    EXPECT_TRUE(shop.tabGacha_->ActiveInHierarchy());
    EXPECT_FALSE(shop.tabInapp_->ActiveInHierarchy());
    EXPECT_FALSE(shop.buttonTabGacha_->ActiveSelf());
    EXPECT_FALSE(shop.buttonTabInapp_->ActiveSelf());
    // The shop must come up alone, with no other window shown beside it.
    EXPECT_EQ(ShownWindows(), std::vector<std::string>{"WindowShop"});
    EXPECT_EQ(Object("Title").GetComponent<platform::Text>()->GetText(), "Crystal shop");
}

TEST_F(WindowShopScriptTest, TheInappTabButtonLeadsBackToTheGachaTab) {
    WindowShopScript& shop = OpenShop();
    const float start = shop.buttonTabStartPositionX_;
    const float height = shop.buttonTabGacha_->GetRectTransform()->Size().y;
    // The selected tab's button stands to the left of the common start position by a fixed share
    // of its own height, while the other button stays at the start. The buttons are laid out this
    // way even though they are hidden.
    EXPECT_FLOAT_EQ(shop.buttonTabGacha_->GetRectTransform()->anchoredPosition.x,
                    start - WindowShopScript::SELECTED_TAB_SHIFT * height);
    EXPECT_FLOAT_EQ(shop.buttonTabInapp_->GetRectTransform()->anchoredPosition.x, start);

    // Even shown by force, the in-app tab button only brings the gacha tab back, with a click.
    shop.buttonTabGacha_->SetActive(true);
    shop.buttonTabInapp_->SetActive(true);
    Frame();
    TapObject(*shop.buttonTabInapp_);
    EXPECT_TRUE(shop.tabGacha_->ActiveSelf());
    EXPECT_FALSE(shop.tabInapp_->ActiveSelf());
    EXPECT_FALSE(shop.buttonTabGacha_->ActiveSelf());
    EXPECT_FALSE(shop.buttonTabInapp_->ActiveSelf());
    // Exactly one click, so the tap is not handled twice.
    EXPECT_EQ(PlayedCount(SoundClips::Click), 1);
}

TEST_F(WindowShopScriptTest, TheGachaTabButtonSelectsItselfWithAClick) {
    WindowShopScript& shop = OpenShop();
    shop.buttonTabGacha_->SetActive(true);
    // The in-app tab is shown by force, so that hiding it again can be seen as the effect of the
    // tap.
    shop.tabInapp_->SetActive(true);
    Frame();
    TapObject(*shop.buttonTabGacha_);
    EXPECT_TRUE(shop.tabGacha_->ActiveSelf());
    EXPECT_FALSE(shop.tabInapp_->ActiveSelf());
    // The button was switched on above and stays on, unlike after a tap on the in-app button,
    // which hides both.
    EXPECT_TRUE(shop.buttonTabGacha_->ActiveSelf()) << "only the in-app tab hides the buttons";
    EXPECT_EQ(PlayedCount(SoundClips::Click), 1);
}

TEST_F(WindowShopScriptTest, TheClickIsSilentWithoutASoundPlayer) {
    WindowShopScript& shop = OpenShop();
    // Clears only the shop's own reference. The sound player is still in the scene, so a click
    // would be counted if the script looked for it anew.
    shop.gameSound_.Reset();
    shop.PlayClickSound();
    EXPECT_EQ(PlayedCount(SoundClips::Click), 0);
}

TEST_F(WindowShopScriptTest, TheCrossClosesTheShop) {
    OpenShop();
    TapObject("ButtonCross");
    Frame();
    EXPECT_TRUE(ShownWindows().empty());
    // The window has to leave the list kept by WindowGui as well as the screen.
    EXPECT_TRUE(WindowGui::Get().IsEmpty());
}

} // namespace
} // namespace tapquest
