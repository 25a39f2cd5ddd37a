/*
 * Computes a sprite's world rectangle from its size, scale and pivot.
 */
#include "platform/SpriteRenderer.h"

#include "platform/GameObject.h"

#include <cmath>

namespace platform {

Rect SpriteRenderer::WorldBounds() const {
    if (!sprite) {
        return {};
    }
    const Vector2 scale = GetTransform().LossyScale();
    // A negative scale, which mirrors, still gives a positive width and height.
    const Vector2 size = sprite->WorldSize().Scale({std::fabs(scale.x), std::fabs(scale.y)});
    const Vector2 origin = GetTransform().Position() - size.Scale(sprite->pivot);
    return {origin.x, origin.y, size.x, size.y};
}

} // namespace platform
