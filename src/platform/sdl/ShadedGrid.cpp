/*
 * Builds a mesh of coloured vertices over a picture, sampling the shade once at each grid corner,
 * then joins the corners of each visible cell into two triangles. The mesh is cleared first, so an
 * empty grid leaves it empty.
 */
#include "platform/sdl/ShadedGrid.h"

#include "platform/sdl/Painter.h"

namespace platform {

void ShadedGrid::Build(Mesh& mesh, const QuadMapping& mapping, int columns, int rows,
                       const Shade& shade) {
    mesh.Clear();
    if (columns <= 0 || rows <= 0) {
        return;
    }
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            const float u = float(column) / float(columns), v = float(row) / float(rows);
            mesh.AddVertex(mapping.At(u, v, Painter::ToSdl(shade(u, v))));
        }
    }
    const auto& vertices = mesh.Vertices();
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // Vertices lie row by row, columns + 1 to a row. With 24 columns, the cell at row 1,
            // column 2 has corners 27, 28, 53 and 52, in order around the cell.
            const int k = row * (columns + 1) + column;
            const int corners[4] = {k, k + 1, k + columns + 2, k + columns + 1};
            bool seen = false;
            for (const int corner : corners) {
                seen = seen || vertices[std::size_t(corner)].color.a > 0;
            }
            if (seen) {
                mesh.AddTriangle(corners[0], corners[1], corners[2]);
                mesh.AddTriangle(corners[0], corners[2], corners[3]);
            }
        }
    }
}

} // namespace platform
