/*
 * Measures spans from a stored moment and shifts that moment when the clock jumps back.
 */
#include "core/ClockStart.h"

#include <algorithm>

namespace tapquest {

double ClockStart::Elapsed(double now) const {
    return std::max(0.0, now - at_);
}

bool ClockStart::Follow(double now) {
    const double before = at_;
    if (lastReading_ && now < *lastReading_) {
        // With at_ 100 and readings 130 then 90, at_ becomes 60 and the elapsed time stays 30.
        at_ -= *lastReading_ - now;
    }
    lastReading_ = now;
    at_ = std::min(at_, now);
    return at_ != before;
}

} // namespace tapquest
