#pragma once

#include "soundgen/Filter.h"
#include "soundgen/Oscillator.h"
#include "soundgen/Signal.h"

#include <cstdint>

// The voices the tune and the effects are made of. Each renders one note, from its attack to
// its release falling silent, at full scale; the caller sets the level when mixing.
namespace soundgen::instruments {

// The tune's lead: a square blended into a triangle behind a filter that closes as the note
// fades, with a vibrato that sets in once the note is held.
Signal Lead(double frequency, double gate);
// A mallet on a wooden bar: round, quick and dry.
Signal Mallet(double frequency, double decay);
// A glockenspiel bar: the inharmonic partials of a struck metal bar; `brightness` (0..1)
// scales the upper partials.
Signal Bell(double frequency, double decay, double brightness);
// A coin's ring: nearly harmonic partials with a slow shimmer from a detuned twin.
Signal Chime(double frequency, double decay);
// A soft triangle bass with a sine under it.
Signal Bass(double frequency, double gate);
// Two detuned saws behind a dark filter that swell in and hold a chord's colour.
Signal Pad(double frequency, double gate, double detuneCents);
// A round kick drum: a sine falling in pitch with a soft beater click.
Signal Kick();
// A light snare: a short tone and a band of noise.
Signal Snare();
// A closed hi-hat, `decay` seconds long.
Signal HiHat(double decay, std::uint32_t seed);
// A tone gliding (exponentially) from `from` to `to` Hz in `seconds`, softened by a low-pass
// at `cutoff` Hz, with a quick attack and an exponential fall.
Signal Glide(Oscillator::Shape shape, double from, double to, double seconds, double cutoff);
// A puff of noise through a filter at `cutoff` Hz, dying away with time constant `decay`.
Signal Burst(Filter::Mode mode, double cutoff, double decay, std::uint32_t seed);
// Noise swept through a band-pass from `from` to `to` Hz, swelling in and out in `seconds`.
Signal Whoosh(double from, double to, double seconds, std::uint32_t seed);

} // namespace soundgen::instruments
