#pragma once

#include <cstdint>

namespace platform {

// Blends rows of 0xAARRGGBB pixels (not premultiplied) onto 32-bit pixels of the same channel
// order, as SDL's software renderer blends a one-to-one copy on x86: a clear pixel leaves what
// is below, an opaque one replaces it, and any other channel becomes
// (source * alpha >> 8) + (below * (255 - alpha) >> 8), alpha's own channel taking 255 for the
// source's weight. Doing it eight or four pixels at a time, and only over the pixels that need
// it, is what makes drawing our prepared copies cheaper than SDL's pixel-by-pixel loop.
class PixelBlend {
public:
    // Blends `count` pixels of `from` onto `onto`.
    static void Row(const std::uint32_t* from, std::uint32_t* onto, int count);
    // The same with each pixel's alpha first weighted by `fade` (0-255) as SDL weighs it when
    // it modulates a copy's alpha: alpha * fade / 255, rounded down.
    static void Faded(const std::uint32_t* from, std::uint32_t* onto, int count,
                      std::uint32_t fade);
    // Blends the one colour `color` (0xAARRGGBB) onto `count` pixels of `onto`.
    static void Fill(std::uint32_t color, std::uint32_t* onto, int count);
    // Adds `count` pixels of `from` (0x00RRGGBB, already weighted by their alpha) to those of
    // `onto`, each channel at most 255, as SDL's additive copy does; `onto`'s alpha stays.
    static void Add(const std::uint32_t* from, std::uint32_t* onto, int count);
    // One pixel, the rule the rows follow.
    static std::uint32_t One(std::uint32_t from, std::uint32_t onto);
};

} // namespace platform
