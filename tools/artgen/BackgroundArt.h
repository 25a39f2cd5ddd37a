#pragma once

#include "Artwork.h"

#include <string>

namespace artgen {

// The level backgrounds: portrait landscapes with a clear patch of ground in the middle where
// the enemy stands, drawn at half the 1080x1920 reference size to keep the atlas small.
class BackgroundArt {
public:
    static constexpr int WIDTH = 540;
    static constexpr int HEIGHT = 960;
    // Ten world units from top to bottom, the height of the camera's view.
    static constexpr double PIXELS_PER_UNIT = 96.0;

    static int Count();
    static std::string Name(int index);
    static Artwork Draw(int index);
};

} // namespace artgen
