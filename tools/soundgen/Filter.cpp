/*
 * Runs one sample at a time through two integrators whose states carry over to the next call, so
 * each sound needs a Filter of its own, fed in time order.
 */
#include "soundgen/Filter.h"

#include "soundgen/Signal.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace soundgen {

Filter::Filter(Mode mode, double resonance) : mode_(mode), damping_(1.0 / resonance) {}

double Filter::Process(double input, double cutoff) {
    // tan() grows without bound towards half the sample rate, so the cutoff is held below that;
    // the floor of 10 Hz keeps g above zero.
    const double limited = std::clamp(cutoff, 10.0, 0.45 * Signal::Rate);
    const double g = std::tan(std::numbers::pi * limited / Signal::Rate);
    const double a1 = 1.0 / (1.0 + g * (g + damping_));
    const double a2 = g * a1;
    const double a3 = g * a2;
    const double v3 = input - state2_;
    const double band = a1 * state1_ + a2 * v3;
    const double low = state2_ + a2 * state1_ + a3 * v3;
    state1_ = 2.0 * band - state1_;
    state2_ = 2.0 * low - state2_;
    switch (mode_) {
    case Mode::LowPass:
        return low;
    case Mode::BandPass:
        return band;
    case Mode::HighPass:
        break;
    }
    return input - damping_ * band - low;
}

} // namespace soundgen
