#pragma once

#include "platform/DrawItem.h"
#include "platform/sdl/AtlasTextures.h"
#include "platform/sdl/Mesh.h"
#include "platform/sdl/Painter.h"
#include "platform/sdl/SoftDissolve.h"
#include "platform/sdl/SpritePixels.h"

#include <string>

namespace platform {

// The "dissolve" material: the picture shows only where its noise texture ("_NoiseTex",
// stretched over the picture) lies below "_Fade" (1 shows everything, 0 nothing), and a rim
// just past the cut glows. The cut is drawn as a grid over the picture whose corners carry
// the alpha of the noise there, so it needs no shader and no copy of the sprite's pixels; the
// software renderer works it out pixel by pixel instead (see SoftDissolve).
class DissolveEffect {
public:
    static constexpr const char* NAME = "dissolve";
    // Width of the soft edge of the cut, and of the glowing rim past it, in noise values.
    static constexpr float SOFT_EDGE = 0.04f;
    static constexpr float RIM = 0.1f;
    // The grid has a cell for about every CELL_PIXELS drawn pixels, within these bounds.
    static constexpr float CELL_PIXELS = 5.0f;
    static constexpr int MIN_CELLS = 4;
    static constexpr int MAX_CELLS = 56;

    // How much of a point with noise `noise` shows at `fade`: 1 below the fade, 0 above it,
    // with a soft edge between.
    static float Shown(float noise, float fade);
    // How strongly a point with noise `noise` glows at `fade`: most just past the cut, and not
    // at all where the picture is whole or long gone.
    static float Rim(float noise, float fade);
    // Grid cells across a picture of this many drawn pixels.
    static int Cells(float pixels);

    void Draw(Painter& painter, AtlasTextures& atlas, const DrawItem& item,
              const AtlasTextures::Lookup& picture);

private:
    // Draws it with the software renderer's SoftDissolve; false when it cannot.
    bool DrawSoftly(Painter& painter, AtlasTextures& atlas, const DrawItem& item,
                    const AtlasTextures::Lookup& picture, const SpritePixels& noise, float fade);

    Mesh mesh_;
    SoftDissolve soft_;
    // The sprite soft_ dissolves, once it holds its pixels.
    std::string dissolving_;
};

} // namespace platform
