#pragma once

#include "platform/DrawItem.h"
#include "platform/sdl/Painter.h"
#include "platform/sdl/SdlTexture.h"

#include <SDL.h>

namespace platform {

// The "highlight_hole" material of the tutorial overlay: the overlay's colour dims the whole
// layer except a round hole around the highlighted target, with a soft edge. The target's
// centre comes as "x_fade" and "y_fade" in the overlay's own coordinates and its size as
// "r_fade" in the same units; the hole is a little wider than the target, so all of it shows.
// The square around the hole is a picture made once for where the hole is (its pixels carry
// the soft edge); the rest of the layer is plain fills.
class HighlightHoleEffect {
public:
    static constexpr const char* NAME = "highlight_hole";
    // Radius of the hole over half the target's size.
    static constexpr float MARGIN = 1.15f;
    // Width of the soft edge over the radius.
    static constexpr float SOFT_EDGE = 0.3f;

    // How much of the dim shows `distance` pixels from the hole's centre: none inside its
    // radius, rising evenly to all of it across the soft edge.
    static float Dim(float distance, float radius);

    void Draw(Painter& painter, const DrawItem& item);

private:
    // The picture of the square `box` (window pixels) around a hole, and what it was made for.
    struct Hole {
        SDL_Rect box{};
        Vector2 centre;
        float radius = 0.0f;
        SDL_Color color{};
        SdlTexture texture;
    };

    // Has hole_ show the hole at `centre` in `box`, making its picture unless it already does.
    bool MakeHole(SDL_Renderer* renderer, const SDL_Rect& box, Vector2 centre, float radius,
                  SDL_Color color);

    Hole hole_;
};

} // namespace platform
