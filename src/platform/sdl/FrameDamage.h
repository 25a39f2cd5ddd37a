#pragma once

#include "platform/DrawItem.h"
#include "platform/Material.h"

#include <SDL.h>
#include <array>
#include <optional>
#include <vector>

namespace platform {

// What changed on screen since the last frame, for a renderer whose target keeps its pixels
// between frames (SDL's software renderer draws into the window's own surface). It keeps the
// last frame's items with the window pixels each may paint; the pixels to draw again are those
// under items that appeared, went, moved, changed or were drawn in another order. Items are
// matched in order, looking a little ahead, so that one added or removed leaves the others
// matched.
class FrameDamage {
public:
    // What the renderer makes of an item beyond the item itself.
    struct Look {
        // The window pixels it may paint.
        SDL_Rect painted{0, 0, 0, 0};
        // A label's font size and where its picture lands: a label that has changed size
        // keeps its picture for a while, then is rasterised anew at the size it stays at.
        int labelPixels = 0;
        std::array<Vector2, 4> labelCorners{};
    };

    // Past this share of the window, drawing the whole frame costs no more than a part of it.
    static constexpr double WHOLE_SHARE = 0.6;

    // The next frame is drawn whole: the target's pixels are no longer the last frame's.
    void Invalidate() { valid_ = false; }
    // Compares this frame's items (with how each looks) with the last frame's, and remembers
    // them. The rectangle around every change, empty when nothing
    // changed; none when the frame is to be drawn whole: the first frame, after Invalidate, at
    // another window size, or when the change covers most of the window.
    std::optional<SDL_Rect> Take(const std::vector<DrawItem>& items, const std::vector<Look>& looks,
                                 SDL_Point window);

private:
    struct Seen {
        DrawItem item;
        // The material's parameters as drawn: the game changes a material in place.
        std::optional<Material> material;
        Look look;
    };

    // Whether `item` looking as `look` draws exactly what `seen` did.
    static bool Same(const Seen& seen, const DrawItem& item, const Look& look);
    // Pictures drawn from the clock rather than from the item differ on every frame.
    static bool Animated(const DrawItem& item);

    std::vector<Seen> last_;
    SDL_Point window_{0, 0};
    bool valid_ = false;
};

} // namespace platform
