/*
 * Renders each voice sample by sample into a Signal whose length is fixed up front. Mallet, Bell
 * and Chime share Struck, which adds up decaying sines; the others shape oscillators or filtered
 * noise with a loudness curve. Voices that take a gate get their length from Envelope::Length,
 * while those that take a decay last until it has fallen 60 dB. Oscillators, filters and noise
 * sources carry state from sample to sample, so each call creates its own and steps them in time
 * order.
 */
#include "soundgen/Instruments.h"

#include "soundgen/Envelope.h"
#include "soundgen/Random.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace soundgen::instruments {

namespace {

constexpr double TWO_PI = 2.0 * std::numbers::pi;
// Time constants until a decay has fallen by 60 dB.
const double SILENT_AFTER = std::log(1000.0);
// Partials above this are left out: they add fizz, not sparkle.
constexpr double HIGHEST_PARTIAL = 9000.0;

double Time(std::size_t i) {
    return static_cast<double>(i) / Signal::Rate;
}

// A raised-cosine attack reaching 1 after `attack` seconds, so struck sounds start without a
// click.
double Attack(double t, double attack) {
    return t >= attack ? 1.0 : 0.5 - 0.5 * std::cos(std::numbers::pi * t / attack);
}

// `ratio` multiplies the note's frequency. A `decay` of 0.15 in a note that decays over 0.3 s
// gives this partial a time constant of 0.045 s.
struct Partial {
    double ratio;
    double gain;
    double decay; // a share of the note's decay
};

// Sums decaying sine partials of `frequency`; the sound of struck bars, bells and coins.
Signal Struck(double frequency, double decay, const Partial* partials, std::size_t count,
              double attack) {
    Signal out = Signal::Silence(decay * SILENT_AFTER);
    for (std::size_t p = 0; p < count; ++p) {
        const Partial& partial = partials[p];
        const double hz = frequency * partial.ratio;
        if (hz > HIGHEST_PARTIAL || partial.gain <= 0.0) {
            continue;
        }
        const double tau = decay * partial.decay;
        // Each partial stops once it has itself fallen 60 dB, so short overtones cost few samples:
        // a time constant of 0.045 s ends after about 0.31 s. The minimum keeps the writes inside
        // `out`.
        const std::size_t length = std::min(out.Length(), Signal::At(tau * SILENT_AFTER));
        // Recurrences instead of sin() and exp() per sample keep the build fast.
        const double step = TWO_PI * hz / Signal::Rate;
        // Successive sines follow sin((i+1)w) = 2cos(w)sin(iw) - sin((i-1)w). The recurrence is
        // therefore primed with the sine at sample -1, which is -sin(w), and at sample 0, which is
        // 0.
        const double turn = 2.0 * std::cos(step);
        const double fall = std::exp(-1.0 / (tau * Signal::Rate));
        double level = partial.gain;
        double previous = -std::sin(step);
        double current = 0.0;
        for (std::size_t i = 0; i < length; ++i) {
            out[i] += level * current;
            const double next = turn * current - previous;
            previous = current;
            current = next;
            level *= fall;
        }
    }
    // The attack is applied once to the finished sum, so all the partials rise together.
    const std::size_t attackLength = Signal::At(attack);
    for (std::size_t i = 0; i < attackLength && i < out.Length(); ++i) {
        out[i] *= Attack(Time(i), attack);
    }
    return out;
}

} // namespace

Signal Lead(double frequency, double gate) {
    const Envelope envelope(0.006, 0.18, 0.55, 0.10);
    Signal out = Signal::Silence(envelope.Length(gate));
    Oscillator square(Oscillator::Shape::Square);
    Oscillator triangle(Oscillator::Shape::Triangle);
    Filter lowPass(Filter::Mode::LowPass, 0.8);
    for (std::size_t i = 0; i < out.Length(); ++i) {
        const double t = Time(i);
        // No vibrato for the first 0.15 s, then its depth grows to 0.45 % of the pitch by 0.35 s,
        // so short notes stay steady.
        const double vibratoDepth = 0.0045 * std::clamp((t - 0.15) / 0.2, 0.0, 1.0);
        const double hz = frequency * (1.0 + vibratoDepth * std::sin(TWO_PI * 5.5 * t));
        const double level = envelope.At(t, gate);
        const double tone = 0.3 * square.Next(hz) + 0.75 * triangle.Next(hz);
        // The cutoff follows the loudness: a 440 Hz note opens to 3080 Hz at full level and closes
        // towards 880 Hz as it dies.
        out[i] = level * lowPass.Process(tone, 2.0 * frequency + 2200.0 * level);
    }
    return out;
}

