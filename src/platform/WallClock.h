#pragma once

#include <cstdint>

namespace platform {

// The calendar clock. The game reads wall time only through this object, so tests and
// scenario scripts can move it (`clock +S`) without touching the machine's clock.
class WallClock {
public:
    // Seconds since the Unix epoch, UTC, including every shift made with Move.
    double Now() const;

    // Shifts the clock by `seconds`, forward or back.
    void Move(double seconds) { offset_ += seconds; }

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
