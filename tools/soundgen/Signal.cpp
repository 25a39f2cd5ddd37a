/*
 * Shapes one buffer of samples in place, with times in seconds turned into sample counts by one
 * shared rounding. Plain mixing and padding may lengthen the buffer and trimming may shorten it,
 * while wrapped mixing keeps its length. Levels are measured afresh from the samples on each call,
 * so later edits need no bookkeeping.
 */
#include "soundgen/Signal.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace soundgen {

Signal Signal::Silence(double seconds) {
    return Signal(At(seconds));
}

std::size_t Signal::At(double seconds) {
    // Negative times count as zero; 0.05 s gives 2205 samples.
    return static_cast<std::size_t>(std::lround(std::max(0.0, seconds) * Rate));
}

void Signal::Mix(const Signal& other, std::size_t offset, double gain) {
    if (offset + other.Length() > Length()) {
        samples_.resize(offset + other.Length(), 0.0);
    }
    for (std::size_t i = 0; i < other.Length(); ++i) {
        samples_[offset + i] += gain * other[i];
    }
}

void Signal::MixWrapped(const Signal& other, std::size_t offset, double gain) {
    const std::size_t length = Length();
    if (length == 0) {
        return;
    }
    // A sound longer than the loop laps it: length 4, offset 3 and six samples land on 3, 0, 1, 2,
    // 3, 0.
    std::size_t at = offset % length;
    for (std::size_t i = 0; i < other.Length(); ++i) {
        samples_[at] += gain * other[i];
        if (++at == length) {
            at = 0;
        }
    }
}

double Signal::Peak() const {
    double peak = 0.0;
    for (const double sample : samples_) {
        peak = std::max(peak, std::abs(sample));
    }
    return peak;
}

double Signal::Loudness() const {
    // A signal shorter than the window is averaged over its own length.
    const std::size_t window = std::min(At(0.05), samples_.size());
    if (window == 0) {
        return 0.0;
    }
    double sum = 0.0;
    for (std::size_t i = 0; i < window; ++i) {
        sum += samples_[i] * samples_[i];
    }
    double loudest = sum;
    for (std::size_t i = window; i < samples_.size(); ++i) {
        // Sliding the window adds the newest square and drops the oldest, so the cost doesn't grow
        // with the window's size.
        sum += samples_[i] * samples_[i] - samples_[i - window] * samples_[i - window];
        loudest = std::max(loudest, sum);
    }
    return std::sqrt(std::max(0.0, loudest) / static_cast<double>(window));
}

void Signal::Normalize(double peak) {
    const double current = Peak();
    if (current > 0.0) {
        Scale(peak / current);
    }
}

void Signal::Scale(double gain) {
    for (double& sample : samples_) {
        sample *= gain;
    }
}

void Signal::Saturate(double drive) {
    for (double& sample : samples_) {
        // Output stays within 1 / drive: at drive 2, a sample of 1.0 becomes about 0.48. The drive
        // must not be zero.
        sample = std::tanh(drive * sample) / drive;
    }
}

void Signal::Limit(double ceiling) {
    // Linear up to the knee, then a tanh curve that meets the ceiling only at infinity.
    const double knee = 0.7 * ceiling;
    // The curve leaves the knee at slope one, so there is no kink. With ceiling 1.0, a sample of
    // 1.0 becomes 0.7 + 0.3 * tanh(1), about 0.93.
    const double room = ceiling - knee;
    for (double& sample : samples_) {
        const double size = std::abs(sample);
        if (size > knee) {
            sample = std::copysign(knee + room * std::tanh((size - knee) / room), sample);
        }
    }
}

void Signal::TrimTail(double threshold) {
    // In a silent signal the floor is zero and the strict comparison below cuts nothing.
    const double floor = threshold * Peak();
    std::size_t end = samples_.size();
    while (end > 0 && std::abs(samples_[end - 1]) < floor) {
        --end;
    }
    samples_.resize(end);
}

void Signal::FadeOut(double seconds) {
    const std::size_t ramp = std::min(At(seconds), samples_.size());
    for (std::size_t i = 0; i < ramp; ++i) {
        // A raised-cosine ramp, reaching exactly zero at the last sample.
        const double x = static_cast<double>(i) / static_cast<double>(ramp);
        // Counted back from the end, a ramp of 4 has gains 0, 0.15, 0.5 and 0.85.
        samples_[samples_.size() - 1 - i] *= 0.5 - 0.5 * std::cos(std::numbers::pi * x);
    }
}

void Signal::PadTo(double seconds) {
    samples_.resize(std::max(samples_.size(), At(seconds)), 0.0);
}

} // namespace soundgen
