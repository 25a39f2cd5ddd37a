/*
 * These tests cover WebApi, the game's one way to its outside services: rewarded videos, the
 * interstitial gate, the language, analytics and the store review. Videos and reviews answer
 * through callbacks on later frames, so those tests step frames between the request and the check.
 * The gate and the kind of the last video live in the shared state that State() returns, which
 * starts anew with each run. Calls that need a scene throw std::logic_error when there is none.
 */
#include "services/WebApi.h"

#include "core/GameFixture.h"
#include "core/Tools.h"
#include "economy/PlayerItem.h"
#include "platform/LocalAdsService.h"
#include "platform/RewardedVideoOverlay.h"
#include "player/PlayerData.h"
#include "services/RecordingAnalyticsService.h"
#include "services/RecordingReviewService.h"
#include "services/ServicesFixture.h"
#include "support/LogCapture.h"
#include "ui/WindowScript.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace tapquest {
namespace {

using WebApiAnalytics = ServicesFixture;

// Rewarded videos watched to the end through the simulated ad service.
struct WebApiVideo : ServicesFixture {
    WebApiVideo() {
        engine.SetAds(std::make_unique<platform::LocalAdsService>(engine));
        LoadScene();
        // One frame starts the load and the rest completes it, so each test begins with a video
        // ready to show.
        Play(platform::LocalAdsService::LOAD_SECONDS + FRAME);
    }

    // Watches the video to its reward, and one frame more for the reward to arrive.
    void WatchToReward() {
        Play(platform::LocalAdsService::VIDEO_SECONDS);
        Frame();
        ASSERT_TRUE(Scene().FindObjectOfType<platform::RewardedVideoOverlay>()->IsRewarded());
    }
    double Crystals() { return PlayerData::Get().GetCurrency(PlayerItem::CURRENCY_CRYSTALS); }
};

TEST_F(WebApiVideo, CrystalsVideoPays15OnceAndOpensARewardWindowThatSkipsTheGate) {
    WebApi::ShowRewardedVideo(WebApi::REWARDED_VIDEO_CRYSTALS);
    WatchToReward();
    // The extra time would bring out a second payment for the same video.
    Play(2.0);

    EXPECT_EQ(Crystals(), 15.0);
    const auto windows = Windows();
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_EQ(windows[0]->Name(), "WindowReward");
    EXPECT_EQ(Label(*windows[0], "Gold"), "15");
    EXPECT_EQ(Label(*windows[0], "Description"), Vocab::GetString("GotRewardForVideo"));
    EXPECT_FALSE(windows[0]->GetComponent<WindowScript>()->showAdOnClose_);
}

TEST_F(WebApiVideo, DoubleCoinsVideoStartsTheTimerAndSaysTenMinutes) {
    WebApi::ShowRewardedVideo(WebApi::REWARDED_VIDEO_X2_COINS);
    WatchToReward();

    EXPECT_TRUE(PlayerData::Get().IsX2CoinsRewardedVideoActive());
    // The bonus lasts 600 seconds; the tolerance of one second allows for the time played since it
    // started.
    EXPECT_NEAR(PlayerData::Get().GetX2CoinsRewardedVideoTimeLeft(), 600.0f, 1.0f);
    EXPECT_EQ(Crystals(), 0.0);
    const auto windows = Windows();
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_EQ(windows[0]->Name(), "WindowText");
    EXPECT_EQ(Label(*windows[0], "Title"), "Video reward");
    EXPECT_EQ(Label(*windows[0], "Description"), "Double coins are on for the next 10 minutes!");
}

// The kind is remembered in a single place and read when the reward arrives. The second call
// replaces crystals by double coins while the first video is playing, and opens no second overlay.
TEST_F(WebApiVideo, TwoShowsOfDifferentKindsPayTheLaterKind) {
    WebApi::ShowRewardedVideo(WebApi::REWARDED_VIDEO_CRYSTALS);
    Play(1.0);
    WebApi::ShowRewardedVideo(WebApi::REWARDED_VIDEO_X2_COINS);
    WatchToReward();
    Play(1.0);

    EXPECT_EQ(Crystals(), 0.0);
    EXPECT_TRUE(PlayerData::Get().IsX2CoinsRewardedVideoActive());
    EXPECT_EQ(Windows().size(), 1u);
    EXPECT_EQ(Scene().FindObjectsOfType<platform::RewardedVideoOverlay>().size(), 1u);
}

TEST_F(WebApiVideo, AnUnknownKindPaysNothing) {
    // The number matches neither kind. The video still runs to its reward, but nothing is credited
    // and no window opens.
    WebApi::ShowRewardedVideo(7);
    WatchToReward();
    EXPECT_EQ(Crystals(), 0.0);
    EXPECT_FALSE(PlayerData::Get().IsX2CoinsRewardedVideoActive());
    EXPECT_TRUE(Windows().empty());
}

TEST(WebApi, ShowWithoutAdsRewardedInTheSceneIsAnError) {
    GameFixture game;
    EXPECT_THROW(WebApi::ShowRewardedVideo(WebApi::REWARDED_VIDEO_CRYSTALS), std::logic_error);
    EXPECT_THROW(WebApi::InitRewardedAds(), std::logic_error);
}

// The interstitial gate on the session's wall clock.
struct WebApiGate : ::testing::Test {
    // Moves the wall clock and lets a little over a second of play pass, so the game reads the
    // clock anew (the pinned wall clock moves only when it is moved).
    void Later(double seconds) {
        game.clock.Move(seconds);
        // The play time is needed only for the refresh and doesn't count towards the gate, so 99
        // seconds here are exactly 99 on the clock.
        game.Play(1.1);
    }
    double LastTime() { return WebApi::State().lastInterstitialTime_; }

