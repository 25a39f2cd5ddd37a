#pragma once

#include "platform/Key.h"
#include "platform/Vector2.h"

#include <array>
#include <cstddef>

namespace platform {

// The pointer as the game sees it this frame: position in window pixels (origin top left) and
// the primary and secondary buttons; and the keyboard's keys. The backend feeds it; components
// only read it.
class Input {
public:
    static constexpr int PRIMARY = 0;
    static constexpr int SECONDARY = 1;
    // Where the pointer is while none is over the window: before the first one, after a finger
    // is lifted, while the mouse is outside, and in a headless run between taps.
    static constexpr Vector2 NO_POINTER{-1.0f, -1.0f};

    Vector2 PointerPosition() const { return pointer_; }
    bool HasPointer() const { return pointer_ != NO_POINTER; }
    // The button went down during this frame.
    bool GetButtonDown(int button) const { return Valid(button) && down_[button]; }
    // The button is held now.
    bool GetButton(int button) const { return Valid(button) && held_[button]; }
    // The button went up during this frame.
    bool GetButtonUp(int button) const { return Valid(button) && up_[button]; }
    // Wheel movement this frame, positive away from the user.
    float ScrollDelta() const { return scroll_; }
    // The key went down during this frame; a key held down goes down once, however long the
    // backend repeats it.
    bool GetKeyDown(Key key) const { return keyDown_[Index(key)]; }
    // The key is held now.
    bool GetKey(Key key) const { return keyHeld_[Index(key)]; }
    // The key went down during this frame while Alt was held. Asked at the press itself, as a
    // quick chord can be pressed and let go within one frame.
    bool GetKeyDownWithAlt(Key key) const { return keyDownWithAlt_[Index(key)]; }

    // Backend side: called once before the frame's events are fed.
    void BeginFrame() {
        if (liftPending_) {
            pointer_ = NO_POINTER;
            liftPending_ = false;
        }
        down_.fill(false);
        up_.fill(false);
        keyDown_.fill(false);
        keyDownWithAlt_.fill(false);
        scroll_ = 0.0f;
    }
    void MovePointer(Vector2 position) {
        pointer_ = position;
        liftPending_ = false;
    }
    // The pointer leaves the window once this frame is over: a release fed in the same frame
    // still happens where the pointer was.
    void LiftPointer() { liftPending_ = true; }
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
    // A press of a key already held is a repeat and changes nothing.
    void PressKey(Key key) {
        if (!keyHeld_[Index(key)]) {
            keyHeld_[Index(key)] = keyDown_[Index(key)] = true;
            keyDownWithAlt_[Index(key)] = keyDownWithAlt_[Index(key)] || keyHeld_[Index(Key::Alt)];
        }
    }
    void ReleaseKey(Key key) { keyHeld_[Index(key)] = false; }
    // The window lost the keyboard: no key counts as held, so a missed release leaves no Alt
    // stuck down.
    void ReleaseKeys() { keyHeld_.fill(false); }

private:
    static bool Valid(int button) { return button == PRIMARY || button == SECONDARY; }
    static std::size_t Index(Key key) { return static_cast<std::size_t>(key); }

    Vector2 pointer_ = NO_POINTER;
    bool liftPending_ = false;
    std::array<bool, 2> down_{};
    std::array<bool, 2> held_{};
    std::array<bool, 2> up_{};
    std::array<bool, static_cast<std::size_t>(Key::Count)> keyDown_{};
    std::array<bool, static_cast<std::size_t>(Key::Count)> keyHeld_{};
    std::array<bool, static_cast<std::size_t>(Key::Count)> keyDownWithAlt_{};
    float scroll_ = 0.0f;
};

} // namespace platform
