#pragma once

#include "Artwork.h"

#include <string>

namespace artgen {

// The enemies: ordinary monsters, each its own creature and palette, and the golden one.
// Every picture is 480x512 with the creature's feet on a common ground line, so the pivot
// at the feet puts each of them on the level's ground.
class CreatureArt {
public:
    static constexpr int WIDTH = 480;
    static constexpr int HEIGHT = 512;
    static constexpr int GROUND = 496;
    // About 3.4 world units tall in a camera that shows 10 units from top to bottom.
    static constexpr double PIXELS_PER_UNIT = 150.0;

    static int MonsterCount();
    static std::string MonsterName(int index);
    static Artwork Monster(int index);
    static Artwork Golden();
};

} // namespace artgen