    testsupport::LogCapture log;
    GameFixture game;
};

TEST_F(WebApiGate, BelowLevelThreeNothingHappens) {
    PlayerData::Get().SetCurrentGameLevel(2);
    // Calls 200 seconds apart would open the gate at a higher level. The last time stays 0, so a
    // call below level three doesn't even start the wait.
    for (int i = 0; i < 3; ++i) {
        WebApi::ShowInterstitial();
        Later(200.0);
    }
    EXPECT_EQ(LastTime(), 0.0);
    EXPECT_FALSE(log.Contains("Interstitial gate open"));
}

TEST_F(WebApiGate, FirstCallStartsTheClockAndTheGateOpensOnlyAfter100Seconds) {
    PlayerData::Get().SetCurrentGameLevel(3);
    // With no earlier time stored, the first call only notes the present one and leaves the gate
    // closed.
    WebApi::ShowInterstitial();
    const double started = LastTime();
    EXPECT_EQ(started, Tools::GetTotalSeconds());
    EXPECT_FALSE(log.Contains("Interstitial gate open"));

    // At 99 seconds the gate is closed, and the refused call must leave the stored time alone;
    // otherwise frequent calls would put off the opening forever.
    Later(99.0);
    WebApi::ShowInterstitial();
    EXPECT_EQ(LastTime(), started);
    EXPECT_FALSE(log.Contains("Interstitial gate open"));

    // 99 + 1 = 100 seconds since the start: the limit itself already opens the gate.
    Later(1.0);
    ASSERT_EQ(Tools::GetTotalSeconds() - started, 100.0);
    WebApi::ShowInterstitial();
    EXPECT_EQ(LastTime(), started + 100.0);
    EXPECT_TRUE(log.Contains("Interstitial gate open"));

    // The clock was set again: the next opening is 100 seconds from now.
    log.lines.clear();
    // 150 seconds after the first call but only 50 after the opening, so the gate is closed again.
    Later(50.0);
    WebApi::ShowInterstitial();
    EXPECT_FALSE(log.Contains("Interstitial gate open"));
}

TEST(WebApi, EveryRunStartsWithTheGateClosedAndTheCrystalsKind) {
    GameFixture game;
    PlayerData::Get().SetCurrentGameLevel(5);
    // This call stores a time and the next line changes the kind, so the restart has two values to
    // reset.
    WebApi::ShowInterstitial();
    WebApi::State().lastRewardedVideoType_ = WebApi::REWARDED_VIDEO_X2_COINS;
    game.Restart();
    EXPECT_EQ(WebApi::State().lastInterstitialTime_, 0.0);
    EXPECT_EQ(WebApi::State().lastRewardedVideoType_, WebApi::REWARDED_VIDEO_CRYSTALS);
}

TEST(WebApi, LanguageIsRussianOnlyForRussian) {
    GameFixture game;
    EXPECT_EQ(WebApi::GetLanguage(), "en") << "before the application says";
    const struct {
        const char* given;
        // Any code other than "ru", the empty one included, falls back to English.
        const char* expected;
    } cases[] = {{"ru", "ru"}, {"en", "en"}, {"uk", "en"}, {"be", "en"}, {"", "en"}};
    for (const auto& c : cases) {
        WebApi::SetLanguage(c.given);
        EXPECT_EQ(WebApi::GetLanguage(), c.expected) << c.given;
    }
}

// The value is written as a JSON string even when it looks like a number, so "12" keeps its quotes
// and "1e+21" its spelling.
TEST(WebApi, AnalyticsParametersOfTheGamesEventsAreTheOneMemberObject) {
    const struct {
        const char* name;
        const char* value;
        const char* expected;
    } cases[] = {
        {"player_progress", "Loaded", R"({"player_progress":"Loaded"})"},
        {"kill_enemy", "12", R"({"kill_enemy":"12"})"},
        {"kill_enemy", "1e+21", R"({"kill_enemy":"1e+21"})"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WebApi::AnalyticsParameters(c.name, c.value), c.expected);
    }
}

TEST(WebApi, AnalyticsParametersEscapeWhatJsonNeeds) {
    const std::string name = "say \"hi\"";
    const std::string value = "back\\slash \"quoted\"\nnext";
    const std::string text = WebApi::AnalyticsParameters(name, value);
    // In the raw literal \n is a backslash and a letter, as JSON writes a line break. Parsing the
    // text back must return the original name and value.
    EXPECT_EQ(text, R"({"say \"hi\"":"back\\slash \"quoted\"\nnext"})");
    const auto parsed = nlohmann::json::parse(text);
    ASSERT_EQ(parsed.size(), 1u);
    EXPECT_EQ(parsed.at(name), value);
}

