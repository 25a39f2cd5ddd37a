#include "platform/WallClock.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <stdexcept>

namespace platform {

double WallClock::Now() const {
    if (frozen_) {
        return frozenAt_ + offset_;
    }
    const auto since = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration<double>(since).count() + offset_;
}

void WallClock::Move(double seconds) {
    const double offset = offset_ + seconds;
    if (!(std::fabs(offset) <= MAX_OFFSET_SECONDS)) {
        char text[160];
        std::snprintf(text, sizeof text,
                      "the wall clock cannot move by %g s: it stays within %.0f s (a century) "
                      "of the time it follows",
                      seconds, MAX_OFFSET_SECONDS);
        throw std::range_error(text);
    }
    offset_ = offset;
}

std::int64_t WallClock::LocalOffsetSeconds(double unixSeconds) {
    // The time zone's rules are asked about an instant that fits any time_t; a clock frozen
    // farther out is given the offset of that bound instead of an undefined conversion.
    constexpr double BOUND = 1e11;
    const double bounded = std::isnan(unixSeconds) ? 0.0 : std::clamp(unixSeconds, -BOUND, BOUND);
    const std::time_t t = static_cast<std::time_t>(bounded);
    std::tm local{};
    localtime_r(&t, &local);
    return local.tm_gmtoff;
}

} // namespace platform
