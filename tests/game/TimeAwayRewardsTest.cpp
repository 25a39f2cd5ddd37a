/*
 * Checks what a returning player gets: coins for the time away and a daily window on a new day,
 * which waits until the coin reward's window is closed. An absence is made by moving the wall
 * clock, either between pausing and resuming the engine or between Quit and Relaunch. Expected
 * amounts come from the Economics formula, with the fraction cut off for what is credited.
 */
#include "game/TimeAwayRewards.h"

#include "core/TextWithNumber.h"
#include "core/Tools.h"
#include "economy/Economics.h"
#include "economy/LevelRules.h"
#include "economy/PlayerItem.h"
#include "game/GameSceneFixture.h"
#include "meta/WindowDailyReward.h"
#include "ui/WindowGui.h"
#include "ui/WindowReward.h"
#include "ui/WindowScript.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace tapquest {
namespace {

constexpr double DAY = 86400.0;
// 9 April 2024, 12:00 UTC: day 100 of the year from UTC-11 to UTC+11.
constexpr double DAY_100_NOON = 1712664000.0;

struct TimeAwayRewardsTest : GameSceneFixture {
    double Coins() { return Player().GetCurrency(PlayerItem::CURRENCY_COINS); }
    bool Shows(const std::string& window) {
        const std::vector<std::string> open = Windows();
        return std::find(open.begin(), open.end(), window) != open.end();
    }
    // Sends the game to the background for `seconds` of wall-clock time and brings it back;
    // the next frame is the first after the return.
    void AwayFor(double seconds) {
        // The order matters: the pause marks the start of the absence, and the clock must have
        // moved before the engine resumes.
        engine.Pause(true);
        engine.Wall().Move(seconds);
        engine.Pause(false);
        Frame();
    }
    void CloseWindow(const std::string& name) {
        // The frame after it completes the closing and lets a reward that was waiting behind the
        // window appear.
        Object(name).GetComponent<WindowScript>()->Disappear();
        Frame();
    }
    WindowDailyReward* DailyWindow() { return Scene().FindObjectOfType<WindowDailyReward>(true); }
};

TEST_F(TimeAwayRewardsTest, OnlyAbsencesFromFiveMinutesToAYearArePaid) {
    // One second short of five minutes, exactly five minutes, and one second past 365 days.
    const struct {
        double seconds;
        bool paid;
    } cases[] = {{299.0, false}, {300.0, true}, {365.0 * DAY + 1.0, false}};
    LoadGame();
    for (const auto& c : cases) {
        // The cases share one game, so the gain is measured from the coins at the start of each.
        const double before = Coins();
        AwayFor(c.seconds);
        const double reward =
            Economics::CalculateAfkReward(c.seconds, Player().GetMaximumReachedLevel());
        EXPECT_EQ(Shows("WindowReward"), c.paid) << c.seconds;
        EXPECT_EQ(Coins() - before, c.paid ? std::trunc(reward) : 0.0) << c.seconds;
        if (c.paid) {
            // The paid absence is over: the stored time is the moment of payment.
            EXPECT_EQ(Player().GetPauseTime(), Tools::GetTotalSeconds());
            // The next case looks for the same window, so this one must not stay open.
            CloseWindow("WindowReward");
        }
    }
}

TEST_F(TimeAwayRewardsTest, AReturnBehindAnOpenWindowIsPaidOnceItCloses) {
    LoadGame();
    WindowGui::Get().CreateWindowSettings();
    Frame();
    AwayFor(600.0);
    // Several frames, to show that the reward keeps waiting and is not just a frame late.
    Frames(10);
    EXPECT_EQ(Windows(), std::vector<std::string>{"WindowSettings"});
    EXPECT_EQ(Coins(), 0.0);
    CloseWindow("WindowSettings");
    EXPECT_EQ(Windows(), std::vector<std::string>{"WindowReward"});
    EXPECT_EQ(Coins(), std::trunc(Economics::CalculateAfkReward(600.0, 0)));
    // Paid once: another frame, or a return a moment later, pays nothing more.
    CloseWindow("WindowReward");
    // One second is too short to be paid by itself, so a window here would mean that the 600
    // seconds were counted twice.
    AwayFor(1.0);
    EXPECT_TRUE(Windows().empty());
}

TEST_F(TimeAwayRewardsTest, AFractionalRewardIsShownInFullAndCreditedWhole) {
    LoadGame();
    const double reward = Economics::CalculateAfkReward(330.0, 0);
    // The test needs an amount with a fraction; with a whole one the shown and the credited number
    // would be the same.
    ASSERT_NE(reward, std::trunc(reward));
    AwayFor(330.0);
    char digits[32];
    // Without a precision, to_chars writes the shortest digits that read back as the same double.
    // It adds no terminating null, so the string is built up to the returned end.
    const auto end = std::to_chars(digits, digits + sizeof digits, reward).ptr;
    const WindowReward* window = Scene().FindObjectOfType<WindowReward>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->labelDescription_->GetText(),
              TextWithNumber::Fill(Vocab::GetString("RewardAfk"), std::string(digits, end)));
    EXPECT_NE(window->labelDescription_->GetText().find('.'), std::string::npos);
    EXPECT_EQ(Coins(), std::trunc(reward));
}

