#pragma once

#include "soundgen/Signal.h"

#include <span>
#include <string_view>
#include <vector>

namespace soundgen {

// Which sound is made for which clip of the game.
class Catalogue {
public:
    struct Recipe {
        std::string_view clip;
        std::vector<Signal> (*render)(); // one signal per channel
    };

    // Every recipe, one for each clip the game knows.
    static std::span<const Recipe> Recipes();
    // The recipe for `clip`, or nullptr when there is none.
    static const Recipe* Find(std::string_view clip);
};

} // namespace soundgen
