/*
 * Runs the local ads service frame by frame: rewarded videos shown as an overlay with a countdown,
 * and a banner shown as a strip. Load plays frames until an ad is delivered, and Show puts it on
 * screen with callbacks that add to the events list, from which the order of reward and dismissal
 * is read. Callbacks come on a later frame than the tap or the end of the countdown that causes
 * them, so the tests play a frame before they look.
 */
#include "platform/LocalAdsService.h"

#include "platform/AdBannerStrip.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/PointerRouter.h"
#include "platform/RewardedVideoOverlay.h"
#include "platform/Text.h"
#include "support/InterfaceFixture.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

struct LocalAdsService_ : testsupport::InterfaceFixture {
    LocalAdsService_() {
        engine.SetAds(std::make_unique<LocalAdsService>(engine));
        // A game interface with a button over the whole window, built before any ad.
        GameObject& game = MakeCanvas("GameCanvas", Canvas::ORDER_GAME);
        MakeElement("GameButton", game, {1080.0f, 1920.0f}).AddComponent<Button>();
        MakeCanvas("TutorialCanvas", Canvas::ORDER_TUTORIAL);
    }

    // Frames of 1/60 s until `seconds` of frame time have passed.
    void Play(double seconds) {
        // Adding 0.5 before the cast rounds to the nearest frame, so a product that falls just
        // short of a whole number loses no frame: 0.1 s gives 6 frames and 1 s gives 60.
        for (int frames = static_cast<int>(seconds * 60.0 + 0.5); frames > 0; --frames) {
            Frame();
        }
    }

    // Returns null if no ad came within a tenth of a second after the load time. The callback
    // writes to a local variable, so it has to run during the frames played here.
    std::shared_ptr<RewardedAd> Load() {
        std::shared_ptr<RewardedAd> loaded;
        engine.Ads().LoadRewardedAd(
            "R-M-12345678-1", [&loaded](std::shared_ptr<RewardedAd> ad) { loaded = ad; },
            [](const std::string& message) { ADD_FAILURE() << message; });
        Play(LocalAdsService::LOAD_SECONDS + 0.1);
        return loaded;
    }

    void Show(RewardedAd& ad) {
        engine.Ads().ShowRewardedAd(
            ad, [this] { events.push_back("rewarded"); },
            [this] { events.push_back("dismissed"); });
    }

    // Looked up afresh on each call, because the overlay disappears when the video is dismissed;
    // the result is null from then on.
    RewardedVideoOverlay* Overlay() const { return scene.FindObjectOfType<RewardedVideoOverlay>(); }
    GameObject* CloseButton() const {
        // The true lets the search find the button while it is inactive, as it is until the
        // countdown ends.
        return scene.Find(RewardedVideoOverlay::CLOSE_BUTTON_NAME, true);
    }
    Vector2 CentreOf(const GameObject& object) const {
        return object.GetRectTransform()->ScreenRect().Center();
    }

    std::vector<std::string> events;
};

TEST_F(LocalAdsService_, LoadDeliversTheAdOnAFrameAfterTheLoadTime) {
    std::shared_ptr<RewardedAd> loaded;
    engine.Ads().LoadRewardedAd(
        "R-M-12345678-1", [&loaded](std::shared_ptr<RewardedAd> ad) { loaded = ad; },
        [](const std::string&) {});
    EXPECT_EQ(loaded, nullptr);

    // Stops a tenth of a second before the load time, and the next Play ends a tenth after it,
    // which brackets the moment of delivery.
    Play(LocalAdsService::LOAD_SECONDS - 0.1);
    EXPECT_EQ(loaded, nullptr);
    Play(0.2);
    EXPECT_NE(loaded, nullptr);
}

