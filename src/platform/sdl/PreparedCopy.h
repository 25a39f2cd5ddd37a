#pragma once

#include "platform/sdl/FrameTarget.h"

#include <SDL.h>
#include <cstdint>
#include <vector>

namespace platform {

// A copy prepared at the size it is drawn, kept in memory as runs of pixels along each row and
// drawn straight into the frame's pixels: its clear stretches are skipped, its opaque ones
// copied as they are, and only the rest blended (see PixelBlend). SDL's software renderer
// instead weighs every pixel of a blended copy one at a time, clear and opaque ones included.
class PreparedCopy {
public:
    // Clear stretches shorter than this, and opaque ones shorter than OPAQUE_RUN, stay in the
    // blended run around them: the blend handles such pixels exactly, and a run costs more
    // than a few pixels do.
    static constexpr int CLEAR_RUN = 8;
    static constexpr int OPAQUE_RUN = 16;

    PreparedCopy() = default;
    // The copy of `width` x `height` pixels (0xAARRGGBB, rows `pitch` pixels apart), to be
    // blended when `blended` and otherwise drawn as it is over what is below, alpha and all.
    PreparedCopy(const std::uint32_t* pixels, int pitch, int width, int height, bool blended);

    explicit operator bool() const { return width_ > 0 && height_ > 0; }
    // The pixels it keeps: those outside its clear stretches.
    std::size_t Kept() const { return pixels_.size(); }
    // Draws it into `frame` with its top left at `at`, only within `visible`, its alpha
    // weighted by `fade` (0-255; a copy drawn unblended is drawn whole).
    void Draw(const FrameTarget::Pixels& frame, SDL_Point at, const SDL_Rect& visible,
              std::uint32_t fade = 255) const;

private:
    struct Run {
        int x;
        int length;
        // Where its pixels start in pixels_.
        std::size_t first;
        bool blended;
    };
    void Add(const std::uint32_t* row, int x, int length, bool blended);

    int width_ = 0;
    int height_ = 0;
    bool blended_ = false;
    std::vector<std::uint32_t> pixels_;
    std::vector<Run> runs_;
    // The first of each row's runs, and one past the last row's.
    std::vector<std::size_t> rowRuns_;
};

} // namespace platform
