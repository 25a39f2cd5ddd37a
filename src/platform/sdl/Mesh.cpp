/*
 * Gathers vertices and indices for a single SDL_RenderGeometry call; clearing keeps the arrays'
 * memory for the next mesh.
 */
#include "platform/sdl/Mesh.h"

namespace platform {

void Mesh::Clear() {
    vertices_.clear();
    indices_.clear();
}

void Mesh::AddPictureTriangles(const std::vector<Vector2>& triangles, const QuadMapping& mapping,
                               SDL_Color color) {
    for (const Vector2& point : triangles) {
        indices_.push_back(AddVertex(mapping.At(point.x, point.y, color)));
    }
}

int Mesh::AddVertex(const SDL_Vertex& vertex) {
    vertices_.push_back(vertex);
    return int(vertices_.size()) - 1;
}

void Mesh::AddTriangle(int a, int b, int c) {
    indices_.insert(indices_.end(), {a, b, c});
}

bool Mesh::Draw(SDL_Renderer* renderer, SDL_Texture* texture) const {
    // Without an index array SDL joins the vertices in their own order, so vertices with no
    // triangle added must not reach it.
    if (Empty()) {
        return true;
    }
    return SDL_RenderGeometry(renderer, texture, vertices_.data(), int(vertices_.size()),
                              indices_.data(), int(indices_.size())) == 0;
}

} // namespace platform
