#include "game/TimeAwayRewards.h"

#include "core/TextWithNumber.h"
#include "core/Tools.h"
#include "economy/Economics.h"
#include "economy/PlayerItem.h"
#include "meta/WindowDailyReward.h"
#include "platform/Log.h"
#include "platform/portable/FloatChars.h"
#include "player/PlayerData.h"
#include "ui/WindowGui.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <string>

namespace tapquest {

namespace {

// A double with every significant digit: the shortest text that reads back as the same value.
std::string FullText(double value) {
    char buffer[32];
    const auto result = platform::FloatChars::ToChars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

} // namespace

void TimeAwayRewards::OnApplicationPause(bool paused) {
    Tools::RereadWallClock();
    platform::Log::Write(std::string("PAUSE APP ") + (paused ? "True" : "False"));
    if (paused) {
        StorePauseTime();
    } else {
        needCheckRewardAfterResume_ = true;
    }
}

void TimeAwayRewards::OnApplicationQuit() {
    Tools::RereadWallClock();
    platform::Log::Write("QUIT APP");
    StorePauseTime();
}

void TimeAwayRewards::StorePauseTime() {
    PlayerData::Get().SetPauseTime(Tools::GetTotalSeconds());
    platform::Log::Write("Seconds on pause " + FullText(Tools::GetTotalSeconds()));
}

void TimeAwayRewards::CheckRewardAfterResume() {
    if (!needCheckRewardAfterResume_ || !WindowGui::Get().IsEmpty()) {
        return;
    }
    needCheckRewardAfterResume_ = false;
    const double now = Tools::GetTotalSeconds();
    platform::Log::Write("Seconds on resume " + FullText(now));
    PlayerData& player = PlayerData::Get();
    const double afk = now - player.GetPauseTime();
    platform::Log::Write("Time spent " + FullText(afk));
    // A clock set back gives a negative absence: nothing is paid, and the stored time waits
    // for the next pause.
    if (afk < MIN_AFK_SECONDS || afk <= 0.0 || afk > MAX_AFK_SECONDS) {
        return;
    }
    // Far enough down the levels the reward outgrows every double; it is paid as the largest
    // one, so the coins stay a number every save and snapshot can hold.
    const double reward =
        std::min(Economics::CalculateAfkReward(afk, player.GetMaximumReachedLevel()), DBL_MAX);
    WindowGui::Get().CreateWindowReward(
        TextWithNumber::Fill(Tools::GetString("RewardAfk"), FullText(reward)),
        PlayerItem::CURRENCY_COINS, reward);
    // Offline coins are the plain amount: the bonus coin modifiers are for coins won in play.
    player.AddCoins(std::trunc(reward), /*applyBonusCoinModifiers=*/false);
    // The same absence is not paid twice.
    StorePauseTime();
}

void TimeAwayRewards::UpdateDailyReward() {
    if (!WindowGui::Get().IsEmpty()) {
        return;
    }
    const float now = Tools::GetMs();
    if (lastCheckTime_ != -1.0f && now - lastCheckTime_ < DAILY_CHECK_INTERVAL_MS) {
        return;
    }
    lastCheckTime_ = now;
    platform::Log::Write("Check daily reward");
    platform::Log::Write("Loaded cloud data, check daily reward");
    const int day = Tools::GetDayN();
    PlayerData& player = PlayerData::Get();
    if (day != player.GetDailyRewardAddedDay()) {
        // The day counts as rewarded when its window opens; the claim only pays it. A missed
        // day does not break the streak.
        const int streak = player.GetDailyRewardStreak();
        WindowGui::Get().Open<WindowDailyReward>(streak);
        player.SetDailyRewardStreak(WindowDailyReward::DayOf(streak + 1));
        player.SetDailyRewardAddedDay(day);
    }
    platform::Log::Write("DAY " + std::to_string(day));
}

} // namespace tapquest
