/*
 * Loads a picture through SDL_image and reorders its pixels by a cheap in-place swap where the
 * layout allows it, or else by a conversion into a second surface.
 */
#include "platform/sdl/PngPage.h"

#include <SDL_image.h>
#include <cstddef>
#include <cstdint>

namespace platform {

SdlSurface PngPage::Decode(const std::filesystem::path& file, std::string& error) {
    SdlSurface surface(IMG_Load(file.string().c_str()));
    if (!surface) {
        error = IMG_GetError();
        return nullptr;
    }
    if (surface->format->format == SDL_PIXELFORMAT_ABGR8888 && surface->pitch % 4 == 0) {
        // What PNG RGBA decodes to: swapping red and blue in place costs no second page.
        for (int y = 0; y < surface->h; ++y) {
            auto* row = reinterpret_cast<std::uint32_t*>(
                static_cast<std::uint8_t*>(surface->pixels) + std::ptrdiff_t(y) * surface->pitch);
            for (int x = 0; x < surface->w; ++x) {
                const std::uint32_t p = row[x];
                // Alpha and green stay put while the outer colour bytes trade places: 0xFF112233
                // becomes 0xFF332211.
                row[x] = (p & 0xFF00FF00u) | ((p & 0xFFu) << 16) | ((p >> 16) & 0xFFu);
            }
        }
        return surface;
    }
    if (surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
        // The old surface is freed only after the conversion returns, so both exist for a moment;
        // a failed conversion leaves null to return.
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_ARGB8888, 0));
        if (!surface) {
            error = SDL_GetError();
        }
    }
    return surface;
}

} // namespace platform
