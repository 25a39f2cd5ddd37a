#pragma once

#include "platform/sdl/SdlTexture.h"

#include <SDL.h>
#include <cstdint>
#include <vector>

namespace platform {

// A copy prepared at the size it is drawn: one texture, or, for a translucent picture with a
// large opaque middle, that middle in the window's pixel format, copied unblended, and the bands
// around it, blended. Blending costs the software renderer several times a plain copy.
class PreparedCopy {
public:
    // The middle is kept apart when it has at least this many pixels and this part of all.
    static constexpr int MIN_CORE_PIXELS = 1024;
    static constexpr float MIN_CORE_SHARE = 0.25f;

    PreparedCopy() = default;
    // The whole copy in one texture of `width` x `height`.
    PreparedCopy(SdlTexture whole, int width, int height);
    // The copy made from its `width` x `height` pixels (0xAARRGGBB, rows `width` apart); empty
    // when SDL cannot make its textures.
    static PreparedCopy FromPixels(SDL_Renderer* renderer, const std::vector<std::uint32_t>& pixels,
                                   int width, int height, Uint32 windowFormat);

    explicit operator bool() const { return !parts_.empty(); }
    std::size_t Parts() const { return parts_.size(); }
    // Draws it with its top left at `at`, blended by `blend` but for the opaque middle. Returns
    // false when SDL refused.
    bool Draw(SDL_Renderer* renderer, SDL_Point at, SDL_BlendMode blend) const;

private:
    struct Part {
        SdlTexture texture;
        SDL_Rect rect;
        bool opaque;
    };

    std::vector<Part> parts_;
};

} // namespace platform