TEST_F(LocalAdsService_, VideoCountsDownThenRewardsThenDismissesOnClose) {
    auto ad = Load();
    ASSERT_NE(ad, nullptr);
    Show(*ad);

    RewardedVideoOverlay* overlay = Overlay();
    ASSERT_NE(overlay, nullptr);
    EXPECT_GT(overlay->GetGameObject().GetComponent<Canvas>()->sortOrder, Canvas::ORDER_TUTORIAL);
    // The overlay takes every tap; the game's button beneath cannot be reached.
    Frame();
    // The game's button fills the window, so another element at this point has to be the
    // overlay's. The same point finds the button again once the video is closed.
    EXPECT_NE(PointerRouter::ElementAt(scene, {270.0f, 480.0f})->Name(), "GameButton");
    EXPECT_EQ(scene.Find(RewardedVideoOverlay::COUNTDOWN_NAME)->GetComponent<Text>()->GetText(),
              "5");

    Play(LocalAdsService::VIDEO_SECONDS - 0.5);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(CloseButton()->ActiveSelf());
    // Tapping where the close button will be does nothing yet.
    Tap(CentreOf(*CloseButton()));
    EXPECT_NE(Overlay(), nullptr);

    // With the single frame played after Show, this comes to at least one frame more than the
    // video lasts. The reward needs that frame, as it is heard only on the one after the countdown
    // ends.
    Play(0.5);
    EXPECT_EQ(events, std::vector<std::string>{"rewarded"});
    ASSERT_TRUE(CloseButton()->ActiveSelf());

    Tap(CentreOf(*CloseButton()));
    EXPECT_EQ(events, std::vector<std::string>{"rewarded"}) << "dismissal waits for a frame";
    Frame();
    EXPECT_EQ(events, (std::vector<std::string>{"rewarded", "dismissed"}));
    EXPECT_EQ(Overlay(), nullptr);
    EXPECT_EQ(PointerRouter::ElementAt(scene, {270.0f, 480.0f})->Name(), "GameButton");
}

TEST_F(LocalAdsService_, RewardReachesTheCallerOnlyOnALaterFrame) {
    auto ad = Load();
    Show(*ad);
    // The overlay posts the reward in the frame its countdown ends; it is heard when the next
    // frame begins, not inside the overlay's own update.
    for (int frame = 0; frame < 600 && !Overlay()->IsRewarded(); ++frame) {
        Frame();
    }
    // The loop also gives up after 600 frames, ten seconds, so this tells a finished countdown
    // from one that never ended.
    ASSERT_TRUE(Overlay()->IsRewarded());
    EXPECT_TRUE(events.empty());
    Frame();
    EXPECT_EQ(events, std::vector<std::string>{"rewarded"});
}

TEST_F(LocalAdsService_, AnAdIsShownOnceOnly) {
    testsupport::LogCapture log;
    auto ad = Load();
    Show(*ad);
    // A second Show during the video adds no overlay; it is only logged.
    Show(*ad);
    EXPECT_EQ(scene.FindObjectsOfType<RewardedVideoOverlay>().size(), 1u);
    EXPECT_TRUE(log.Contains("Rewarded video is on screen already"));

    Play(LocalAdsService::VIDEO_SECONDS + 0.1);
    Tap(CentreOf(*CloseButton()));
    Frame();
    // Emptied so that the last check sees only what the third Show reports.
    events.clear();

    // Spent: showing it again shows nothing and only reports the dismissal.
    Show(*ad);
    EXPECT_EQ(Overlay(), nullptr);
    Frame();
    EXPECT_EQ(events, std::vector<std::string>{"dismissed"});
}

TEST_F(LocalAdsService_, DestroyingAnAdOnScreenDismissesItWithoutReward) {
    auto ad = Load();
    Show(*ad);
    Play(1.0);
    engine.Ads().DestroyRewardedAd(*ad);
    // The caller lets go of the ad before any frame runs, so the dismissal has to arrive without
    // the caller keeping the ad alive.
    ad.reset();
    Frame();
    Frame();
    EXPECT_EQ(Overlay(), nullptr);
    EXPECT_EQ(events, std::vector<std::string>{"dismissed"});
}

