#include "player/DailyRewards.h"

#include "player/ProgressStore.h"

#include <string>

namespace tapquest {

namespace {

const std::string STREAK_KEY = "dailyrewstreak";
const std::string ADDED_DAY_KEY = "drewadday";
// Days of the year count from 1; 0 stands for no day yet.
constexpr int LAST_DAY_OF_YEAR = 366;

} // namespace

DailyRewards::DailyRewards(ProgressStore& store) : store_(store) {}

void DailyRewards::Load() {
    // Any streak stands for a day of the cycle (WindowDailyReward::DayOf).
    streak_ = store_.LoadInt(STREAK_KEY);
    addedDay_ = store_.LoadInt(ADDED_DAY_KEY, 0, LAST_DAY_OF_YEAR);
}

void DailyRewards::SetAddedDay(int day) {
    addedDay_ = day;
    store_.Store(ADDED_DAY_KEY, day);
}

void DailyRewards::SetStreak(int streak) {
    streak_ = streak;
    store_.Store(STREAK_KEY, streak);
}

} // namespace tapquest
