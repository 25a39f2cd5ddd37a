#pragma once

namespace soundgen {

// A resonant state-variable filter (the trapezoidal form, which stays stable while its cutoff
// sweeps every sample), for softening tones and shaping noise.
class Filter {
public:
    enum class Mode { LowPass, BandPass, HighPass };

    // `resonance` is the filter's Q: 0.707 is flat, higher rings at the cutoff.
    explicit Filter(Mode mode, double resonance = 0.707);

    // Filters the next input sample with the cutoff at `cutoff` Hz.
    double Process(double input, double cutoff);

private:
    Mode mode_;
    double damping_;
    double state1_ = 0.0;
    double state2_ = 0.0;
};

} // namespace soundgen
