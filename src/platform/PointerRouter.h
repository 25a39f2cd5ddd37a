#pragma once

#include "platform/Object.h"
#include "platform/Vector2.h"

#include <vector>

namespace platform {

class GameObject;
class Input;
class Scene;

// Turns the pointer state of each frame into events for the interface. The element hit is the
// topmost one under the pointer that takes the pointer: it has an enabled handler that takes
// some event, or an image or label that is a raycast target (which blocks without handling
// anything). Canvases are searched from the highest sort order down and, within a canvas,
// from the last drawn element back. Each event goes to the nearest object, from the hit
// element up through its ancestors, with a handler that takes it; only active objects and
// enabled components that are not being destroyed take events.
class PointerRouter {
public:
    // Window pixels the pointer must travel while pressed before a drag begins.
    float dragThreshold = 10.0f;

    // Delivers the frame's events: enter and exit as the hit element changes, down, drag,
    // up and click of the primary button, then the wheel. The engine calls it at the start
    // of every frame, once the canvases are placed. A handler that throws is written to the
    // log and the other deliveries go on.
    void Route(const Scene& scene, const Input& input);

    // Whether the pointer was over an element that takes it when this frame was routed.
    bool IsPointerOverInterface() const { return overInterface_; }

    // The topmost element under a window pixel that takes the pointer, or null.
    static GameObject* ElementAt(const Scene& scene, Vector2 pixel);

private:
    void Hover(GameObject* hit, Vector2 position);
    void Press(GameObject* hit, Vector2 position);
    void Move(Vector2 position);
    void Release(GameObject* hit, Vector2 position);

    bool overInterface_ = false;
    Vector2 lastPosition_;
    // The hit element and its ancestors, innermost first, as of the last frame.
    std::vector<Ref<GameObject>> hovered_;

    bool pressed_ = false;
    bool dragging_ = false;
    bool clickable_ = false;
    Vector2 pressPosition_;
    Vector2 lastDragPosition_;
    Ref<GameObject> upTarget_;
    Ref<GameObject> clickTarget_;
    Ref<GameObject> dragTarget_;
};

} // namespace platform
