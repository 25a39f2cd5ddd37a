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
    EXPECT_TRUE(shop._TabGacha->ActiveInHierarchy());
    EXPECT_FALSE(shop._TabInapp->ActiveInHierarchy());
    EXPECT_FALSE(shop._ButtonTabGacha->ActiveSelf());
    EXPECT_FALSE(shop._ButtonTabInapp->ActiveSelf());
    EXPECT_EQ(ShownWindows(), std::vector<std::string>{"WindowShop"});
    EXPECT_EQ(Object("Title").GetComponent<platform::Text>()->GetText(), "Crystal shop");
}

TEST_F(WindowShopScriptTest, TheInappTabButtonLeadsBackToTheGachaTab) {
    WindowShopScript& shop = OpenShop();
    const float start = shop._ButtonTabStartPositionX;
    const float height = shop._ButtonTabGacha->GetRectTransform()->Size().y;
    EXPECT_FLOAT_EQ(shop._ButtonTabGacha->GetRectTransform()->anchoredPosition.x,
                    start - WindowShopScript::SELECTED_TAB_SHIFT * height);
    EXPECT_FLOAT_EQ(shop._ButtonTabInapp->GetRectTransform()->anchoredPosition.x, start);

    // Even shown by force, the in-app tab button only brings the gacha tab back, with a click.
    shop._ButtonTabGacha->SetActive(true);
    shop._ButtonTabInapp->SetActive(true);
    Frame();
    TapObject(*shop._ButtonTabInapp);
    EXPECT_TRUE(shop._TabGacha->ActiveSelf());
    EXPECT_FALSE(shop._TabInapp->ActiveSelf());
    EXPECT_FALSE(shop._ButtonTabGacha->ActiveSelf());
    EXPECT_FALSE(shop._ButtonTabInapp->ActiveSelf());
    EXPECT_EQ(PlayedCount(SoundClips::Click), 1);
}

TEST_F(WindowShopScriptTest, TheGachaTabButtonSelectsItselfWithAClick) {
    WindowShopScript& shop = OpenShop();
    shop._ButtonTabGacha->SetActive(true);
    shop._TabInapp->SetActive(true);
    Frame();
    TapObject(*shop._ButtonTabGacha);
    EXPECT_TRUE(shop._TabGacha->ActiveSelf());
    EXPECT_FALSE(shop._TabInapp->ActiveSelf());
    EXPECT_TRUE(shop._ButtonTabGacha->ActiveSelf()) << "only the in-app tab hides the buttons";
    EXPECT_EQ(PlayedCount(SoundClips::Click), 1);
}

TEST_F(WindowShopScriptTest, TheClickIsSilentWithoutASoundPlayer) {
    WindowShopScript& shop = OpenShop();
    shop._GameSound.Reset();
    shop.PlayClickSound();
    EXPECT_EQ(PlayedCount(SoundClips::Click), 0);
}

TEST_F(WindowShopScriptTest, TheCrossClosesTheShop) {
    OpenShop();
    TapObject("ButtonCross");
    Frame();
    EXPECT_TRUE(ShownWindows().empty());
    EXPECT_TRUE(WindowGui::Get().IsEmpty());
}

} // namespace
} // namespace tapquest
