#include "platform/sdl/QuadMapping.h"

namespace platform {

QuadMapping::QuadMapping(const std::array<Vector2, 4>& corners, const SDL_FRect& texture)
    : corners_(corners), texture_(texture) {}

Vector2 QuadMapping::Position(float u, float v) const {
    const Vector2 bottom = Vector2::Lerp(corners_[0], corners_[1], u);
    const Vector2 top = Vector2::Lerp(corners_[3], corners_[2], u);
    return Vector2::Lerp(bottom, top, v);
}

SDL_Vertex QuadMapping::At(float u, float v, SDL_Color color) const {
    const Vector2 p = Position(u, v);
    // Texture rows run from the top down, the picture's v from the bottom up.
    return {{p.x, p.y}, color, {texture_.x + u * texture_.w, texture_.y + (1.0f - v) * texture_.h}};
}

} // namespace platform
