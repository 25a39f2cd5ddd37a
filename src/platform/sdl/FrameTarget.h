#pragma once

#include <SDL.h>
#include <cstdint>
#include <optional>

namespace platform {

// The pixels a software renderer draws the frame in, so that copies kept in memory can be
// drawn straight into them (see PreparedCopy) instead of through SDL's blitters: the window's
// surface, or the surface a renderer made by SDL_CreateSoftwareRenderer draws on. Reached only
// where that is sound: in software, on the frame itself rather than another render target,
// unscaled, and in a 32-bit format with red, green and blue where 0xAARRGGBB has them.
class FrameTarget {
public:
    struct Pixels {
        std::uint32_t* rows;
        // Pixels from one row to the next.
        int pitch;
        int width;
        int height;

        std::uint32_t* Row(int y) const { return rows + std::ptrdiff_t(y) * pitch; }
    };

    // `surface` is what `renderer` draws on when it was made for a surface; null for a
    // window's renderer.
    explicit FrameTarget(SDL_Renderer* renderer, SDL_Surface* surface = nullptr);

    // Whether `renderer` draws in software.
    static bool Software(SDL_Renderer* renderer);

    // Whether Pixels can ever be had: the renderer draws in software in a format that suits.
    bool Reachable() const { return reachable_; }
    // The frame's pixel format; unknown where it cannot be reached.
    Uint32 Format() const { return format_; }
    // The frame's pixels with all that was asked of the renderer so far drawn in them; none
    // when they cannot be reached now.
    std::optional<Pixels> Flushed() const;

private:
    SDL_Surface* Surface() const;

    SDL_Renderer* renderer_;
    SDL_Surface* surface_;
    bool reachable_;
    Uint32 format_;
};

} // namespace platform
