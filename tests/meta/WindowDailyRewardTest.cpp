/*
 * Opens the daily reward window at chosen streaks and checks the look of its seven days and what a
 * claim pays. The fixture loads the game once per test, and each opening runs one frame so that
 * the day panels are set up. Days are counted from 0 in the tests, while the objects in the scene
 * are named from 1. The first six days pay crystals and the last gives two gacha pulls, so the two
 * kinds of claim lead to different windows.
 */
#include "meta/WindowDailyReward.h"

#include "content/DailyRewardTemplates.h"
#include "economy/PlayerItem.h"
#include "game/GameSceneFixture.h"
#include "meta/PanelDailyRewardScript.h"
#include "platform/Image.h"
#include "ui/WindowGui.h"

#include <string>
#include <vector>

namespace tapquest {
namespace {

using Panel = PanelDailyRewardScript;

struct WindowDailyRewardTest : GameSceneFixture {
    WindowDailyRewardTest() { LoadGame(); }

    // The streak is handed to the window as it is, even when negative or too large; the window
    // itself brings it into the range of days.
    WindowDailyReward& Open(int streak) {
        WindowDailyReward& window = WindowGui::Get().Open<WindowDailyReward>(streak);
        Frame();
        return window;
    }
    // Day 0 is the object `DayFrame1`. The search is by name, so only one such window should exist
    // at a time.
    Panel& Day(int day) {
        return *Object("DayFrame" + std::to_string(day + 1)).GetComponent<Panel>();
    }
    float Alpha(int day) {
        return Object("DayFrame" + std::to_string(day + 1))
            .GetComponent<platform::Image>()
            ->color.a;
    }
    double Crystals() { return Player().GetCurrency(PlayerItem::CURRENCY_CRYSTALS); }
    // A sum over all weapons, because it rises by one for each pull no matter which weapon the
    // pull gives.
    int WeaponRanks() {
        int sum = 0;
        for (const PlayerItem* item : Player().GetWeaponItems()) {
            sum += item->GetRank();
        }
        return sum;
    }
};

TEST_F(WindowDailyRewardTest, DaysBeforeTheStreakAreFadedTodayShinesAndLaterDaysWait) {
    // Stored streaks out of the cycle are shown as their day of it.
    for (const auto& [streak, today] : {std::pair{0, 0}, {6, 6}, {13, 6}, {-1, 6}}) {
        WindowDailyReward& window = Open(streak);
        EXPECT_EQ(window.GetStreak(), today) << streak;
        for (int day = 0; day < WindowDailyReward::DAYS; ++day) {
            const int expected = day < today    ? Panel::STATE_ALREADY_REWARDED
                                 : day == today ? Panel::STATE_REWARDED_NOW
                                                : Panel::STATE_NOT_REWARDED;
            EXPECT_EQ(Day(day).GetState(), expected) << streak << " day " << day;
            EXPECT_EQ(Alpha(day), day < today ? 0.5f : 1.0f) << streak << " day " << day;
            EXPECT_EQ(Day(day).sun_->ActiveSelf(), day == today);
            const auto* border = Day(day).border_->GetComponent<platform::Image>();
            // Only today's border has a material, since only that one shimmers.
            EXPECT_EQ(border->material != nullptr, day == today);
        }
        // The old window has to be gone before the next opening, or the search by name could find
        // its day panels instead.
        Scene().Destroy(window.GetGameObject());
        Frame();
    }
}

TEST_F(WindowDailyRewardTest, TodaysSunTurnsClockwiseAndItsBorderShimmersToAndFro) {
    Open(2);
    Panel& today = Day(2);
    const auto material = today.border_->GetComponent<platform::Image>()->material;
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(material->Effect(), "shimmer");
    // Opening already ran one frame, so 59 more make sixty, one full second.
    Frames(59);
    // One second at 60 degrees a second, clockwise.
    EXPECT_NEAR(today.sun_->GetTransform().localRotation, -60.0f, 0.01f);
    // The phase moves by 0.6 a second, about 0.01 a frame.
    EXPECT_NEAR(material->GetFloat("dt"), 0.6f, 0.01f);
    EXPECT_NE(material->GetTexture("_NoiseTex"), nullptr);
    // Past 1 the phase turns back, and from 0 forward again.
    float highest = 0.0f;
    // From 0.6 the phase needs about 40 frames to pass 1 and, at the same pace, some 95 to come
    // back down, so 200 are enough. If it never turned, the loop would run out and the last check
    // would fail.
    for (int i = 0; i < 200; ++i) {
        Frame();
        highest = std::max(highest, material->GetFloat("dt"));
        if (material->GetFloat("dt") < 0.05f) {
            break;
        }
    }
    EXPECT_GT(highest, 1.0f);
    // The turn comes on the first step past 1, so the overshoot stays near one step of 0.01.
    EXPECT_LT(highest, 1.02f);
    EXPECT_LT(material->GetFloat("dt"), 0.05f);
}

TEST_F(WindowDailyRewardTest, TheLabelsShowCrystalsForSixDaysAndTwoPullsOnTheLastBehindTheFade) {
    Open(0);
    for (int day = 0; day < WindowDailyReward::DAYS - 1; ++day) {
        EXPECT_FALSE(Day(day).IsLastDayReward());
        EXPECT_EQ(Day(day).GetCrystalsReward(), DailyRewardTemplates::DAY_CRYSTALS[day]);
        EXPECT_EQ(Day(day).labelReward_->GetText(),
                  "x" + std::to_string(DailyRewardTemplates::DAY_CRYSTALS[day]));
    }
    // On the last day the number on the label counts pulls, not crystals.
    EXPECT_TRUE(Day(6).IsLastDayReward());
    EXPECT_EQ(Day(6).labelReward_->GetText(), "x2");
    EXPECT_TRUE(Object("WindowDailyReward").FindChild("Fade")->ActiveSelf());
}

TEST_F(WindowDailyRewardTest, ClaimingACrystalDayPaysItsCrystalsInARewardWindow) {
    Open(2);
    TapObject("ButtonClaim");
    // The player starts without crystals, so the balance equals the reward of day index 2 alone.
    EXPECT_EQ(Crystals(), DailyRewardTemplates::DAY_CRYSTALS[2]);
    // The daily window has already closed by the time the reward window is listed.
    EXPECT_EQ(Windows(), std::vector<std::string>{"WindowReward"});
}

TEST_F(WindowDailyRewardTest, ClaimingTheLastDayGivesTwoPullsAndNoRewardWindow) {
    const int ranks = WeaponRanks();
    Open(6);
    TapObject("ButtonClaim");
    Frame();
    EXPECT_EQ(Crystals(), 0.0);
    // Both pulls are applied to the weapons by now, without waiting for the gain windows to be
    // closed.
    EXPECT_EQ(WeaponRanks(), ranks + Panel::LAST_DAY_REWARD_GACHA_COUNT);
    const std::vector<std::string> open = Windows();
    // An empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(open.empty());
    for (const std::string& name : open) {
        EXPECT_EQ(name, "WindowGachaGain");
    }
}

TEST_F(WindowDailyRewardTest, AWindowWithFewerThanSevenDaysIsRefused) {
    platform::Scene& scene = Scene();
    platform::GameObject& object = scene.CreateInterfaceObject("Short");
    auto& window = object.AddComponent<WindowDailyReward>();
    // Built by hand with one frame too few; the window must throw instead of reading a seventh day
    // that is not there.
    window.dailyRewardFrames_.resize(6);
    EXPECT_THROW(window.Initialize(0), std::logic_error);
}

} // namespace
} // namespace tapquest
