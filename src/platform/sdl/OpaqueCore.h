#pragma once

#include <SDL.h>
#include <cstdint>

namespace platform {

// The largest upright rectangle of a picture whose pixels are all opaque. Copied unblended in
// the window's own format that part is a plain copy of rows; only the rest needs blending.
class OpaqueCore {
public:
    // `pixels` are `width` x `height` values 0xAARRGGBB, rows `pitch` values apart. Empty when
    // no pixel is opaque.
    static SDL_Rect Find(const std::uint32_t* pixels, int width, int height, int pitch);
};

} // namespace platform
