#include "platform/sdl/PreparedCopy.h"

#include "platform/sdl/OpaqueCore.h"

namespace platform {

PreparedCopy::PreparedCopy(SdlTexture whole, int width, int height) {
    parts_.push_back({std::move(whole), {0, 0, width, height}, false});
}

PreparedCopy PreparedCopy::FromPixels(SDL_Renderer* renderer,
                                      const std::vector<std::uint32_t>& pixels, int width,
                                      int height, Uint32 windowFormat) {
    const SDL_Rect core = OpaqueCore::Find(pixels.data(), width, height, width);
    const int corePixels = core.w * core.h;
    const bool split = corePixels >= MIN_CORE_PIXELS &&
                       float(corePixels) >= MIN_CORE_SHARE * float(width) * float(height);
    std::vector<std::pair<SDL_Rect, bool>> rects;
    if (!split) {
        rects.push_back({{0, 0, width, height}, false});
    } else {
        // The bands above and below the middle run the whole width, those beside it its height.
        rects = {{core, true},
                 {{0, 0, width, core.y}, false},
                 {{0, core.y + core.h, width, height - core.y - core.h}, false},
                 {{0, core.y, core.x, core.h}, false},
                 {{core.x + core.w, core.y, width - core.x - core.w, core.h}, false}};
    }
    // Only a window format of the same layout as 0xAARRGGBB, which ignores the top byte, takes
    // the opaque middle from the same pixels.
    const Uint32 coreFormat =
        windowFormat == SDL_PIXELFORMAT_RGB888 ? windowFormat : Uint32(SDL_PIXELFORMAT_ARGB8888);
    PreparedCopy copy;
    for (const auto& [rect, opaque] : rects) {
        if (rect.w <= 0 || rect.h <= 0) {
            continue;
        }
        SdlTexture texture(SDL_CreateTexture(renderer,
                                             opaque ? coreFormat : Uint32(SDL_PIXELFORMAT_ARGB8888),
                                             SDL_TEXTUREACCESS_STATIC, rect.w, rect.h));
        const std::uint32_t* first = pixels.data() + std::ptrdiff_t(rect.y) * width + rect.x;
        if (!texture || SDL_UpdateTexture(texture.get(), nullptr, first, width * 4) != 0) {
            return {};
        }
        copy.parts_.push_back({std::move(texture), rect, opaque});
    }
    return copy;
}

bool PreparedCopy::Draw(SDL_Renderer* renderer, SDL_Point at, SDL_BlendMode blend) const {
    bool drawn = true;
    for (const Part& part : parts_) {
        SDL_SetTextureBlendMode(part.texture.get(), part.opaque ? SDL_BLENDMODE_NONE : blend);
        const SDL_Rect whole{0, 0, part.rect.w, part.rect.h};
        const SDL_Rect to{at.x + part.rect.x, at.y + part.rect.y, part.rect.w, part.rect.h};
        drawn = SDL_RenderCopy(renderer, part.texture.get(), &whole, &to) == 0 && drawn;
    }
    return drawn;
}

} // namespace platform
