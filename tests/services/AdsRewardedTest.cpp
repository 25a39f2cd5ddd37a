/*
 * These tests drive the rewarded video component through its life in a scene: creation, loading,
 * showing, paying, dismissal and the next load. Time moves only through Frame and Play, so each
 * test places its checks between the frame that posts an answer and the frame that delivers it.
 * Tests that need a video install LocalAdsService before the scene is loaded, while the others
 * keep the fixture's null service, whose loads fail.
 */
#include "services/AdsRewarded.h"

#include "economy/PlayerItem.h"
#include "platform/LocalAdsService.h"
#include "platform/RewardedVideoOverlay.h"
#include "player/PlayerData.h"
#include "services/ServicesFixture.h"
#include "services/WebApi.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace tapquest {
namespace {

struct AdsRewarded_ : ServicesFixture {
    AdsRewarded& Ads() { return *Scene().FindObjectOfType<AdsRewarded>(); }
    double Crystals() { return PlayerData::Get().GetCurrency(PlayerItem::CURRENCY_CRYSTALS); }
    platform::RewardedVideoOverlay* Overlay() {
        return Scene().FindObjectOfType<platform::RewardedVideoOverlay>();
    }

    testsupport::LogCapture log;
};

// InitRewardedAds is called while the component still waits for its first frame, so both flags
// must stay false. That frame initializes it and starts the load by itself.
TEST_F(AdsRewarded_, LoadsNothingBeforeItsCreationStep) {
    engine.SetAds(std::make_unique<platform::LocalAdsService>(engine));
    LoadScene();
    WebApi::InitRewardedAds();
    EXPECT_FALSE(Ads().IsInitialized());
    EXPECT_FALSE(Ads().IsLoading());

    Frame();
    EXPECT_TRUE(Ads().IsInitialized());
    EXPECT_TRUE(Ads().IsLoading());
    Play(platform::LocalAdsService::LOAD_SECONDS);
    EXPECT_TRUE(Ads().HasLoadedAd());
    EXPECT_TRUE(log.Contains("Rewarded ad loaded successfully."));
}

TEST_F(AdsRewarded_, ShowWithoutALoadedAdStartsALoadAndPaysNothing) {
    // The null service fails every load on the next frame.
    LoadScene();
    Frame();
    // The first frame starts the load and this one delivers its failure.
    Frame();
    ASSERT_EQ(std::count(log.lines.begin(), log.lines.end(),
                         "Rewarded ad failed to load: No advertising service"),
              1);
    ASSERT_FALSE(Ads().HasLoadedAd());

    WebApi::ShowRewardedVideo(WebApi::REWARDED_VIDEO_CRYSTALS);
    EXPECT_TRUE(Ads().IsLoading());
    // A whole second passes, yet the count rises only from 1 to 2: one load for the show call,
    // with no retry of its own after a failure.
    Play(1.0);
    EXPECT_EQ(std::count(log.lines.begin(), log.lines.end(),
                         "Rewarded ad failed to load: No advertising service"),
              2);
    EXPECT_EQ(Crystals(), 0.0);
    EXPECT_TRUE(Windows().empty());
}

TEST_F(AdsRewarded_, VideoPaysOnALaterFrameAndTheDismissalLoadsTheNext) {
    engine.SetAds(std::make_unique<platform::LocalAdsService>(engine));
    LoadScene();
    // The extra frame covers the creation step, since the load time starts counting only there.
    Play(platform::LocalAdsService::LOAD_SECONDS + FRAME);
    ASSERT_TRUE(Ads().HasLoadedAd());

    WebApi::ShowRewardedVideo(WebApi::REWARDED_VIDEO_CRYSTALS);
    ASSERT_NE(Overlay(), nullptr);
    EXPECT_EQ(Crystals(), 0.0) << "nothing is paid inside the show call";
    Play(platform::LocalAdsService::VIDEO_SECONDS);
    ASSERT_TRUE(Overlay()->IsRewarded());
    // The overlay already counts as rewarded here, but the payment arrives through a callback on
    // the next frame.
    Frame();
    EXPECT_EQ(Crystals(), 15.0);
    EXPECT_TRUE(Ads().HasLoadedAd()) << "held until the dismissal";

    platform::GameObject* close = Scene().Find(platform::RewardedVideoOverlay::CLOSE_BUTTON_NAME);
    Tap(close->GetRectTransform()->ScreenRect().Center());
    Frame();
    EXPECT_EQ(Overlay(), nullptr);
    EXPECT_FALSE(Ads().HasLoadedAd());
    EXPECT_TRUE(Ads().IsLoading());
    Play(platform::LocalAdsService::LOAD_SECONDS);
    EXPECT_TRUE(Ads().HasLoadedAd());
    EXPECT_EQ(Crystals(), 15.0) << "paid once";
}

TEST_F(AdsRewarded_, AnswersAfterTheSceneEndedAreIgnored) {
    engine.SetAds(std::make_unique<platform::LocalAdsService>(engine));
    LoadScene();
    Frame();
    ASSERT_TRUE(Ads().IsLoading());
    // The scene is replaced while a load is under way. Playing half a second beyond the load time
    // makes sure that its answer would have come.
    engine.RegisterScene("Empty", [](platform::Scene&) {});
    session->SetScene(&engine.LoadScene("Empty"));
    Play(platform::LocalAdsService::LOAD_SECONDS + 0.5);
    EXPECT_FALSE(log.Contains("Rewarded ad loaded successfully."));
}

TEST_F(AdsRewarded_, ARewardThatCannotOpenItsWindowIsLoggedAndTheFrameGoesOn) {
    LoadScene();
    Frame();
    // A window manager without its canvas cannot open the reward window.
    Scene().Destroy(*WindowGui::Get().WindowCanvas());
    Frame();
    // Called directly, with no video shown, so the reward kind is still the default one, crystals.
    // The 15 crystals are credited even though the window fails, and the error must not escape
    // this call.
    Ads().HandleRewarded();
    EXPECT_EQ(Crystals(), 15.0);
    EXPECT_TRUE(log.Contains("Rewarded video reward error"));
}

} // namespace
} // namespace tapquest
