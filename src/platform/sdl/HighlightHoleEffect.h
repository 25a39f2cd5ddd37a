#pragma once

#include "platform/DrawItem.h"
#include "platform/sdl/Mesh.h"
#include "platform/sdl/Painter.h"

namespace platform {

// The "highlight_hole" material of the tutorial overlay: the overlay's colour dims the whole
// layer except a round hole around the highlighted target, with a soft edge. The target's
// centre comes as "x_fade" and "y_fade" in the overlay's own coordinates and its size as
// "r_fade" in the same units; the hole is a little wider than the target, so all of it shows.
class HighlightHoleEffect {
public:
    static constexpr const char* NAME = "highlight_hole";
    // Radius of the hole over half the target's size.
    static constexpr float MARGIN = 1.15f;
    // Width of the soft edge over the radius.
    static constexpr float SOFT_EDGE = 0.3f;

    // The dimmed layer as triangles in window pixels: a ring fading in from the hole's edge,
    // then a ring reaching past every corner of the layer (clip to the layer to draw it).
    static void Build(Mesh& mesh, Vector2 centre, float radius, const DrawItem& item);

    void Draw(Painter& painter, const DrawItem& item);

private:
    Mesh mesh_;
};

} // namespace platform
