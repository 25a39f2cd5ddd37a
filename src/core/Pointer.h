#pragma once

#include "platform/Rect.h"
#include "platform/Vector2.h"

namespace tapquest {

// Where the pointer is, in window pixels and in world units, as this frame's input has it.
class Pointer {
public:
    // The pointer in window pixels (origin top left, y down). Throws std::logic_error while
    // the session has no scene.
    static platform::Vector2 GetMouseScreenPosition();
    // The pointer in world units, seen through the scene's main camera. Throws
    // std::logic_error when there is no scene or no camera.
    static platform::Vector2 GetMouseWorldPosition();
    // Planar distance from (x, y) to the pointer, in window pixels or in world units.
    static float GetDistanceToMouse(float x, float y);
    static float GetDistanceToMouseWorld(float x, float y);

    // Edges included, so a point on the right or top border is inside.
    static bool RectContainsPoint(const platform::Rect& rect, float x, float y);
};

} // namespace tapquest
