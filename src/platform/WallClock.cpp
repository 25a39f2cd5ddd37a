#include "platform/WallClock.h"

#include <chrono>
#include <ctime>

namespace platform {

double WallClock::Now() const {
    if (frozen_) {
        return frozenAt_ + offset_;
    }
    const auto since = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration<double>(since).count() + offset_;
}

std::int64_t WallClock::LocalOffsetSeconds(double unixSeconds) {
    const std::time_t t = static_cast<std::time_t>(unixSeconds);
    std::tm local{};
    localtime_r(&t, &local);
    return local.tm_gmtoff;
}

} // namespace platform
