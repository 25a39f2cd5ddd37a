#pragma once

#include "platform/Vector2.h"

#include <SDL.h>
#include <array>

namespace platform {

// Maps a point of a picture, given in the picture's own unit square (u from its left edge to
// its right, v from its bottom to its top), to where it lands in the window and to the
// texture coordinates it shows, so that part of a picture can be drawn as triangles.
class QuadMapping {
public:
    // `corners` are the picture's bottom left, bottom right, top right and top left in window
    // pixels; `texture` is its rectangle in the texture as fractions of the texture's size,
    // measured from the texture's top left.
    QuadMapping(const std::array<Vector2, 4>& corners, const SDL_FRect& texture);

    Vector2 Position(float u, float v) const;
    SDL_Vertex At(float u, float v, SDL_Color color) const;

private:
    std::array<Vector2, 4> corners_;
    SDL_FRect texture_;
};

} // namespace platform
