#pragma once

#include "platform/sdl/SdlTexture.h"

#include <SDL.h>
#include <cstdint>
#include <map>

namespace platform {

// Translucent plain rectangles (a window's shade, the dimmed screen around a highlight) for
// the software renderer, which blends a translucent fill pixel by pixel in plain C but blends
// a copy of a texture without an alpha channel at one alpha some four times faster: each
// colour is a texture of that colour, copied at the fill's alpha. The texture is a band as wide
// as the widest fill of its colour and at most BAND_ROWS tall, copied as often as a taller fill
// needs, so that a shade over the whole window holds no window-sized texture.
class ShadeFill {
public:
    // A colour unused for this many frames is let go.
    static constexpr int KEEP_FRAMES = 90;
    static constexpr int BAND_ROWS = 64;

    explicit ShadeFill(SDL_Renderer* renderer);

    // Blends `color` over `rect`. Returns false when SDL refused.
    bool Fill(const SDL_Rect& rect, SDL_Color color);
    void EndFrame();

private:
    struct Entry {
        SdlTexture texture;
        int width = 0, height = 0;
        std::int64_t lastUsed = 0;
    };

    SDL_Renderer* renderer_;
    std::map<std::uint32_t, Entry> colors_;
    std::int64_t frame_ = 0;
};

} // namespace platform
