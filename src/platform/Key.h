#pragma once

#include <cstddef>

namespace platform {

// The keys the game listens to, as the engine names them: the backend maps its own key codes
// onto these, so nothing above the engine sees a backend's codes. Both Alt keys are Alt, and
// the keypad's Enter and digits count as the main ones.
enum class Key : std::size_t {
    Escape,
    Enter,
    Space,
    F11,
    Alt,
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    Digit5,
    Count,
};

} // namespace platform
