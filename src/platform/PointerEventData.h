#pragma once

#include "platform/Vector2.h"

namespace platform {

// What a pointer event tells its handler, in window pixels.
struct PointerEventData {
    Vector2 position;
    // Movement since the previous event of the same press (drags) or the previous frame.
    Vector2 delta;
    // Where the primary button went down, for the press this event belongs to.
    Vector2 pressPosition;
    // Wheel movement, positive away from the user; zero for other events.
    float scrollDelta = 0.0f;
};

} // namespace platform
