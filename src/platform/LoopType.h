#pragma once

namespace platform {

// How a looping tween starts each pass after the first.
enum class LoopType {
    // Jumps back to the start and plays forward again.
    Restart,
    // Plays the previous pass backwards: there and back.
    YoYo,
};

} // namespace platform
