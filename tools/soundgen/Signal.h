#pragma once

#include <cstddef>
#include <vector>

namespace soundgen {

// One channel of sound as floating-point samples at a fixed rate, mixed and shaped in full
// precision before it is written out as 16-bit samples.
class Signal {
public:
    // The rate of every sound the game ships: what SDL_mixer opens by default, no resampling.
    static constexpr int Rate = 44100;

    Signal() = default;
    explicit Signal(std::size_t length) : samples_(length, 0.0) {}
    // A silent signal lasting `seconds`.
    static Signal Silence(double seconds);

    std::size_t Length() const { return samples_.size(); }
    double Seconds() const { return static_cast<double>(samples_.size()) / Rate; }
    double& operator[](std::size_t i) { return samples_[i]; }
    double operator[](std::size_t i) const { return samples_[i]; }

    // The sample index at `seconds` from the start.
    static std::size_t At(double seconds);

    // Adds `other` times `gain` from sample `offset` on, growing this signal when `other` runs
    // past its end; how effects layer their parts.
    void Mix(const Signal& other, std::size_t offset, double gain = 1.0);
    // Adds `other` times `gain` from `offset` on, wrapping what runs past the end round to the
    // start, so a loop carries the tails of its last notes into its first bar.
    void MixWrapped(const Signal& other, std::size_t offset, double gain);

    double Peak() const;
    // The RMS level of the loudest 50 ms, roughly how loud a short sound is heard.
    double Loudness() const;
    // Scales the signal so its loudest sample reaches `peak`.
    void Normalize(double peak);
    // Scales every sample by `gain`.
    void Scale(double gain);
    // Rounds off peaks (tanh at `drive`, unity for quiet samples), so layered hits punch
    // instead of clipping.
    void Saturate(double drive);
    // Softly bends samples above `ceiling` down towards it, leaving quieter ones as they are,
    // so a clip can be made loud without clipping.
    void Limit(double ceiling);
    // Cuts the tail once it stays below `threshold` of the peak.
    void TrimTail(double threshold);
    // Ramps the last `seconds` down to silence, so the sound never ends on a step (a click).
    void FadeOut(double seconds);
    // Grows the signal with silence to `seconds`, leaving room for an echo or a room's tail.
    void PadTo(double seconds);

private:
    std::vector<double> samples_;
};

} // namespace soundgen