Signal Mallet(double frequency, double decay) {
    // A tuned bar rings at its fundamental and near four times it, the overtone dying first.
    const std::array<Partial, 3> partials = {
        {{1.0, 1.0, 1.0}, {3.99, 0.22, 0.15}, {2.0, 0.08, 0.4}}};
    Signal out = Struck(frequency, decay, partials.data(), partials.size(), 0.002);
    // Seeding from the pitch gives different notes different seeds and a repeated note the same
    // one: 440 Hz gives 44000.
    Random random(static_cast<std::uint32_t>(frequency * 100.0));
    Filter lowPass(Filter::Mode::LowPass);
    // By 20 ms the knock, with its 3 ms time constant, is down to about 0.1 % of its level, so
    // stopping there leaves no audible edge.
    const std::size_t knock = std::min(out.Length(), Signal::At(0.02));
    for (std::size_t i = 0; i < knock; ++i) {
        const double t = Time(i);
        out[i] += 0.12 * Attack(t, 0.001) * std::exp(-t / 0.003) *
                  lowPass.Process(random.Noise(), 3000.0);
    }
    return out;
}

// Struck skips partials without gain, so a brightness of 0 leaves the bare fundamental. High notes
// lose their top partials too: at 2000 Hz the one at 5.40 would lie at 10800 Hz and is dropped.
Signal Bell(double frequency, double decay, double brightness) {
    const std::array<Partial, 4> partials = {{{1.0, 1.0, 1.0},
                                              {2.76, 0.45 * brightness, 0.45},
                                              {5.40, 0.2 * brightness, 0.25},
                                              {8.93, 0.08 * brightness, 0.12}}};
    return Struck(frequency, decay, partials.data(), partials.size(), 0.0015);
}

// The twin at 1.003 beats against the fundamental at 0.3 % of its frequency, three times a second
// for a 1000 Hz coin. Both share one decay, so the shimmer lasts as long as the ring.
Signal Chime(double frequency, double decay) {
    const std::array<Partial, 5> partials = {{{1.0, 1.0, 1.0},
                                              {1.003, 0.35, 1.0},
                                              {2.0, 0.45, 0.5},
                                              {3.0, 0.16, 0.3},
                                              {4.02, 0.08, 0.2}}};
    return Struck(frequency, decay, partials.data(), partials.size(), 0.001);
}

Signal Bass(double frequency, double gate) {
    const Envelope envelope(0.004, 0.25, 0.45, 0.05);
    Signal out = Signal::Silence(envelope.Length(gate));
    Oscillator triangle(Oscillator::Shape::Triangle);
    Oscillator sine(Oscillator::Shape::Sine);
    Filter lowPass(Filter::Mode::LowPass, 0.6);
    for (std::size_t i = 0; i < out.Length(); ++i) {
        const double tone = 0.7 * triangle.Next(frequency) + 0.5 * sine.Next(frequency);
        // A cutoff tied to the pitch keeps the same harmonics in low and high notes alike.
        out[i] = envelope.At(Time(i), gate) * lowPass.Process(tone, 6.0 * frequency);
    }
    return out;
}

// Each saw moves `detuneCents` away from the pitch, so they end up twice that apart: 7 cents at
// 220 Hz gives about 220.9 and 219.1 Hz, a slow beat of 1.8 Hz. The release adds about 4.1 s after
// the gate, which the caller has to leave room for.
Signal Pad(double frequency, double gate, double detuneCents) {
    const Envelope envelope(0.3, 0.8, 0.75, 0.6);
    Signal out = Signal::Silence(envelope.Length(gate));
    const double detune = std::pow(2.0, detuneCents / 1200.0);
    Oscillator sharp(Oscillator::Shape::Saw, 0.5, 0.0);
    // A different starting phase keeps the two saws from jumping together at the start of the
    // note.
    Oscillator flat(Oscillator::Shape::Saw, 0.5, 0.37);
    Filter lowPass(Filter::Mode::LowPass, 0.6);
    for (std::size_t i = 0; i < out.Length(); ++i) {
        const double tone = sharp.Next(frequency * detune) + flat.Next(frequency / detune);
        out[i] = 0.5 * envelope.At(Time(i), gate) * lowPass.Process(tone, 1100.0);
    }
    return out;
}

