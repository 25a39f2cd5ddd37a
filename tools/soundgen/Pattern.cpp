/*
 * Splits the text at spaces and newlines and turns it into notes in time order, where each token
 * except "|" takes up stepsPerToken steps.
 */
#include "soundgen/Pattern.h"

#include "soundgen/Pitch.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace soundgen {

std::vector<Pattern::Note> Pattern::Parse(std::string_view text, int stepsPerToken) {
    std::vector<Note> notes;
    // True while the last note can still be lengthened, which also guarantees that notes.back()
    // exists. Bar lines leave it alone, so a note may be held across them.
    bool holding = false;
    int step = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        if (text[at] == ' ' || text[at] == '\n') {
            ++at;
            continue;
        }
        const std::size_t end = std::min(text.find_first_of(" \n", at), text.size());
        const std::string_view token = text.substr(at, end - at);
        at = end;
        if (token == "|") {
            continue;
        }
        if (token == "-") {
            if (!holding) {
                throw std::invalid_argument("\"-\" holds no note at step " + std::to_string(step));
            }
            // At 2 steps per token, "C6 - -" becomes one note of length 6.
            notes.back().length += stepsPerToken;
        } else if (token == ".") {
            holding = false;
        } else {
            notes.push_back({step, stepsPerToken, Pitch::Midi(token)});
            holding = true;
        }
        step += stepsPerToken;
    }
    return notes;
}

} // namespace soundgen
