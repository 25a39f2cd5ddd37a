#pragma once

#include "platform/Component.h"
#include "platform/Vector2.h"

namespace platform {

class Scene;

// An orthographic view of the world centred on its object's position: it shows
// 2 × orthographicSize world units from the bottom to the top of the window, and as many
// across as the window's shape allows. Rotation and scale of its object are ignored.
class Camera : public Component {
public:
    // Half the height of the view in world units.
    float orthographicSize = 5.0f;

    // Window pixels per world unit at the current window height.
    float PixelsPerUnit() const;
    // Where a world point appears, in window pixels (origin top left, y down).
    Vector2 WorldToScreenPoint(Vector2 world) const;
    // The world point shown at a window pixel: the pointer's place in the world.
    Vector2 ScreenToWorldPoint(Vector2 pixel) const;

    // The camera the world is drawn through: the first enabled camera on an active object, in
    // hierarchy order; null when the scene has none.
    static Camera* Main(const Scene& scene);

private:
    Vector2 ScreenCentre() const;
};

} // namespace platform
