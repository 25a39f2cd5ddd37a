#pragma once

#include "platform/DrawItem.h"
#include "platform/Material.h"

#include <SDL.h>
#include <array>
#include <cstdint>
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

    // Past this share of the window, drawing the whole frame costs no more than parts of it.
    static constexpr double WHOLE_SHARE = 0.6;
    // Changes whose rectangles joined would add no more pixels than this are drawn as one
    // part, and a frame is drawn again in this many parts at most: each part takes every item
    // over it through the drawing once more.
    static constexpr std::int64_t JOIN_PIXELS = 4096;
    static constexpr std::size_t MAX_PARTS = 6;

    // The next frame is drawn whole: the target's pixels are no longer the last frame's.
    void Invalidate() { valid_ = false; }
    // In the next frame every item with a material counts as changed: what an effect draws
    // may change with the pixels it reads, the item staying as it was.
    void ChangeMaterials() { materialsChanged_ = true; }
    // Compares this frame's items (with how each looks) with the last frame's, and remembers
    // them. The parts to draw again, which never overlap (none when nothing changed); nothing
    // when the frame is to be drawn whole: the first frame, after Invalidate, at another window
    // size, or when the changes cover most of the window.
    std::optional<std::vector<SDL_Rect>> Take(const std::vector<DrawItem>& items,
                                              const std::vector<Look>& looks, SDL_Point window);
    // `rects` gathered into parts that never overlap: rectangles that meet, or lie so close
    // that joining them adds little, are joined, down to MAX_PARTS parts.
    static std::vector<SDL_Rect> Gathered(const std::vector<SDL_Rect>& rects);
    static std::int64_t Area(const SDL_Rect& rect);
    static std::int64_t Area(const std::vector<SDL_Rect>& rects);

private:
    struct Seen {
        DrawItem item;
        // The material's parameters as drawn: the game changes a material in place.
        std::optional<Material> material;
        Look look;
    };

    // Whether `item` looking as `look` draws exactly what `seen` did.
    bool Same(const Seen& seen, const DrawItem& item, const Look& look) const;
    // Pictures drawn from the clock rather than from the item differ on every frame.
    static bool Animated(const DrawItem& item);

    std::vector<Seen> last_;
    SDL_Point window_{0, 0};
    bool valid_ = false;
    bool materialsChanged_ = false;
};

} // namespace platform
