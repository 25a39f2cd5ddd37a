/*
 * Reads the pointer from the current session's scene on each call and keeps nothing between calls.
 * World positions pass the same pixel position through the main camera, and the distance methods
 * build on the two position methods, so they throw under the same conditions.
 */
#include "core/Pointer.h"

#include "core/GameSession.h"
#include "platform/Camera.h"
#include "platform/Input.h"
#include "platform/Scene.h"

#include <stdexcept>

namespace tapquest {

namespace {

// Turns a null scene into an exception in one place, so callers can use the reference without a
// check of their own.
const platform::Scene& CurrentScene() {
    const platform::Scene* scene = GameSession::Current().GetScene();
    if (scene == nullptr) {
        throw std::logic_error("The pointer is read before the game scene is loaded");
    }
    return *scene;
}

} // namespace

platform::Vector2 Pointer::GetMouseScreenPosition() {
    return CurrentScene().GetInput().PointerPosition();
}

platform::Vector2 Pointer::GetMouseWorldPosition() {
    const platform::Scene& scene = CurrentScene();
    const platform::Camera* camera = platform::Camera::Main(scene);
    if (camera == nullptr) {
        throw std::logic_error("The pointer's world position needs a camera in the scene");
    }
    return camera->ScreenToWorldPoint(scene.GetInput().PointerPosition());
}

float Pointer::GetDistanceToMouse(float x, float y) {
    // The point must be in the same space as the pointer: pixels here, world units in
    // GetDistanceToMouseWorld.
    return (GetMouseScreenPosition() - platform::Vector2{x, y}).Length();
}

float Pointer::GetDistanceToMouseWorld(float x, float y) {
    return (GetMouseWorldPosition() - platform::Vector2{x, y}).Length();
}

bool Pointer::RectContainsPoint(const platform::Rect& rect, float x, float y) {
    return rect.Contains({x, y});
}

} // namespace tapquest
