#pragma once

#include "Artwork.h"

#include <string>

namespace artgen {

// The achievements window's pictures: a medal for every number of claimed levels, in three
// metals of three ranks each, and the plain rosette the level badges are drawn on (the window
// tints it and writes the number over it).
class AchievementArt {
public:
    // Medals for 0 to 8 claimed levels: the most levels any achievement has.
    static constexpr int MEDALS = 9;

    static std::string MedalName(int claimed);
    // Bronze for 0 to 2 levels, silver for 3 to 5, gold for 6 to 8, with one to three stars
    // for the rank within the metal.
    static Artwork Medal(int claimed);
    static Artwork Badge();
};

} // namespace artgen
