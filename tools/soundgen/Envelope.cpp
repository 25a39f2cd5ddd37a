#include "soundgen/Envelope.h"

#include <cmath>
#include <numbers>

namespace soundgen {

namespace {
// Time constants to fall by 60 dB.
const double SILENT_AFTER = std::log(1000.0);
} // namespace

Envelope::Envelope(double attack, double decay, double sustain, double release)
    : attack_(attack), decay_(decay), sustain_(sustain), release_(release) {}

double Envelope::At(double t, double gate) const {
    if (t < 0.0) {
        return 0.0;
    }
    if (t < gate) {
        return Held(t);
    }
    return Held(gate) * std::exp(-(t - gate) / release_);
}

double Envelope::Length(double gate) const {
    return gate + release_ * SILENT_AFTER;
}

double Envelope::Held(double t) const {
    if (t < attack_) {
        // A raised-cosine rise starts with zero slope, so even a fast attack does not click.
        return 0.5 - 0.5 * std::cos(std::numbers::pi * t / attack_);
    }
    return sustain_ + (1.0 - sustain_) * std::exp(-(t - attack_) / decay_);
}

} // namespace soundgen
