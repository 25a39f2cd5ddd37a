#pragma once

#include <cstddef>
#include <vector>

namespace soundgen {

// A small room (parallel damped feedback combs into series all-passes), so the effects and
// the music sound as if played in one space rather than straight into the ear.
class Reverb {
public:
    // `decay`: seconds for the room to fall by 60 dB; `damping` (0..1): how much of the highs
    // each reflection loses; `spread`: extra delay in samples that makes a second channel's
    // room differ from the first, for width.
    Reverb(double decay, double damping, std::size_t spread = 0);

    // The room's answer (without the dry input) to the next input sample.
    double Process(double input);

private:
    struct Line {
        std::vector<double> samples;
        std::size_t at = 0;
        double feedback = 0.0;
        double lowPass = 0.0;
    };

    std::vector<Line> combs_;
    std::vector<Line> allPasses_;
    double damping_;
};

} // namespace soundgen
