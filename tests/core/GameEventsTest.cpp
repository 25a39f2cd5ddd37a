/*
 * Checks that posted events wait in the current game's queue until drained, come out in posting
 * order, and do not carry over into a restarted game.
 */
#include "core/GameEvents.h"

#include "core/GameFixture.h"
#include "core/GameSession.h"

#include <gtest/gtest.h>
#include <string>
#include <variant>
#include <vector>

namespace tapquest {
namespace {

struct GameEventsTest : ::testing::Test {
    GameFixture game;
    // Looks up the current session on each call, so after a restart it returns the new game's
    // queue. A reference kept from before the restart would not follow it.
    GameEvents& Queue() { return GameSession::Current().Get<GameEvents>(); }
};

TEST_F(GameEventsTest, DrainingHandsOnEveryEventOldestFirstAndThoseItsHandlersPost) {
    GameEvents::Post(GameEvents::LevelChosen{3});
    GameEvents::Post(GameEvents::ReviewWanted{});
    std::vector<std::string> seen;
    Queue().Drain([&seen](const GameEvents::Event& event) {
        if (const auto* chosen = std::get_if<GameEvents::LevelChosen>(&event)) {
            seen.push_back("level " + std::to_string(chosen->level));
            // Posted while draining: handed on in the same drain, after the rest.
            GameEvents::Post(GameEvents::InterstitialWanted{});
        } else if (std::holds_alternative<GameEvents::ReviewWanted>(event)) {
            seen.push_back("review");
        } else if (std::holds_alternative<GameEvents::InterstitialWanted>(event)) {
            seen.push_back("interstitial");
        }
    });
    // The interstitial was posted while the level event was being handled, when the review was
    // already waiting, so it comes last.
    EXPECT_EQ(seen, (std::vector<std::string>{"level 3", "review", "interstitial"}));
    EXPECT_TRUE(Queue().IsEmpty());
}

TEST_F(GameEventsTest, EachGameHasItsOwnQueue) {
    // Left undrained on purpose, so the old queue still holds an event at the restart.
    GameEvents::Post(GameEvents::ReviewWanted{});
    game.Restart();
    EXPECT_TRUE(Queue().IsEmpty());
}

} // namespace
} // namespace tapquest
