#pragma once

#include "platform/Color.h"
#include "platform/sdl/Mesh.h"
#include "platform/sdl/QuadMapping.h"

#include <functional>

namespace platform {

// A picture cut into a grid of cells whose corners each carry their own colour and alpha, for
// effects that vary across a picture (a dissolve's cut, a band of light). The renderer blends
// the colours across each cell, so a threshold drawn this way gets a soft edge a cell wide.
// Cells are never thinner than the grid, which keeps every renderer's texture mapping exact.
class ShadedGrid {
public:
    // The colour at a point (u, v) of the picture's unit square.
    using Shade = std::function<Color(float u, float v)>;

    // Fills `mesh` with `columns` × `rows` cells over the picture; cells whose four corners
    // are all fully transparent are left out.
    static void Build(Mesh& mesh, const QuadMapping& mapping, int columns, int rows,
                      const Shade& shade);
};

} // namespace platform