TEST_F(LocalAdsService_, SceneEndingDuringTheVideoDismissesItWithoutReward) {
    auto ad = Load();
    Show(*ad);
    Play(1.0);
    // The scene change takes the overlay with it before the countdown is over, and the caller
    // still has to hear of the dismissal.
    engine.LoadScene("Test");
    ad.reset();
    Frame();
    EXPECT_EQ(events, std::vector<std::string>{"dismissed"});
}

TEST_F(LocalAdsService_, BannerIsAStripAtTheBottomCentreAboveTheGameInterface) {
    engine.GetScreen().Resize(600, 960);
    Frame();
    engine.Ads().ShowStickyBanner("R-M-12345678-2", 320);
    Frame();

    GameObject* strip = scene.Find(AdBannerStrip::STRIP_NAME);
    ASSERT_NE(strip, nullptr);
    // In a window of 600 by 960 a centred strip 320 wide runs from x 140 to 460. Its largest y
    // equals the window's height, as y grows downwards.
    const Rect rect = strip->GetRectTransform()->ScreenRect();
    EXPECT_NEAR(rect.width, 320.0f, 0.5f);
    EXPECT_NEAR(rect.height, LocalAdsService::BANNER_HEIGHT_DP, 0.5f);
    EXPECT_NEAR(rect.Center().x, 300.0f, 0.5f);
    EXPECT_NEAR(rect.Max().y, 960.0f, 0.5f);
    EXPECT_EQ(strip->FindChild("AdBannerLabel")->GetComponent<Text>()->GetText(), "Ad");

    // Drawn after the game interface, before the windows and the tutorial.
    const auto order = Canvas::InDrawOrder(scene);
    std::vector<std::string> names;
    for (const Canvas* canvas : order) {
        names.push_back(canvas->GetGameObject().Name());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"GameCanvas", AdBannerStrip::OBJECT_NAME,
                                               "TutorialCanvas"}));
    // A placeholder: a tap on it still reaches the game.
    EXPECT_EQ(PointerRouter::ElementAt(scene, rect.Center())->Name(), "GameButton");

    // The strip keeps its size in window pixels when the window changes.
    engine.GetScreen().Resize(1200, 1920);
    Frame();
    // The window is twice as large now, so a strip that scaled with it would be 640 wide.
    EXPECT_NEAR(strip->GetRectTransform()->ScreenRect().width, 320.0f, 0.5f);
}

TEST_F(LocalAdsService_, TheCaptionsOfTheGameRelabelTheBannerAndTheNextVideo) {
    engine.Ads().ShowStickyBanner("R-M-12345678-2", 320);
    Frame();
    // In order, these are the video's title, the text that replaces the countdown once the reward
    // is earned, and the banner's label. The banner already on screen changes at once, with no
    // frame in between.
    engine.Ads().SetCaptions({"Видеореклама", "Награда получена", "Реклама"});
    EXPECT_EQ(scene.Find("AdBannerLabel", true)->GetComponent<Text>()->GetText(), "Реклама");

    auto ad = Load();
    Show(*ad);
    Frame();
    EXPECT_EQ(scene.Find("AdTitle", true)->GetComponent<Text>()->GetText(), "Видеореклама");
    Play(LocalAdsService::VIDEO_SECONDS + 0.1);
    EXPECT_EQ(scene.Find(RewardedVideoOverlay::COUNTDOWN_NAME)->GetComponent<Text>()->GetText(),
              "Награда получена");
}

TEST_F(LocalAdsService_, ASecondBannerReplacesTheFirst) {
    engine.Ads().ShowStickyBanner("R-M-12345678-2", 320);
    Frame();
    engine.Ads().ShowStickyBanner("R-M-12345678-2", 400);
    Frame();
    const auto banners = scene.FindObjectsOfType<AdBannerStrip>();
    // One banner is left, and its width of 400 shows that it is the second.
    ASSERT_EQ(banners.size(), 1u);
    EXPECT_EQ(banners.front()->WidthPixels(), 400);
}

} // namespace
} // namespace platform
