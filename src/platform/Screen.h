#pragma once

#include "platform/Rect.h"

#include <utility>

namespace platform {

// The window's drawable size in pixels and the part of it that is safe from notches and
// rounded corners (the whole window on a desktop), and the player's wish to switch between
// full screen and a window, which the window backend carries out.
class Screen {
public:
    int Width() const { return width_; }
    int Height() const { return height_; }
    // Safe area in window pixels, origin top left.
    Rect SafeArea() const {
        return safeArea_.width > 0 ? safeArea_ : Rect{0, 0, float(width_), float(height_)};
    }

    void Resize(int width, int height) {
        width_ = width;
        height_ = height;
    }
    void SetSafeArea(Rect area) { safeArea_ = area; }

    // Asks the window to switch between full screen and a window after this frame.
    void RequestFullscreenToggle() { fullscreenToggle_ = true; }
    // Backend side: whether a switch was asked for since the last call. Without a window (a
    // headless run) nobody asks, and the wish changes nothing.
    bool TakeFullscreenToggle() { return std::exchange(fullscreenToggle_, false); }

private:
    int width_ = 540;
    int height_ = 960;
    Rect safeArea_;
    bool fullscreenToggle_ = false;
};

} // namespace platform
