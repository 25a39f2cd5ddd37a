#pragma once

#include "platform/DrawItem.h"
#include "platform/sdl/AtlasTextures.h"
#include "platform/sdl/Mesh.h"
#include "platform/sdl/Painter.h"

namespace platform {

// The "shimmer" material: a slanted band of light sweeps across the picture. The band is the
// picture itself added over its plain drawing with a brightness that rises and falls across
// the band, so it lights only the picture's own opaque parts. Its phase is the material's "dt"
// (the game passes twice the seconds of play), or the clock when the game sets none.
class ShimmerEffect {
public:
    static constexpr const char* NAME = "shimmer";
    // Band position at `phase` across the picture, measured along u + SLANT × v: it runs from
    // before the left edge to past the right one, then starts again.
    static float BandCentre(float phase);
    // Brightness of the band at (u, v), 0 outside it and 1 on its centre line.
    static float BandLight(float u, float v, float centre);

    void Draw(Painter& painter, const DrawItem& item, const AtlasTextures::Lookup& picture);

private:
    Mesh mesh_;
};

} // namespace platform
