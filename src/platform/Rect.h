#pragma once

#include "platform/Vector2.h"

namespace platform {

// An axis-aligned rectangle given by its lowest corner and its size.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Vector2 Min() const { return {x, y}; }
    constexpr Vector2 Max() const { return {x + width, y + height}; }
    constexpr Vector2 Center() const { return {x + width / 2, y + height / 2}; }
    constexpr Vector2 Size() const { return {width, height}; }
    // Edges count as inside, so a pointer on a border still hits.
    constexpr bool Contains(Vector2 p) const {
        return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
    }
    constexpr bool operator==(const Rect&) const = default;

    // The part both rectangles cover; zero-sized where they do not meet.
    constexpr Rect Intersect(const Rect& o) const {
        const float left = x > o.x ? x : o.x;
        const float bottom = y > o.y ? y : o.y;
        const float right = x + width < o.x + o.width ? x + width : o.x + o.width;
        const float top = y + height < o.y + o.height ? y + height : o.y + o.height;
        return {left, bottom, right > left ? right - left : 0.0f,
                top > bottom ? top - bottom : 0.0f};
    }

    static constexpr Rect FromMinMax(Vector2 min, Vector2 max) {
        return {min.x, min.y, max.x - min.x, max.y - min.y};
    }
};

} // namespace platform
