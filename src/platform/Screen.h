#pragma once

#include "platform/Rect.h"

namespace platform {

// The window's drawable size in pixels and the part of it that is safe from notches and
// rounded corners (the whole window on a desktop).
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

private:
    int width_ = 540;
    int height_ = 960;
    Rect safeArea_;
};

} // namespace platform
