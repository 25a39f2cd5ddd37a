#pragma once

#include <string_view>
#include <vector>

namespace soundgen {

// A line of a tune written as text, one token a grid cell: a note name starts a note, "-"
// holds the note before it, "." is a rest and "|" a bar line for the reader.
class Pattern {
public:
    struct Note {
        int step;   // where it starts, in steps from the pattern's start
        int length; // in steps
        int midi;
    };

    // Reads `text` with each token lasting `stepsPerToken` steps. Throws
    // std::invalid_argument naming the token it cannot read.
    static std::vector<Note> Parse(std::string_view text, int stepsPerToken);
};

} // namespace soundgen
