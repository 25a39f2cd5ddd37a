#pragma once

#include "platform/Color.h"
#include "platform/sdl/SdlTexture.h"
#include "platform/sdl/SpritePixels.h"

#include <SDL.h>
#include <compare>
#include <cstdint>
#include <vector>

namespace platform {

// The dissolve worked out pixel by pixel for the software renderer, which rasterises the
// grid of shaded triangles a graphics device would take several times slower than it copies
// pictures. The picture at its drawn size and the noise at each of the sprite's pixels are kept
// while it dissolves; each frame only the alphas of two pictures (what still shows, and the
// glowing rim, added) are worked out and both are copied one to one.
class SoftDissolve {
public:
    // Draws `from` of `texture` onto `to`, tinted by `tint`, showing only where `noise`
    // (stretched over it) lies below `fade`, with a rim in `rimColor` glowing just past the cut,
    // as DissolveEffect works them out. False when SDL refused, and nothing was drawn.
    bool Draw(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect& from,
              const SDL_Rect& to, SDL_Color tint, const SpritePixels& noise, float fade,
              Color rimColor);
    // Lets go of the pictures: nothing dissolves.
    void Release();

private:
    struct Key {
        SDL_Texture* texture = nullptr;
        int x = 0, y = 0, w = 0, h = 0;
        int width = 0, height = 0;
        std::uint32_t tint = 0;
        const SpritePixels* noise = nullptr;
        auto operator<=>(const Key&) const = default;
    };

    // The picture at its drawn size, the noise at the sprite's pixels, which noise each drawn
    // pixel takes and the two textures, for `key`.
    bool Prepare(SDL_Renderer* renderer, const Key& key, const SpritePixels& noise);

    Key key_;
    std::vector<std::uint32_t> picture_;
    std::vector<float> noise_;
    std::vector<int> columns_, rows_;
    SdlTexture shown_;
    SdlTexture glow_;
};

} // namespace platform
