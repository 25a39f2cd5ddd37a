/*
 * Runs the crystal shop and the rewarded videos in the full game scene, from a tap on a button to
 * the window it opens and the crystals it pays or costs. The fixture puts in the local ad service,
 * skips the tutorials and loads the game, in that order. The tests then wait out the service's
 * load and video times instead of faking its answers.
 */
#include "content/CrystalShopTemplates.h"

#include "economy/PlayerItem.h"
#include "game/GameSceneFixture.h"
#include "meta/PanelShopGachaScript.h"
#include "platform/Button.h"
#include "platform/LocalAdsService.h"
#include "platform/RewardedVideoOverlay.h"
#include "services/AdsRewarded.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace tapquest {
namespace {

// The crystal shop, the video buttons and the scene's ads in the real game scene, on the local
// ad service.
struct CrystalShopWiringTest : GameSceneFixture {
    CrystalShopWiringTest() {
        // The service has to be in place before the scene loads, since the scene's ads work on it.
        engine.SetAds(std::make_unique<platform::LocalAdsService>(engine));
        SkipTutorials();
        LoadGame();
    }

    double Crystals() { return Player().GetCurrency(PlayerItem::CURRENCY_CRYSTALS); }
    platform::RewardedVideoOverlay* Overlay() {
        return Scene().FindObjectOfType<platform::RewardedVideoOverlay>();
    }
    bool Interactable(const char* name) {
        return Object(name).GetComponent<platform::Button>()->interactable;
    }
};

TEST_F(CrystalShopWiringTest, BothShopButtonsOpenTheShopOnTheMainScreen) {
    TapObject(CrystalShopTemplates::CRYSTALS_BUTTON);
    EXPECT_EQ(Windows(), std::vector<std::string>{"WindowShop"});
    TapObject("ButtonCross");
    // The closed window leaves the list of windows once a frame has run.
    Frame();
    ASSERT_TRUE(Windows().empty());
    TapObject(CrystalShopTemplates::SHOP_BUTTON);
    EXPECT_EQ(Windows(), std::vector<std::string>{"WindowShop"});
}

TEST_F(CrystalShopWiringTest, APullBoughtInTheShopRaisesAWeaponAndShowsItsResult) {
    // Exactly the price of the first offer, so the purchase must bring the balance down to zero.
    Player().SetCurrency(PlayerItem::CURRENCY_CRYSTALS, 30.0);
    TapObject(CrystalShopTemplates::SHOP_BUTTON);
    std::vector<PanelShopGachaScript*> offers;
    Object(CrystalShopTemplates::WINDOW).GetComponentsInChildren(offers);
    ASSERT_EQ(offers.front()->cost_, 30);
    Tap(offers.front()->buttonBuy_->GetGameObject().GetRectTransform()->ScreenRect().Center());
    Frame();
    EXPECT_EQ(Crystals(), 0.0);
    // The result opens on top of the shop, which stays open beneath it.
    EXPECT_EQ(Windows(), (std::vector<std::string>{"WindowShop", "WindowGachaGain"}));
    int ranks = 0;
    for (const PlayerItem* weapon : Player().GetWeaponItems()) {
        ranks += weapon->GetRank();
    }
    // The sum over all weapons shows that one pull gives one rank in total, whichever weapon
    // received it.
    EXPECT_EQ(ranks, 1);
}

TEST_F(CrystalShopWiringTest, ACrystalsVideoPaysFifteenCrystalsOnce) {
    // The extra 0.1 s takes the wait safely past the moment the ad is ready.
    Play(platform::LocalAdsService::LOAD_SECONDS + 0.1);
    ASSERT_TRUE(Scene().FindObjectOfType<AdsRewarded>()->HasLoadedAd());

    TapObject(CrystalShopTemplates::VIDEO_CRYSTALS_BUTTON);
    ASSERT_EQ(Windows(), std::vector<std::string>{"WindowConfirm"});
    TapObject("ButtonConfirm");
    ASSERT_NE(Overlay(), nullptr);
    Play(platform::LocalAdsService::VIDEO_SECONDS + 0.1);
    // The reward is paid when the video has run its time, while the overlay is still on the
    // screen.
    EXPECT_EQ(Crystals(), 15.0);
    EXPECT_EQ(Windows(), std::vector<std::string>{"WindowReward"});

    Tap(Object(platform::RewardedVideoOverlay::CLOSE_BUTTON_NAME)
            .GetRectTransform()
            ->ScreenRect()
            .Center());
    // This wait covers both the closing of the overlay and the loading of the next ad. The
    // crystals are checked again afterwards, because closing must not pay a second time.
    Play(platform::LocalAdsService::LOAD_SECONDS + 0.1);
    EXPECT_EQ(Overlay(), nullptr);
    EXPECT_EQ(Crystals(), 15.0) << "paid once";
    EXPECT_TRUE(Scene().FindObjectOfType<AdsRewarded>()->HasLoadedAd()) << "the next one";
}

TEST_F(CrystalShopWiringTest, ADoubleCoinsBonusStillRunningAfterARelaunchKeepsTheButtonLocked) {
    Player().ActivateX2CoinsForRewardedVideo();
    Frame();
    ASSERT_FALSE(Interactable(CrystalShopTemplates::VIDEO_X2_COINS_BUTTON));
    // The bonus runs on the wall clock: two of its ten minutes pass before the relaunch, which
    // leaves the 08:00 read from the label below.
    engine.Wall().Move(120.0);
    Relaunch();
    Frame();
    EXPECT_FALSE(Interactable(CrystalShopTemplates::VIDEO_X2_COINS_BUTTON));
    EXPECT_EQ(Object(CrystalShopTemplates::VIDEO_X2_COINS_BUTTON)
                  .FindChild("LabelTimer")
                  ->GetComponent<platform::Text>()
                  ->GetText(),
              "08:00");
    // The lock belongs to the double coins alone; the crystals video stays on offer.
    EXPECT_TRUE(Interactable(CrystalShopTemplates::VIDEO_CRYSTALS_BUTTON));
}

} // namespace
} // namespace tapquest
