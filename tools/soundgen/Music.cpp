#include "soundgen/Music.h"

#include "soundgen/Instruments.h"
#include "soundgen/Pattern.h"
#include "soundgen/Pitch.h"
#include "soundgen/Random.h"
#include "soundgen/Sequencer.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

namespace soundgen {

namespace {

namespace in = instruments;

// A sixteenth note at just over 120 beats a minute, a whole number of samples.
constexpr std::size_t STEP_SAMPLES = 5512;
constexpr int STEPS_PER_BAR = 16;
constexpr int BARS = 16;
constexpr int STEPS_PER_CHORD = 8;
// The second half of the tune, where the bells join the lead.
constexpr int ANSWER_STEP = 8 * STEPS_PER_BAR;

// One chord a half bar: eight bars of tune, then eight of a higher answer that ends on the
// dominant, which leads back to the top of the loop.
constexpr std::string_view CHORDS = "C C G G Am Am F F C C G G F G C C "
                                    "Am Am F F C C G G Am Am F F G G G G";

// The lead in eighth notes, a bar a line.
constexpr std::string_view MELODY = R"(
    E5 G5 C6 G5 | A5 G5 E5 -
    D5 -  G5 -  | B5 A5 G5 -
    C6 -  B5 A5 | E5 -  A5 -
    A5 G5 F5 A5 | C6 -  -  -
    E5 G5 C6 G5 | A5 G5 E5 C5
    D5 -  G5 -  | B5 -  D6 -
    C6 A5 F5 A5 | B5 -  D6 -
    C6 -  -  -  | .  .  G5 -
    A5 -  C6 -  | E6 -  D6 C6
    C6 -  A5 -  | F5 -  A5 -
    G5 -  E5 -  | G5 -  C6 -
    B5 -  A5 B5 | D6 -  -  -
    A5 -  C6 -  | E6 -  G6 -
    F6 -  E6 -  | D6 -  C6 A5
    B5 -  C6 -  | D6 -  B5 -
    G5 -  -  -  | D5 -  -  -
)";

struct Chord {
    int root; // pitch class
    bool minor;
};

std::vector<Chord> ReadChords() {
    std::vector<Chord> chords;
    std::size_t at = 0;
    while (at < CHORDS.size()) {
        const std::size_t end = std::min(CHORDS.find(' ', at), CHORDS.size());
        std::string_view name = CHORDS.substr(at, end - at);
        at = end + 1;
        if (name.empty()) {
            continue;
        }
        const bool minor = name.back() == 'm';
        if (minor) {
            name.remove_suffix(1);
        }
        chords.push_back({Pitch::Class(name), minor});
    }
    return chords;
}

// The chord's three tones as MIDI notes within the octave from `low` up, lowest first: the
// inversion nearest that register, so the harmony moves by small steps.
std::array<int, 3> Triad(const Chord& chord, int low) {
    std::array<int, 3> tones{};
    const std::array<int, 3> intervals = {0, chord.minor ? 3 : 4, 7};
    for (std::size_t i = 0; i < tones.size(); ++i) {
        const int pitchClass = (chord.root + intervals[i]) % 12;
        tones[i] = low + (pitchClass - low % 12 + 12) % 12;
    }
    std::sort(tones.begin(), tones.end());
    return tones;
}

// A touch of a player's unevenness in timing and touch, so the loop does not sound typed in.
struct Feel {
    Random random{2024};
    double Late() { return random.Range(-0.02, 0.02); }
    double Touch(double gain) { return gain * random.Range(0.92, 1.0); }
};

void AddLead(Sequencer& song, Feel& feel) {
    const double step = song.StepSeconds();
    bool echoLeft = true;
    for (const Pattern::Note& note : Pattern::Parse(MELODY, 2)) {
        const double hz = Pitch::Hz(note.midi);
        const Signal lead = in::Lead(hz, note.length * step - 0.03);
        const double at = note.step + feel.Late();
        const double gain = feel.Touch(0.42);
        song.Place(lead, at, gain, 0.0);
        // A dotted-eighth echo bouncing between the sides gives the lead its space.
        song.Place(lead, at + 3, 0.3 * gain, echoLeft ? -0.6 : 0.6);
        song.Place(lead, at + 6, 0.1 * gain, echoLeft ? 0.6 : -0.6);
        echoLeft = !echoLeft;
        if (note.step >= ANSWER_STEP) {
            song.Place(in::Bell(hz, 0.35, 0.5), at, 0.16 * gain, -0.3);
        }
    }
}

void AddHarmony(Sequencer& song, Feel& feel, const std::vector<Chord>& chords) {
    const double step = song.StepSeconds();
    // Mallets walk up and down each chord in eighths.
    constexpr std::array<std::size_t, 4> WALK = {0, 1, 2, 1};
    for (std::size_t c = 0; c < chords.size(); ++c) {
        const std::array<int, 3> tones = Triad(chords[c], Pitch::Midi("G3"));
        for (std::size_t k = 0; k < WALK.size(); ++k) {
            const double at = static_cast<double>(c * STEPS_PER_CHORD + 2 * k) + feel.Late();
            song.Place(in::Mallet(Pitch::Hz(tones[WALK[k]]), 0.3), at, feel.Touch(0.22), 0.2);
        }
    }
    // The pad holds each chord for as long as it lasts.
    for (std::size_t c = 0; c < chords.size();) {
        std::size_t end = c + 1;
        while (end < chords.size() && chords[end].root == chords[c].root &&
               chords[end].minor == chords[c].minor) {
            ++end;
        }
        const double gate = static_cast<double>((end - c) * STEPS_PER_CHORD) * step - 0.2;
        const std::array<int, 3> tones = Triad(chords[c], Pitch::Midi("E3"));
        constexpr std::array<double, 3> PANS = {-0.5, 0.0, 0.5};
        for (std::size_t t = 0; t < tones.size(); ++t) {
            song.Place(in::Pad(Pitch::Hz(tones[t]), gate, 7.0),
                       static_cast<double>(c * STEPS_PER_CHORD), 0.07, PANS[t]);
        }
        c = end;
    }
}

void AddBass(Sequencer& song, Feel& feel, const std::vector<Chord>& chords) {
    const double step = song.StepSeconds();
    struct Hit {
        int step;
        int length;
        int interval;
    };
    // Root, fifth, octave: the bounce under every half bar.
    constexpr std::array<Hit, 3> BOUNCE = {{{0, 3, 0}, {4, 2, 7}, {6, 2, 12}}};
    for (std::size_t c = 0; c < chords.size(); ++c) {
        const int root = Pitch::Midi("C2") + chords[c].root;
        for (const Hit& hit : BOUNCE) {
            const Signal bass = in::Bass(Pitch::Hz(root + hit.interval), hit.length * step * 0.8);
            const double at = static_cast<double>(c * STEPS_PER_CHORD) + hit.step + feel.Late();
            song.Place(bass, at, feel.Touch(0.4), 0.0);
        }
    }
}

void AddDrums(Sequencer& song, Feel& feel) {
    const Signal kick = in::Kick();
    const Signal snare = in::Snare();
    const std::array<Signal, 4> hats = {in::HiHat(0.025, 1), in::HiHat(0.02, 2), in::HiHat(0.03, 3),
                                        in::HiHat(0.022, 4)};
    for (int bar = 0; bar < BARS; ++bar) {
        const double start = bar * STEPS_PER_BAR;
        const bool fill = bar % 8 == 7;
        const bool answer = bar >= BARS / 2;
        song.Place(kick, start, 0.45, 0.0);
        song.Place(kick, start + 8, 0.4, 0.0);
        if (bar % 2 == 1 && !fill) {
            song.Place(kick, start + 11, 0.28, 0.0);
        }
        song.Place(snare, start + 4 + feel.Late(), feel.Touch(0.28), -0.1);
        if (fill) {
            // A little roll into the next half of the tune.
            for (int s = 12; s < 16; ++s) {
                song.Place(snare, start + s, 0.14 + 0.05 * (s - 12), -0.1);
            }
        } else {
            song.Place(snare, start + 12 + feel.Late(), feel.Touch(0.28), -0.1);
        }
        for (int s = 0; s < STEPS_PER_BAR; ++s) {
            const Signal& hat =
                hats[static_cast<std::size_t>(bar * STEPS_PER_BAR + s) % hats.size()];
            const double gain = s % 4 == 2 ? 0.14 : s % 2 == 0 ? 0.08 : answer ? 0.04 : 0.0;
            if (gain > 0.0) {
                song.Place(hat, start + s + feel.Late(), feel.Touch(gain), -0.3);
            }
        }
    }
}

} // namespace

std::vector<Signal> RenderMusicLoop() {
    Sequencer song(STEP_SAMPLES, BARS * STEPS_PER_BAR);
    Feel feel;
    const std::vector<Chord> chords = ReadChords();
    AddLead(song, feel);
    AddHarmony(song, feel, chords);
    AddBass(song, feel, chords);
    AddDrums(song, feel);
    return song.Mixdown(1.2, 0.35, 0.8);
}

} // namespace soundgen