TEST_F(WebApiAnalytics, ProgressEventReachesTheEnginesAnalytics) {
    auto analytics = std::make_unique<RecordingAnalyticsService>();
    RecordingAnalyticsService& recorded = *analytics;
    engine.SetAnalytics(std::move(analytics));
    LoadScene();

    WebApi::SendPlayerProgressEvent("Loaded");
    // Both calls end in the same event name; the progress call merely fills in "game_event" and
    // "player_progress" itself.
    WebApi::SendAnalyticsEvent("game_event", "kill_enemy", "3");

    EXPECT_EQ(recorded.events, (std::vector<RecordingAnalyticsService::Event>{
                                   {"game_event", R"({"player_progress":"Loaded"})"},
                                   {"game_event", R"({"kill_enemy":"3"})"}}));
}

TEST(WebApi, AnalyticsWithoutASceneIsAnError) {
    GameFixture game;
    EXPECT_THROW(WebApi::SendPlayerProgressEvent("Loaded"), std::logic_error);
}

// The review routine, run on a component of the scene.
struct WebApiReview : ServicesFixture {
    WebApiReview() {
        auto review = std::make_unique<RecordingReviewService>(engine.Callbacks());
        // Taken before the move, since the engine owns the service from then on.
        recorded = review.get();
        engine.SetReview(std::move(review));
        LoadScene([](platform::Scene& scene) { scene.CreateObject("Runner"); });
        // A bare component is enough, as the routine needs only an owner in the scene to run on.
        runner = &Scene().Find("Runner")->AddComponent<platform::Component>();
        Frame();
    }

    RecordingReviewService* recorded = nullptr;
    platform::Component* runner = nullptr;
};

TEST_F(WebApiReview, RequestsThenLaunchesThenEndsOnLaterFrames) {
    // The routine runs up to its first wait inside this call, so the request is recorded before a
    // frame has passed.
    runner->StartRoutine(WebApi::CallInAppReview());
    EXPECT_EQ(recorded->steps, std::vector<std::string>{"request"});

    Frame(); // the request completes at the start of the frame; the routine launches after
    EXPECT_EQ(recorded->steps, (std::vector<std::string>{"request", "launch 1"}));

    // One frame completes the launch and the other lets the routine end; neither may add a step.
    Frame();
    Frame();
    EXPECT_EQ(recorded->steps, (std::vector<std::string>{"request", "launch 1"}));
    EXPECT_EQ(recorded->launchesCompleted, 1);
}

TEST_F(WebApiReview, AFailedRequestEndsWithoutALaunch) {
    // With an error other than 0 the recording service answers without a ReviewInfo, so there is
    // nothing to launch with.
    recorded->requestError = 3;
    runner->StartRoutine(WebApi::CallInAppReview());
    Frame();
    Frame();
    EXPECT_EQ(recorded->steps, std::vector<std::string>{"request"});
}

TEST_F(WebApiReview, AnEndedOwnerLeavesTheLateAnswerHarmless) {
    runner->StartRoutine(WebApi::CallInAppReview());
    // The answer is already queued and still arrives on the next frame. By then its routine has
    // ended with the component, so the launch must not follow.
    Scene().Destroy(*runner);
    Frame();
    Frame();
    EXPECT_EQ(recorded->steps, std::vector<std::string>{"request"});
}

} // namespace
} // namespace tapquest
