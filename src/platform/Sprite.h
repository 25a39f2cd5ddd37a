#pragma once

#include "platform/Rect.h"
#include "platform/Vector2.h"

#include <string>

namespace platform {

// A picture in the texture atlas: its name, its rectangle in the atlas (pixels), its pivot
// (fraction of its size), how many of its pixels make one world unit, and whether every one of
// its pixels is opaque (a renderer may then copy it without blending).
struct Sprite {
    std::string name;
    Rect atlasRect;
    Vector2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100.0f;
    bool opaque = false;

    // Size in world units when drawn by a SpriteRenderer at scale 1.
    Vector2 WorldSize() const {
        return {atlasRect.width / pixelsPerUnit, atlasRect.height / pixelsPerUnit};
    }
    bool operator==(const Sprite& other) const { return name == other.name; }
};

} // namespace platform
