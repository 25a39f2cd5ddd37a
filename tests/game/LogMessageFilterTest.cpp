/*
 * Checks that a message equal to the last one let through is refused for three seconds. The filter
 * is handed no time, so the tests move it by letting the game play between calls.
 */
#include "game/LogMessageFilter.h"

#include "core/GameFixture.h"

#include <gtest/gtest.h>

namespace tapquest {
namespace {

TEST(LogMessageFilterTest, AnIdenticalMessageIsDroppedOnlyWithinThreeSeconds) {
    const struct {
        double apart;
        bool secondPasses;
    } cases[] = {{1.0, false}, {2.99, false}, {3.0, true}, {4.0, true}};
    for (const auto& c : cases) {
        // A new game and filter for each case, so that its first message has none before it to
        // match.
        GameFixture game;
        LogMessageFilter filter;
        EXPECT_TRUE(filter.LogAnalyticsException("Error: no sound", ""));
        game.Play(c.apart);
        EXPECT_EQ(filter.LogAnalyticsException("Error: no sound", ""), c.secondPasses) << c.apart;
    }
}

TEST(LogMessageFilterTest, ADroppedRepeatDoesNotRestartTheWindow) {
    GameFixture game;
    LogMessageFilter filter;
    EXPECT_TRUE(filter.LogAnalyticsException("Error", ""));
    game.Play(2.0);
    EXPECT_FALSE(filter.LogAnalyticsException("Error", ""));
    // Three seconds after the one that passed, not after the dropped one.
    game.Play(1.5);
    // This is 3.5 seconds after the message that passed but 1.5 after the dropped one, so a window
    // restarted by the drop would still refuse it.
    EXPECT_TRUE(filter.LogAnalyticsException("Error", ""));
}

TEST(LogMessageFilterTest, AnotherTextOrStackTraceAlwaysPassesAndBecomesTheLast) {
    GameFixture game;
    LogMessageFilter filter;
    EXPECT_TRUE(filter.LogAnalyticsException("Error", "at A"));
    EXPECT_TRUE(filter.LogAnalyticsException("Error", "at B"));
    EXPECT_TRUE(filter.LogAnalyticsException("Other", "at B"));
    // This pair passed two calls earlier, but "Other" has replaced it since: the filter compares
    // with one remembered message, not with a history.
    EXPECT_TRUE(filter.LogAnalyticsException("Error", "at B"));
    EXPECT_FALSE(filter.LogAnalyticsException("Error", "at B"));
}

} // namespace
} // namespace tapquest
