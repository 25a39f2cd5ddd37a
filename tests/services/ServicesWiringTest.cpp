// The outside services as the running game uses them: start-up, defeats and the store review
// in the real game scene.

#include "game/GameEventRouter.h"
#include "game/GameSceneFixture.h"
#include "platform/AnalyticsService.h"
#include "platform/LocalAdsService.h"
#include "services/AdsRewarded.h"
#include "services/RecordingReviewService.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace tapquest {
namespace {

// Writes activations and events into one journal, in the order they come; it refuses the
// events whose parameters hold `refused`.
class JournalAnalytics : public platform::AnalyticsService {
public:
    explicit JournalAnalytics(std::vector<std::string>& journal) : journal_(journal) {}
    void Activate(const std::string& apiKey, std::optional<bool> asUpdate) override {
        journal_.push_back("activate " + apiKey + (asUpdate.value_or(false) ? " update" : ""));
    }
    void ReportEvent(const std::string& name, const std::string& parameters) override {
        if (!refused.empty() && parameters.find(refused) != std::string::npos) {
            throw std::runtime_error("service unavailable");
        }
        journal_.push_back(name + " " + parameters);
    }
    std::string refused;

private:
    std::vector<std::string>& journal_;
};

struct ServicesWiringTest : GameSceneFixture {
    ServicesWiringTest() {
        auto service = std::make_unique<JournalAnalytics>(journal);
        analytics = service.get();
        engine.SetAnalytics(std::move(service));
        engine.SetAds(std::make_unique<platform::LocalAdsService>(engine));
    }

    std::vector<std::string> journal;
    JournalAnalytics* analytics = nullptr;
    testsupport::LogCapture log;
};

TEST_F(ServicesWiringTest, StartUpReportsLoadedThenActivatesAnalyticsAndLoadsAVideo) {
    LoadGame();
    EXPECT_EQ(journal, (std::vector<std::string>{"game_event {\"player_progress\":\"Loaded\"}",
                                                 "activate "}));
    EXPECT_TRUE(Scene().FindObjectOfType<AdsRewarded>()->IsLoading());
    Play(platform::LocalAdsService::LOAD_SECONDS + 0.1);
    EXPECT_TRUE(Scene().FindObjectOfType<AdsRewarded>()->HasLoadedAd());

    // A second launch tells the service it is an update of an installation that ran before.
    journal.clear();
    Relaunch();
    EXPECT_EQ(journal.at(1), "activate  update");
}

TEST_F(ServicesWiringTest, EveryDefeatReportsTheLifetimeKillCount) {
    LoadGame();
    journal.clear();
    Kill();
    Kill();
    EXPECT_EQ(journal, (std::vector<std::string>{"game_event {\"kill_enemy\":\"1\"}",
                                                 "game_event {\"kill_enemy\":\"2\"}"}));
}

TEST_F(ServicesWiringTest, ALostKillReportIsLoggedAndTheDefeatGoesOn) {
    LoadGame();
    analytics->refused = "kill_enemy";
    Kill();
    EXPECT_TRUE(log.Contains("Analytics error service unavailable"));
    EXPECT_EQ(Player().GetPlayerStat("stat_destroyed_enemies"), 1.0);
    EXPECT_NO_THROW(Enemy()) << "the next enemy came";
}

TEST_F(ServicesWiringTest, RatingTheGameRunsTheStoreReviewOnceToItsEnd) {
    auto review = std::make_unique<RecordingReviewService>(engine.Callbacks());
    RecordingReviewService& steps = *review;
    engine.SetReview(std::move(review));
    LoadGame();
    Player().RateGame();
    Player().RateGame();
    Frames(4);
    EXPECT_EQ(steps.steps, (std::vector<std::string>{"request", "launch 1"}));
    EXPECT_EQ(steps.launchesCompleted, 1);
}

TEST_F(ServicesWiringTest, RatingWithoutAGameSceneIsLoggedAndStillCounts) {
    Player().RateGame();
    // The game controller's late step, which has no controller to hand the review to.
    GameEventRouter::DrainFrame();
    EXPECT_TRUE(log.Contains("In-app review error no game controller to run the review on"));
    EXPECT_FALSE(Player().CanRate());
}

} // namespace
} // namespace tapquest