TEST_F(TimeAwayRewardsTest, ALaunchPaysTheTimeSinceTheLastQuitButAFreshInstallGetsNothing) {
    LoadGame();
    Frames(2);
    EXPECT_TRUE(Windows().empty());
    EXPECT_EQ(Coins(), 0.0);
    // The absence runs from here to the relaunch 1200 seconds later.
    engine.Quit();
    engine.Wall().Move(1200.0);
    Relaunch();
    EXPECT_EQ(Windows(), std::vector<std::string>{"WindowReward"});
    EXPECT_EQ(Coins(), std::trunc(Economics::CalculateAfkReward(1200.0, 0)));
}

TEST_F(TimeAwayRewardsTest, EachNewDayOpensTheWindowOnceAndAdvancesTheStreakByOne) {
    engine.Wall().Freeze(DAY_100_NOON);
    // Both the clock and the forgotten reward must be in place before LoadGame, which opens the
    // daily window.
    ForgetDailyReward();
    ASSERT_EQ(Tools::GetDayN(), 100);
    LoadGame();
    ASSERT_NE(DailyWindow(), nullptr);
    // The window keeps the streak as it was before this day, 0, while the player's own has already
    // moved on to 1.
    EXPECT_EQ(DailyWindow()->GetStreak(), 0);
    EXPECT_EQ(Player().GetDailyRewardStreak(), 1);
    EXPECT_EQ(Player().GetDailyRewardAddedDay(), 100);
    Scene().Destroy(DailyWindow()->GetGameObject());
    Frame();

    // Two days later: one more window, whatever was missed in between.
    engine.Wall().Move(2 * DAY);
    Relaunch();
    ASSERT_NE(DailyWindow(), nullptr);
    EXPECT_EQ(DailyWindow()->GetStreak(), 1);
    // Day 101 was missed, yet the streak goes from 1 to 2: it neither skips a step nor starts
    // again.
    EXPECT_EQ(Player().GetDailyRewardStreak(), 2);
    EXPECT_EQ(Player().GetDailyRewardAddedDay(), 102);
    // The same day again opens nothing.
    Relaunch();
    EXPECT_EQ(DailyWindow(), nullptr);

    // 6 is the last value of the streak. The window still shows it, and the player's own returns
    // to 0, so a round has seven days.
    Player().SetDailyRewardStreak(6);
    engine.Wall().Move(DAY);
    Relaunch();
    ASSERT_NE(DailyWindow(), nullptr);
    EXPECT_EQ(DailyWindow()->GetStreak(), 6);
    EXPECT_EQ(Player().GetDailyRewardStreak(), 0);
}

TEST_F(TimeAwayRewardsTest, TheOfflineRewardComesFirstAndTheDailyWindowAfterIt) {
    LoadGame();
    engine.Quit();
    engine.Wall().Move(DAY);
    // A day away earns both windows, but the daily one stays back until the reward's is closed.
    Relaunch();
    EXPECT_EQ(Windows(), std::vector<std::string>{"WindowReward"});
    CloseWindow("WindowReward");
    EXPECT_NE(DailyWindow(), nullptr);
}

// Far down the levels the reward is past every double: the coins stay a finite number, which
// the cloud snapshot needs (it refuses a value that is not).
TEST_F(TimeAwayRewardsTest, AHugeRewardLeavesTheCoinsFinite) {
    // The coins start near the largest double and the reward is infinite, so a plain sum would be
    // infinite as well; the total has to stop at DBL_MAX.
    store.SetString("currency0", "1e308");
    store.SetInt("maximum_game_level", LevelRules::MAX_LEVEL);
    store.SetInt("current_game_level", LevelRules::MAX_LEVEL);
    LoadGame();
    ASSERT_EQ(Economics::CalculateAfkReward(600.0, LevelRules::MAX_LEVEL), INFINITY);
    AwayFor(600.0);
    ASSERT_TRUE(Shows("WindowReward"));
    EXPECT_EQ(Coins(), DBL_MAX);
    EXPECT_EQ(Player().GetPlayerStat("stat_total_gold"), DBL_MAX);
    // No fault found means that the stored values would be accepted as an import.
    EXPECT_EQ(Player().Storage().FindImportFault(Player().Storage().LocalValues()), std::nullopt);
}

} // namespace
} // namespace tapquest
