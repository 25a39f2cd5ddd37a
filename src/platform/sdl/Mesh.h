#pragma once

#include "platform/Vector2.h"
#include "platform/sdl/QuadMapping.h"

#include <SDL.h>
#include <vector>

namespace platform {

// Triangles for SDL_RenderGeometry, gathered for one draw: vertices in window pixels with
// their colours and texture coordinates, and the indices that join them.
class Mesh {
public:
    void Clear();
    bool Empty() const { return indices_.empty(); }

    // Adds triangles given in a picture's unit square, three points each, all in one colour.
    void AddPictureTriangles(const std::vector<Vector2>& triangles, const QuadMapping& mapping,
                             SDL_Color color);
    // Adds one vertex and returns its index.
    int AddVertex(const SDL_Vertex& vertex);
    void AddTriangle(int a, int b, int c);

    // Draws the triangles, textured when `texture` is not null. Returns false when SDL refused.
    bool Draw(SDL_Renderer* renderer, SDL_Texture* texture) const;

    const std::vector<SDL_Vertex>& Vertices() const { return vertices_; }
    const std::vector<int>& Indices() const { return indices_; }

private:
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

} // namespace platform
