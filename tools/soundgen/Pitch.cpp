#include "soundgen/Pitch.h"

#include <array>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string>

namespace soundgen {

namespace {

constexpr std::array<int, 7> LETTER_CLASSES = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G

// The length of the letter-and-accidental part of `name`, after checking it.
std::size_t ClassLength(std::string_view name) {
    if (name.empty() || name[0] < 'A' || name[0] > 'G') {
        throw std::invalid_argument("not a note: \"" + std::string(name) + "\"");
    }
    return name.size() > 1 && (name[1] == '#' || name[1] == 'b') ? 2 : 1;
}

// Semitones above the C of the note's own octave; -1 for Cb, 12 for B#.
int Semitone(std::string_view name, std::size_t classLength) {
    const int base = LETTER_CLASSES[static_cast<std::size_t>(name[0] - 'A')];
    return base + (classLength == 2 ? (name[1] == '#' ? 1 : -1) : 0);
}

} // namespace

int Pitch::Class(std::string_view name) {
    const std::size_t length = ClassLength(name);
    if (length != name.size()) {
        throw std::invalid_argument("not a pitch class: \"" + std::string(name) + "\"");
    }
    return (Semitone(name, length) + 12) % 12;
}

int Pitch::Midi(std::string_view name) {
    const std::size_t length = ClassLength(name);
    const std::string_view octaveText = name.substr(length);
    int octave = 0;
    const auto [end, error] =
        std::from_chars(octaveText.data(), octaveText.data() + octaveText.size(), octave);
    if (octaveText.empty() || error != std::errc() ||
        end != octaveText.data() + octaveText.size()) {
        throw std::invalid_argument("not a note: \"" + std::string(name) + "\"");
    }
    // Written B#3 is C4 and Cb4 is B3: the accidental may cross the octave.
    return 12 * (octave + 1) + Semitone(name, length);
}

double Pitch::Hz(int midi) {
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

} // namespace soundgen
