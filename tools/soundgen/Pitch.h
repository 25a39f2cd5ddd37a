#pragma once

#include <string_view>

namespace soundgen {

// Note names ("C5", "F#4", "Bb3") and MIDI note numbers turned into frequencies, so tunes and
// effects are written in notes rather than in hertz.
class Pitch {
public:
    // The MIDI number of a note name (letter, optional '#' or 'b', octave; "A4" is 69).
    // Throws std::invalid_argument for anything else.
    static int Midi(std::string_view name);
    // 0 (C) to 11 (B) for a letter with an optional '#' or 'b' ("F#").
    static int Class(std::string_view name);
    // Equal temperament at A4 = 440 Hz.
    static double Hz(int midi);
    static double Hz(std::string_view name) { return Hz(Midi(name)); }
};

} // namespace soundgen
