#pragma once

#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Material.h"
#include "platform/Rect.h"
#include "platform/Sprite.h"

#include <memory>
#include <optional>

namespace platform {

// Draws a sprite in the world at its object's transform. Higher sorting orders draw on top.
class SpriteRenderer : public Component {
public:
    std::optional<Sprite> sprite;
    Color color;
    int sortingOrder = 0;
    std::shared_ptr<Material> material;
    bool flipX = false;

    // The sprite's axis-aligned bounds in world units (rotation ignored); empty without a
    // sprite.
    Rect WorldBounds() const;
};

} // namespace platform
