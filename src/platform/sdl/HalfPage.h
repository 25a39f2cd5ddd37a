#pragma once

#include <cstdint>

namespace platform {

// An atlas page at half its size, for windows that draw the art at half its size or less: a
// copy of a sprite then moves pixels one to one instead of scaling each. Every pixel is the
// average of the 2x2 block it stands for (the last row and column of an odd page average what
// they have), weighted by alpha, so that transparent neighbours do not darken an edge. The
// atlas places sprites on even pixels, so a sprite's half-size rectangle is whole pixels.
class HalfPage {
public:
    // The size of the half page of a side of `pixels`.
    static int Side(int pixels) { return (pixels + 1) / 2; }

    // Shrinks `height` rows of `width` ARGB8888 pixels (not premultiplied), rows `pitch` bytes
    // apart, into `into`, whose rows are `intoPitch` bytes apart: Side(height) rows of
    // Side(width) pixels.
    static void Shrink(const std::uint8_t* rows, int width, int height, int pitch,
                       std::uint8_t* into, int intoPitch);
};

} // namespace platform
