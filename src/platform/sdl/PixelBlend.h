#pragma once

#include <cstdint>

namespace platform {

// Blends rows of 0xAARRGGBB pixels (not premultiplied) onto 32-bit pixels of the same channel
// order, as SDL's software renderer blends a one-to-one copy on x86: a clear pixel leaves what
// is below, an opaque one replaces it, and any other channel becomes
// (source * alpha >> 8) + (below * (255 - alpha) >> 8), alpha's own channel taking 255 for the
// source's weight. Doing it four pixels at a time, and only over the pixels that need it, is
// what makes drawing our prepared copies cheaper than SDL's pixel-by-pixel loop.
class PixelBlend {
public:
    // Blends `count` pixels of `from` onto `onto`.
    static void Row(const std::uint32_t* from, std::uint32_t* onto, int count);
    // Blends the one colour `color` onto `count` pixels of `onto`.
    static void Fill(std::uint32_t color, std::uint32_t* onto, int count);
    // One pixel, the rule the rows follow.
    static std::uint32_t One(std::uint32_t from, std::uint32_t onto);
};

} // namespace platform
