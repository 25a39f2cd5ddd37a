/*
 * Turns the session's wall clock into local seconds and a day of the year, and its frame time into
 * milliseconds and frame units. GetTotalSeconds keeps its result in the session's WallClockCache,
 * while GetDayN reads the clock on each call.
 */
#include "core/GameClock.h"

#include "core/GameSession.h"
#include "platform/WallClock.h"

#include <chrono>
#include <cmath>

namespace tapquest {

namespace {

// 2 July 1970 00:00 is 181 days after 1 January 1970 00:00.
constexpr double kEpochSinceUnixEpoch = 181.0 * 86400.0;

} // namespace

double GameClock::GetTotalSeconds() {
    GameSession& session = GameSession::Current();
    WallClockCache& cache = session.Get<WallClockCache>();
    const float ms = GetMs();
    // A total of 0 marks the cache as empty, which is how RereadWallClock forces a new reading.
    // Otherwise the same value is returned for up to 1000 ms of frame time.
    if (cache.secondsTotal != 0.0 && ms - cache.cacheTs <= 1000.0) {
        return cache.secondsTotal;
    }
    cache.cacheTs = ms;
    const double now = session.Clock().Now();
    cache.secondsTotal = now + static_cast<double>(platform::WallClock::LocalOffsetSeconds(now)) -
                         kEpochSinceUnixEpoch;
    return cache.secondsTotal;
}

void GameClock::RereadWallClock() {
    GameSession::Current().Get<WallClockCache>().secondsTotal = 0.0;
}

int GameClock::GetDayN() {
    using namespace std::chrono;
    const double now = GameSession::Current().Clock().Now();
    const double local = now + static_cast<double>(platform::WallClock::LocalOffsetSeconds(now));
    const sys_days day =
        floor<days>(sys_seconds(seconds(static_cast<long long>(std::floor(local)))));
    const year_month_day date(day);
    // 1 January gives 1 and 1 February gives 32.
    return (day - sys_days(date.year() / January / 1)).count() + 1;
}

float GameClock::GetMs() {
    return static_cast<float>(GameSession::Current().Frames().Time()) * 1000.0f;
}

float GameClock::GetDt() {
    // Counted in sixtieths of a second: a frame of 1/30 second gives 2.
    return static_cast<float>(GameSession::Current().Frames().DeltaTime()) * 60.0f;
}

} // namespace tapquest
