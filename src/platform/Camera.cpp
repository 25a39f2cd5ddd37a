/*
 * Converts between world units and window pixels by one scale taken from the window's height, and
 * picks the camera to draw through.
 */
#include "platform/Camera.h"

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/Screen.h"

namespace platform {

float Camera::PixelsPerUnit() const {
    // A window 1000 pixels high with orthographicSize 5 shows 10 units, so a unit is 100 pixels.
    return static_cast<float>(GetScene().GetScreen().Height()) / (2.0f * orthographicSize);
}

Vector2 Camera::ScreenCentre() const {
    const Screen& screen = GetScene().GetScreen();
    return {static_cast<float>(screen.Width()) / 2.0f, static_cast<float>(screen.Height()) / 2.0f};
}

Vector2 Camera::WorldToScreenPoint(Vector2 world) const {
    const Vector2 offset = (world - GetTransform().Position()) * PixelsPerUnit();
    return ScreenCentre() + Vector2{offset.x, -offset.y};
}

Vector2 Camera::ScreenToWorldPoint(Vector2 pixel) const {
    // Undoes WorldToScreenPoint: the centre comes off before dividing, and y is negated again
    // because pixels count downwards.
    const Vector2 offset = (pixel - ScreenCentre()) / PixelsPerUnit();
    return GetTransform().Position() + Vector2{offset.x, -offset.y};
}

Camera* Camera::Main(const Scene& scene) {
    for (Camera* camera : scene.FindObjectsOfType<Camera>()) {
        if (camera->IsEnabled()) {
            return camera;
        }
    }
    return nullptr;
}

} // namespace platform
