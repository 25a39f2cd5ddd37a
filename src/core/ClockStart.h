#pragma once

#include <optional>

namespace tapquest {

// The wall-clock moment a timed boost or a cooldown is measured from. Wall time is what lets a
// cooldown survive a restart, but the player can move the clock: when it goes back, the moment
// goes back with it (Follow), so no span measured from it grows by the move, and between two
// follows a span never reads below 0 (so never more than its full length remains).
class ClockStart {
public:
    explicit ClockStart(double at) : at_(at) {}

    double At() const { return at_; }
    void Set(double at) { at_ = at; }

    // Seconds from the moment to `now`, never below 0.
    double Elapsed(double now) const;

    // Called with every new reading of the clock (each frame): moves the moment back by as much
    // as the clock went back since the last reading, and never leaves it after `now`. True when
    // the moment moved, for a caller that stores it.
    bool Follow(double now);

private:
    double at_;
    std::optional<double> lastReading_;
};

} // namespace tapquest
