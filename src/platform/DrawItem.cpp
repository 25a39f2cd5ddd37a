/*
 * Reduces an item's four corners, which may be rotated or mirrored, to an upright rectangle and
 * cuts it by the clip.
 */
#include "platform/DrawItem.h"

#include <algorithm>

namespace platform {

Rect DrawItem::Bounds() const {
    Vector2 min = corners[0], max = corners[0];
    for (const Vector2& corner : corners) {
        min = {std::min(min.x, corner.x), std::min(min.y, corner.y)};
        max = {std::max(max.x, corner.x), std::max(max.y, corner.y)};
    }
    return Rect::FromMinMax(min, max);
}

std::optional<Rect> DrawItem::VisibleBounds() const {
    const Rect bounds = Bounds();
    if (!clip) {
        return bounds;
    }
    const Rect visible = bounds.Intersect(*clip);
    // An overlap without area counts as hidden, but an item without a clip skips this test.
    if (visible.width <= 0.0f || visible.height <= 0.0f) {
        return std::nullopt;
    }
    return visible;
}

} // namespace platform