// The pitch drops from 168 Hz towards 48 Hz and is near 92 Hz after 30 ms. Dividing by tanh(1.5)
// brings an input of 1 back to 1 after the saturation.
Signal Kick() {
    Signal out = Signal::Silence(0.4);
    Oscillator body(Oscillator::Shape::Sine);
    Random random(7);
    Filter lowPass(Filter::Mode::LowPass);
    for (std::size_t i = 0; i < out.Length(); ++i) {
        const double t = Time(i);
        const double hz = 48.0 + 120.0 * std::exp(-t / 0.03);
        const double tone = std::exp(-t / 0.16) * body.Next(hz);
        const double click = 0.25 * std::exp(-t / 0.004) * lowPass.Process(random.Noise(), 2500.0);
        // Gentle saturation rounds the thump into a punch.
        out[i] = Attack(t, 0.001) * std::tanh(1.5 * (tone + click)) / std::tanh(1.5);
    }
    // The body still has about 8 % of its starting level before saturation when the 0.4 s run out,
    // so without the fade the end would click.
    out.FadeOut(0.15);
    return out;
}

Signal Snare() {
    Signal out = Signal::Silence(0.35);
    Oscillator low(Oscillator::Shape::Sine);
    Oscillator high(Oscillator::Shape::Sine);
    Random random(11);
    Filter band(Filter::Mode::BandPass, 0.7);
    Filter soften(Filter::Mode::LowPass);
    for (std::size_t i = 0; i < out.Length(); ++i) {
        const double t = Time(i);
        const double tone = 0.55 * std::exp(-t / 0.06) * low.Next(185.0) +
                            0.25 * std::exp(-t / 0.04) * high.Next(330.0);
        const double noise = std::exp(-t / 0.09) * band.Process(random.Noise(), 1800.0);
        out[i] = Attack(t, 0.001) * (tone + 0.9 * soften.Process(noise, 6000.0));
    }
    out.FadeOut(0.1);
    return out;
}

// `decay` is a time constant, not the length: 0.025 renders about 0.17 s. The two filters in a row
// leave mainly the noise between 5500 and 10000 Hz.
Signal HiHat(double decay, std::uint32_t seed) {
    Signal out = Signal::Silence(decay * SILENT_AFTER);
    Random random(seed);
    Filter highPass(Filter::Mode::HighPass);
    Filter soften(Filter::Mode::LowPass);
    for (std::size_t i = 0; i < out.Length(); ++i) {
        const double t = Time(i);
        const double noise = soften.Process(highPass.Process(random.Noise(), 5500.0), 10000.0);
        out[i] = Attack(t, 0.0005) * std::exp(-t / decay) * noise;
    }
    return out;
}

// Equal times cover equal pitch ratios, so a glide from 400 to 100 Hz passes 200 Hz halfway; both
// ends must be above zero. The exponential alone would still be at 5 % at the end, which the last
// factor brings down to zero.
Signal Glide(Oscillator::Shape shape, double from, double to, double seconds, double cutoff) {
    Signal out = Signal::Silence(seconds);
    Oscillator tone(shape);
    Filter lowPass(Filter::Mode::LowPass);
    for (std::size_t i = 0; i < out.Length(); ++i) {
        const double t = Time(i);
        const double x = t / seconds;
        const double hz = from * std::pow(to / from, x);
        // Falls off exponentially, and to zero by the end.
        const double level = Attack(t, 0.003) * std::exp(-3.0 * x) * (1.0 - x * x * x * x);
        out[i] = level * lowPass.Process(tone.Next(hz), cutoff);
    }
    return out;
}

Signal Burst(Filter::Mode mode, double cutoff, double decay, std::uint32_t seed) {
    Signal out = Signal::Silence(decay * SILENT_AFTER);
    Random random(seed);
    // The resonance slightly above flat lifts the noise around the cutoff, giving the puff a hint
    // of pitch.
    Filter filter(mode, 0.9);
    for (std::size_t i = 0; i < out.Length(); ++i) {
        const double t = Time(i);
        out[i] = Attack(t, 0.0008) * std::exp(-t / decay) * filter.Process(random.Noise(), cutoff);
    }
    return out;
}

Signal Whoosh(double from, double to, double seconds, std::uint32_t seed) {
    Signal out = Signal::Silence(seconds);
    Random random(seed);
    Filter band(Filter::Mode::BandPass, 1.2);
    // The band-pass alone leaves a hiss far above the band; this takes it away.
    Filter soften(Filter::Mode::LowPass);
    for (std::size_t i = 0; i < out.Length(); ++i) {
        const double x = Time(i) / seconds;
        // Squaring the sine makes the level leave and reach zero with no slope, peaking halfway,
        // so no separate attack or fade is needed.
        const double swell = std::sin(std::numbers::pi * x);
        const double centre = from * std::pow(to / from, x);
        out[i] = swell * swell * soften.Process(band.Process(random.Noise(), centre), 2.5 * centre);
    }
    return out;
}

} // namespace soundgen::instruments
