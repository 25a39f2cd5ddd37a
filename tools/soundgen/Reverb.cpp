#include "soundgen/Reverb.h"

#include "soundgen/Signal.h"

#include <array>
#include <cmath>

namespace soundgen {

namespace {
// Mutually prime delays in samples at 44.1 kHz, the classic small-hall set.
constexpr std::array<std::size_t, 6> COMB_DELAYS = {1116, 1188, 1277, 1356, 1422, 1557};
constexpr std::array<std::size_t, 3> ALL_PASS_DELAYS = {556, 441, 341};
constexpr double ALL_PASS_FEEDBACK = 0.5;
// Keeps the summed combs near the loudness of the input.
constexpr double INPUT_GAIN = 0.03;
} // namespace

Reverb::Reverb(double decay, double damping, std::size_t spread) : damping_(damping) {
    for (const std::size_t delay : COMB_DELAYS) {
        Line comb;
        comb.samples.assign(delay + spread, 0.0);
        // Each pass round the comb loses the share that makes 60 dB in `decay` seconds.
        comb.feedback =
            std::pow(10.0, -3.0 * static_cast<double>(delay + spread) / (decay * Signal::Rate));
        combs_.push_back(std::move(comb));
    }
    for (const std::size_t delay : ALL_PASS_DELAYS) {
        Line allPass;
        allPass.samples.assign(delay + spread, 0.0);
        allPass.feedback = ALL_PASS_FEEDBACK;
        allPasses_.push_back(std::move(allPass));
    }
}

double Reverb::Process(double input) {
    const double in = input * INPUT_GAIN;
    double out = 0.0;
    for (Line& comb : combs_) {
        const double delayed = comb.samples[comb.at];
        comb.lowPass = delayed * (1.0 - damping_) + comb.lowPass * damping_;
        comb.samples[comb.at] = in + comb.lowPass * comb.feedback;
        comb.at = (comb.at + 1) % comb.samples.size();
        out += delayed;
    }
    for (Line& allPass : allPasses_) {
        const double delayed = allPass.samples[allPass.at];
        allPass.samples[allPass.at] = out + delayed * allPass.feedback;
        allPass.at = (allPass.at + 1) % allPass.samples.size();
        out = delayed - out;
    }
    return out;
}

} // namespace soundgen
