#pragma once

#include "soundgen/Signal.h"

#include <cstddef>
#include <vector>

namespace soundgen {

// Lays rendered notes on a grid of steps in a stereo loop. The tails of the last notes wrap
// round to the start, so the loop plays on without a seam.
class Sequencer {
public:
    // A loop of `steps` steps, each `stepSamples` samples long (a whole number, so every note
    // starts on an exact sample and the loop's length is exact).
    Sequencer(std::size_t stepSamples, int steps);

    double StepSeconds() const { return static_cast<double>(stepSamples_) / Signal::Rate; }

    // Mixes `sound` in from `step` on (fractions shift it off the grid), `gain` loud, panned
    // from -1 (left) through 0 (centre) to 1 (right) at constant power.
    void Place(const Signal& sound, double step, double gain, double pan);

    // The finished stereo loop: dry plus `wet` of a room fading in `roomDecay` seconds, scaled
    // so its loudest sample reaches `peak`. The room hears the loop twice, so its start
    // carries the room's echo of its end.
    std::vector<Signal> Mixdown(double roomDecay, double wet, double peak) const;

private:
    std::size_t stepSamples_;
    Signal left_;
    Signal right_;
};

} // namespace soundgen
