#pragma once

#include "platform/Color.h"
#include "platform/sdl/FrameTarget.h"
#include "platform/sdl/SpritePixels.h"

#include <SDL.h>
#include <array>
#include <compare>
#include <cstdint>
#include <vector>

namespace platform {

// The dissolve worked out pixel by pixel for the software renderer, which rasterises the
// grid of shaded triangles a graphics device would take several times slower than it copies
// pictures. While a picture dissolves, its pixels and the noise at each of them are kept at the
// sprite's own size; each frame every drawn pixel takes the sprite pixel it lies on, as the
// grid's triangles do, and is drawn straight into the frame: the glowing rim added, then what
// still shows blended over it.
class SoftDissolve {
public:
    // Noise values are told apart in this many steps, so that how much shows and how much
    // glows is worked out once a frame for each step rather than for each pixel.
    static constexpr int NOISE_STEPS = 1024;

    // Draws `from` of `texture` onto `to` in `frame`, where it is `visible`, tinted by `tint`,
    // showing only where `noise` (stretched over it) lies below `fade`, with a rim in
    // `rimColor` glowing just past the cut, as DissolveEffect works them out. False when SDL
    // could not give the picture's pixels, and nothing was drawn. `own`, when not null, holds
    // the sprite's pixels as `from` has them in the texture: an untinted picture is then taken
    // from them rather than read back through SDL, which takes long.
    bool Draw(SDL_Renderer* renderer, const FrameTarget::Pixels& frame, const SDL_Rect& visible,
              SDL_Texture* texture, const SDL_Rect& from, const SDL_Rect& to, SDL_Color tint,
              const SpritePixels& noise, float fade, Color rimColor,
              const SpritePixels* own = nullptr);
    // Lets go of the pixels: nothing dissolves.
    void Release();

private:
    struct Key {
        SDL_Texture* texture = nullptr;
        int x = 0, y = 0, w = 0, h = 0;
        std::uint32_t tint = 0;
        const SpritePixels* noise = nullptr;
        auto operator<=>(const Key&) const = default;
    };

    // The picture's pixels and the noise at each of them, for `key`.
    bool Prepare(SDL_Renderer* renderer, const Key& key, const SpritePixels& noise,
                 const SpritePixels* own);
    // Which sprite pixel each drawn column and row takes, for a drawing `width` x `height`.
    void Map(int width, int height);

    Key key_;
    std::vector<std::uint32_t> picture_;
    std::vector<std::uint16_t> noise_;
    std::vector<int> columns_, rows_;
    // One drawn row's pixels: what shows, and what the rim adds.
    std::vector<std::uint32_t> shown_, glow_;
};

} // namespace platform
