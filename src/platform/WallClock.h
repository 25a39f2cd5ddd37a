#pragma once

#include <cstdint>

namespace platform {

// The calendar clock. The game reads wall time only through this object, so tests and
// scenario scripts can move it (`clock +S`) without touching the machine's clock.
class WallClock {
public:
    // Seconds since the Unix epoch, UTC, including every shift made with Move.
    double Now() const;

    // The farthest the clock may be moved from the time it follows, forward or back: a century,
    // far past any test, while every calendar and stored-time computation stays exact.
    static constexpr double MAX_OFFSET_SECONDS = 100.0 * 365.25 * 86400.0;

    // Shifts the clock by `seconds`, forward or back. A shift that is not a number, or that
    // would leave the clock more than MAX_OFFSET_SECONDS away in all, throws std::range_error
    // naming it and leaves the clock as it was.
    void Move(double seconds);

    // Pins the clock to a fixed instant (seconds since the Unix epoch); it then only moves with
    // Move. Tests use it to be independent of the real date.
    void Freeze(double unixSeconds) {
        frozen_ = true;
        frozenAt_ = unixSeconds;
        offset_ = 0.0;
    }

    // Offset of local time from UTC in seconds at the given instant, as the machine's time zone
    // says.
    static std::int64_t LocalOffsetSeconds(double unixSeconds);

private:
    bool frozen_ = false;
    double frozenAt_ = 0.0;
    double offset_ = 0.0;
};

} // namespace platform
