/*
 * Synthesises the game's sound effects by layering short instrument parts and finishing the mix.
 * Each effect starts from a first part or a little silence, adds further parts at times in
 * seconds, and passes the sum to Finish for room sound, trimming and level. Because Finish sets
 * the final loudness, the gains inside an effect set the balance between its layers, while the
 * last argument of Finish sets how loud the clip is beside the others.
 */
#include "soundgen/Effects.h"

#include "soundgen/Instruments.h"
#include "soundgen/Pitch.h"
#include "soundgen/Random.h"
#include "soundgen/Reverb.h"

#include <array>
#include <cmath>
#include <numbers>
#include <string_view>

namespace soundgen::effects {

namespace {

namespace in = instruments;
using Shape = Oscillator::Shape;
using Mode = Filter::Mode;

// Just under full scale, so no sample is ever clipped.
constexpr double CEILING = 0.95;

double Hz(std::string_view note) {
    return Pitch::Hz(note);
}

// Places `part` `seconds` into `sound`.
void Add(Signal& sound, const Signal& part, double seconds, double gain) {
    sound.Mix(part, Signal::At(seconds), gain);
}

// Puts the dry clip into a small room (`wet` of it, fading in `roomDecay` seconds), cuts the
// tail where it falls 60 dB below the peak and sets the clip to `loudness` (dB below full
// scale for its loudest 50 ms), bending any peak that would then clip.
Signal Finish(const Signal& dry, double wet, double roomDecay, double loudness) {
    Signal out = dry;
    if (wet > 0.0) {
        // The padding makes room for the echo to ring on after the dry sound. A 0.4 second clip
        // with a roomDecay of 0.5 is processed for 0.9 seconds, with zeros fed to the reverb once
        // the dry samples run out.
        out.PadTo(dry.Seconds() + roomDecay);
        Reverb room(roomDecay, 0.5);
        for (std::size_t i = 0; i < out.Length(); ++i) {
            out[i] += wet * room.Process(i < dry.Length() ? dry[i] : 0.0);
        }
    }
    out.TrimTail(0.001);
    out.FadeOut(0.01);
    // The loudness is measured after the reverb and trimming, so it describes the clip as it will
    // be heard. A target of -10 dB is a level of 0.316, so a clip measuring 0.5 is scaled by
    // 0.632. The measurement is a divisor, so the clip must not be silent. Limiting comes last
    // because this scaling can push peaks past the ceiling.
    out.Scale(std::pow(10.0, loudness / 20.0) / out.Loudness());
    out.Limit(CEILING);
    return out;
}

} // namespace

Signal Click() {
    Signal click = in::Glide(Shape::Sine, 1900.0, 1300.0, 0.045, 8000.0);
    Add(click, in::Glide(Shape::Sine, 700.0, 480.0, 0.04, 4000.0), 0.0, 0.6);
    Add(click, in::Burst(Mode::BandPass, 3000.0, 0.002, 31), 0.0, 0.3);
    // A wet share of 0 skips the reverb, so the decay of 0 is not used.
    return Finish(click, 0.0, 0.0, -15.0);
}

Signal Hit() {
    Signal hit = in::Glide(Shape::Sine, 230.0, 65.0, 0.16, 2000.0);
    Add(hit, in::Burst(Mode::BandPass, 1300.0, 0.022, 41), 0.0, 1.4);
    Add(hit, in::Burst(Mode::LowPass, 4500.0, 0.006, 42), 0.0, 0.5);
    Add(hit, in::Glide(Shape::Triangle, 900.0, 500.0, 0.04, 3000.0), 0.0, 0.25);
    // Saturation works on the sum of the layers, so here their gains also affect how hard the mix
    // is driven. Placed before the Add calls, it would reach the first part alone.
    hit.Saturate(1.8);
    return Finish(hit, 0.12, 0.25, -10.0);
}

Signal DeathPoof() {
    Signal poof = in::Whoosh(2600.0, 280.0, 0.42, 51);
    // The first part has no gain argument of its own, so it is scaled before the other layers join
    // it.
    poof.Scale(1.4);
    Add(poof, in::Glide(Shape::Triangle, 640.0, 150.0, 0.3, 2500.0), 0.0, 0.9);
    Add(poof, in::Glide(Shape::Sine, 170.0, 60.0, 0.18, 1000.0), 0.0, 0.5);
    Add(poof, in::Bell(Hz("E6"), 0.1, 0.3), 0.13, 0.22);
    Add(poof, in::Bell(Hz("B5"), 0.1, 0.3), 0.2, 0.16);
    return Finish(poof, 0.25, 0.5, -9.0);
}

Signal DeathTumble() {
    Signal tumble = in::Glide(Shape::Sine, 160.0, 55.0, 0.2, 1000.0);
    tumble.Scale(0.6);
    const std::array<std::string_view, 4> notes = {"G5", "E5", "C5", "G4"};
    for (std::size_t i = 0; i < notes.size(); ++i) {
        // The four falling notes start at 0.02, 0.085, 0.15 and 0.215 seconds, close enough to be
        // heard as one tumble.
        Add(tumble, in::Mallet(Hz(notes[i]), 0.12), 0.02 + 0.065 * static_cast<double>(i), 0.5);
    }
    Signal puff = in::Whoosh(1800.0, 400.0, 0.3, 52);
    Add(tumble, puff, 0.0, 1.0);
    return Finish(tumble, 0.25, 0.5, -9.0);
}

Signal DeathPop() {
    // The glide and the whoosh both rise, in contrast to the falling sweeps of the other two
    // ordinary deaths.
    Signal pop = in::Glide(Shape::Sine, 280.0, 1250.0, 0.07, 4000.0);
    Add(pop, in::Burst(Mode::LowPass, 2000.0, 0.03, 53), 0.0, 0.6);
    Add(pop, in::Whoosh(700.0, 2500.0, 0.25, 54), 0.03, 0.9);
    const std::array<std::string_view, 3> notes = {"C6", "E6", "G6"};
    for (std::size_t i = 0; i < notes.size(); ++i) {
        Add(pop, in::Bell(Hz(notes[i]), 0.09, 0.35), 0.08 + 0.05 * static_cast<double>(i), 0.3);
    }
    return Finish(pop, 0.25, 0.5, -9.0);
}

Signal DeathGolden() {
    // The squeal: a buzzy tone through two vowel-like resonances, swooping up then down with
    // a fast wobble, like a startled piglet.
    constexpr double squealSeconds = 0.46;
    Signal squeal = Signal::Silence(squealSeconds);
    // The oscillator and the filters carry state from one sample to the next, so they are made
    // once, outside the loop.
    Oscillator buzz(Shape::Saw);
    Filter mouth(Mode::BandPass, 4.0);
    Filter throat(Mode::BandPass, 5.0);
    Filter soften(Mode::LowPass);
    for (std::size_t i = 0; i < squeal.Length(); ++i) {
        const double t = static_cast<double>(i) / Signal::Rate;
        const double rise = 0.12;
        // The pitch moves by equal ratios in equal times, which the ear takes as an even glide.
        // Halfway up, at 0.06 seconds, it is 600 times the square root of 1100/600, about 812 Hz.
        // Both branches give 1100 Hz at 0.12 seconds, so there is no jump where they meet.
        const double contour =
            t < rise ? 600.0 * std::pow(1100.0 / 600.0, t / rise)
                     : 1100.0 * std::pow(480.0 / 1100.0, (t - rise) / (squealSeconds - rise));
        // The wobble goes 3% either way, 11 times a second; at the 1100 Hz peak that is from 1067
        // to 1133 Hz.
        const double hz = contour * (1.0 + 0.03 * std::sin(2.0 * std::numbers::pi * 11.0 * t));
        const double source = buzz.Next(hz);
        const double voice = mouth.Process(source, 1000.0) + 0.5 * throat.Process(source, 2500.0) +
                             0.25 * soften.Process(source, 1500.0);
        // Half a sine wave starts and ends the squeal at silence, which avoids clicks. The square
        // root makes it open faster: a tenth of the way in, the sine is 0.31 but the gain is
        // already 0.56.
        const double swell = std::sin(std::numbers::pi * t / squealSeconds);
        squeal[i] = std::sqrt(swell) * voice;
    }
    // The level that comes out of the filters is hard to foresee, so the peak is brought to a
    // known value before the squeal is mixed in at 0.45.
    squeal.Normalize(1.0);

    Signal burst = in::Glide(Shape::Sine, 200.0, 60.0, 0.2, 1000.0);
    burst.Scale(0.6);
    Add(burst, in::Whoosh(2000.0, 500.0, 0.3, 61), 0.0, 1.2);
    Add(burst, squeal, 0.0, 0.45);
    // The coins spill out in a shower of pentatonic rings, fading as they go.
    const std::array<std::string_view, 6> coins = {"C6", "D6", "E6", "G6", "A6", "C7"};
    // The fixed seed makes the shower the same on each run. Every coin draws its time first and
    // its note second, so an extra draw or a changed order alters the coins that follow.
    Random random(62);
    for (int i = 0; i < 11; ++i) {
        // The jitter is at most 12 ms either way against a step of 55 ms, so the coins keep their
        // order, and the first one starts no earlier than 0.028 seconds.
        const double at = 0.04 + 0.055 * i + random.Range(-0.012, 0.012);
        // Truncation gives an index from 0 to 5, provided that Next stays below 1.
        const auto pick = static_cast<std::size_t>(random.Next() * coins.size());
        // The gain falls from 0.38 for the first coin to 0.16 for the eleventh. A much longer
        // shower needs a smaller step, as the gain would turn negative at i = 18.
        Add(burst, in::Chime(Hz(coins[pick]), 0.12), at, 0.38 - 0.022 * i);
    }
    return Finish(burst, 0.2, 0.6, -9.0);
}

Signal Gold() {
    Signal gold = in::Chime(Hz("B5"), 0.03);
    // The higher note enters 65 ms after the first, while the shared reverb in Finish joins the
    // two.
    Add(gold, in::Chime(Hz("E6"), 0.11), 0.065, 1.0);
    return Finish(gold, 0.15, 0.4, -12.0);
}

Signal NewLevel() {
    const std::array<std::string_view, 4> run = {"C5", "E5", "G5", "C6"};
    // This silence is just something to mix into. Later notes start beyond its 0.1 seconds, so the
    // effect relies on Mix to lengthen the signal.
    Signal level = Signal::Silence(0.1);
    for (std::size_t i = 0; i < run.size(); ++i) {
        // The run falls at 0, 0.075, 0.15 and 0.225 seconds, so the chord at 0.3 arrives exactly
        // on the next beat. Changing the step means moving the chord as well.
        const double at = 0.075 * static_cast<double>(i);
        Add(level, in::Mallet(Hz(run[i]), 0.15), at, 0.5);
        Add(level, in::Bell(Hz(run[i]), 0.15, 0.4), at, 0.25);
    }
    for (const std::string_view note : run) {
        Add(level, in::Lead(Hz(note), 0.45), 0.3, 0.22);
    }
    const std::array<std::string_view, 3> sparkle = {"C6", "E6", "G6"};
    for (std::size_t i = 0; i < sparkle.size(); ++i) {
        Add(level, in::Bell(Hz(sparkle[i]), 0.2, 0.35), 0.34 + 0.06 * static_cast<double>(i), 0.25);
    }
    return Finish(level, 0.25, 0.8, -8.0);
}

Signal WindowOpen() {
    // Opening sweeps upward and WindowClose sweeps downward, so the two are heard as a pair. Both
    // are finished at -15 dB, as quiet as Click.
    Signal open = in::Glide(Shape::Sine, 380.0, 950.0, 0.14, 4000.0);
    Add(open, in::Whoosh(600.0, 3000.0, 0.16, 71), 0.0, 1.0);
    Add(open, in::Mallet(Hz("G5"), 0.07), 0.1, 0.4);
    return Finish(open, 0.15, 0.3, -15.0);
}

Signal WindowClose() {
    Signal close = in::Glide(Shape::Sine, 900.0, 350.0, 0.13, 4000.0);
    Add(close, in::Whoosh(2800.0, 500.0, 0.15, 72), 0.0, 1.0);
    Add(close, in::Mallet(Hz("C5"), 0.07), 0.1, 0.4);
    return Finish(close, 0.15, 0.3, -15.0);
}

Signal BuyCoins() {
    Signal till = in::Glide(Shape::Sine, 190.0, 90.0, 0.1, 1000.0);
    till.Scale(0.5);
    Add(till, in::Burst(Mode::BandPass, 2800.0, 0.015, 81), 0.0, 0.8);
    Add(till, in::Burst(Mode::LowPass, 600.0, 0.02, 82), 0.0, 0.6);
    const std::array<std::string_view, 3> ring = {"E6", "G6", "C7"};
    for (std::size_t i = 0; i < ring.size(); ++i) {
        // The rings start only 12 ms apart, so they blur into one struck chord instead of a
        // melody.
        Add(till, in::Chime(Hz(ring[i]), 0.14), 0.06 + 0.012 * static_cast<double>(i), 0.35);
    }
    return Finish(till, 0.15, 0.4, -11.0);
}

Signal BuyCrystals() {
    const std::array<std::string_view, 5> run = {"D6", "E6", "G6", "A6", "D7"};
    Signal glass = Signal::Silence(0.1);
    for (std::size_t i = 0; i < run.size(); ++i) {
        const double at = 0.045 * static_cast<double>(i);
        Add(glass, in::Bell(Hz(run[i]), 0.18, 0.6), at, 0.4);
        // A second bell, slightly sharp and 10 ms late, beats against the first and makes it
        // shimmer: at 1000 Hz a factor of 1.004 gives a difference of 4 Hz.
        Add(glass, in::Bell(Hz(run[i]) * 1.004, 0.18, 0.2), at + 0.01, 0.15);
    }
    return Finish(glass, 0.3, 0.8, -12.0);
}

Signal BuyAbility() {
    Signal power = in::Glide(Shape::Square, 220.0, 880.0, 0.3, 2400.0);
    power.Scale(0.4);
    Add(power, in::Whoosh(400.0, 2500.0, 0.3, 91), 0.0, 0.8);
    for (const std::string_view note : {"C5", "E5", "G5"}) {
        // The chord enters at 0.28 seconds, just before the 0.3 second rise has run out, so no gap
        // opens between them.
        Add(power, in::Mallet(Hz(note), 0.2), 0.28, 0.35);
    }
    Add(power, in::Lead(Hz("C6"), 0.22), 0.28, 0.3);
    Add(power, in::Bell(Hz("C6"), 0.25, 0.4), 0.28, 0.3);
    Add(power, in::Bell(Hz("G6"), 0.2, 0.3), 0.36, 0.2);
    return Finish(power, 0.25, 0.7, -11.0);
}

Signal UseAbility() {
    Signal rush = in::Whoosh(300.0, 5000.0, 0.4, 101);
    rush.Scale(1.5);
    Add(rush, in::Glide(Shape::Saw, 150.0, 600.0, 0.35, 1800.0), 0.0, 0.3);
    // The thump and the burst share the time 0.32 so that they land as one blow, with the bells
    // following 10 and 40 ms later. Move these four together.
    Add(rush, in::Glide(Shape::Sine, 130.0, 50.0, 0.25, 1000.0), 0.32, 0.7);
    Add(rush, in::Burst(Mode::BandPass, 1500.0, 0.03, 102), 0.32, 0.6);
    Add(rush, in::Bell(Hz("G5"), 0.25, 0.4), 0.33, 0.35);
    Add(rush, in::Bell(Hz("D6"), 0.22, 0.4), 0.36, 0.28);
    return Finish(rush, 0.25, 0.7, -11.0);
}

Signal Achievement() {
    const std::array<std::string_view, 4> call = {"G4", "C5", "E5", "G5"};
    Signal fanfare = Signal::Silence(0.1);
    for (std::size_t i = 0; i < call.size(); ++i) {
        const double at = 0.1 * static_cast<double>(i);
        // The last note of the call is held, and at 0.3 seconds it starts together with the chord
        // and the low glide below. With another number of notes or another step, those times have
        // to follow.
        const bool last = i + 1 == call.size();
        Add(fanfare, in::Lead(Hz(call[i]), last ? 0.5 : 0.08), at, 0.35);
        Add(fanfare, in::Mallet(Hz(call[i]), 0.15), at, 0.35);
    }
    for (const std::string_view note : {"C5", "E5", "C6"}) {
        Add(fanfare, in::Lead(Hz(note), 0.45), 0.3, 0.25);
    }
    Add(fanfare, in::Glide(Shape::Sine, 110.0, 80.0, 0.5, 800.0), 0.3, 0.45);
    Add(fanfare, in::Bell(Hz("G6"), 0.25, 0.3), 0.35, 0.22);
    Add(fanfare, in::Bell(Hz("C7"), 0.25, 0.3), 0.45, 0.2);
    return Finish(fanfare, 0.3, 0.9, -10.0);
}

} // namespace soundgen::effects
