/*
 * Notes are summed into two dry buffers of fixed length, which the mixdown only reads, so they can
 * be placed in any order and more can follow a mixdown. Each channel then gets its own room, and
 * both are scaled together.
 */
#include "soundgen/Sequencer.h"

#include "soundgen/Reverb.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace soundgen {

namespace {
// The right channel's room is a little larger than the left's, which spreads it in stereo.
constexpr std::size_t RIGHT_ROOM_SPREAD = 23;
constexpr double ROOM_DAMPING = 0.45;
} // namespace

Sequencer::Sequencer(std::size_t stepSamples, int steps)
    : stepSamples_(stepSamples), left_(stepSamples * static_cast<std::size_t>(steps)),
      right_(stepSamples * static_cast<std::size_t>(steps)) {}

void Sequencer::Place(const Signal& sound, double step, double gain, double pan) {
    // A note nudged before the loop's start sounds at its end, where it belongs.
    const auto length = static_cast<long>(left_.Length());
    // The remainder keeps a negative sign: with 4 steps of 100 samples, step -0.5 gives -50, which
    // becomes 350 below.
    const long at = std::lround(step * static_cast<double>(stepSamples_)) % length;
    const auto offset = static_cast<std::size_t>(at < 0 ? at + length : at);
    // Pan maps to 0..pi/2, so the squared gains sum to one; the centre gives each side about
    // 0.707.
    const double angle = (std::clamp(pan, -1.0, 1.0) + 1.0) * std::numbers::pi / 4.0;
    left_.MixWrapped(sound, offset, gain * std::cos(angle));
    right_.MixWrapped(sound, offset, gain * std::sin(angle));
}

std::vector<Signal> Sequencer::Mixdown(double roomDecay, double wet, double peak) const {
    std::vector<Signal> channels;
    for (const Signal* dry : {&left_, &right_}) {
        Reverb room(roomDecay, ROOM_DAMPING, dry == &right_ ? RIGHT_ROOM_SPREAD : 0);
        Signal out = *dry;
        // The first lap only charges the room's delay lines; its echo is dropped.
        for (int lap = 0; lap < 2; ++lap) {
            for (std::size_t i = 0; i < dry->Length(); ++i) {
                const double echo = room.Process((*dry)[i]);
                if (lap == 1) {
                    out[i] += wet * echo;
                }
            }
        }
        channels.push_back(std::move(out));
    }
    // One shared gain preserves the panning, and a silent loop avoids a division by zero.
    const double loudest = std::max(channels[0].Peak(), channels[1].Peak());
    for (Signal& channel : channels) {
        channel.Scale(loudest > 0.0 ? peak / loudest : 1.0);
    }
    return channels;
}

} // namespace soundgen
