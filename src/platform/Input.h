#pragma once

#include "platform/Vector2.h"

#include <array>

namespace platform {

// The pointer as the game sees it this frame: position in window pixels (origin top left) and
// the primary and secondary buttons. The backend feeds it; components only read it.
class Input {
public:
    static constexpr int PRIMARY = 0;
    static constexpr int SECONDARY = 1;

    Vector2 PointerPosition() const { return pointer_; }
    // The button went down during this frame.
    bool GetButtonDown(int button) const { return Valid(button) && down_[button]; }
    // The button is held now.
    bool GetButton(int button) const { return Valid(button) && held_[button]; }
    // The button went up during this frame.
    bool GetButtonUp(int button) const { return Valid(button) && up_[button]; }
    // Wheel movement this frame, positive away from the user.
    float ScrollDelta() const { return scroll_; }

    // Backend side: called once before the frame's events are fed.
    void BeginFrame() {
        down_.fill(false);
        up_.fill(false);
        scroll_ = 0.0f;
    }
    void MovePointer(Vector2 position) { pointer_ = position; }
    void PressButton(int button) {
        if (Valid(button) && !held_[button]) {
            held_[button] = down_[button] = true;
        }
    }
    void ReleaseButton(int button) {
        if (Valid(button) && held_[button]) {
            held_[button] = false;
            up_[button] = true;
        }
    }
    void Scroll(float delta) { scroll_ += delta; }

private:
    static bool Valid(int button) { return button == PRIMARY || button == SECONDARY; }

    Vector2 pointer_{-1.0f, -1.0f};
    std::array<bool, 2> down_{};
    std::array<bool, 2> held_{};
    std::array<bool, 2> up_{};
    float scroll_ = 0.0f;
};

} // namespace platform
