/*
 * Fills rectangles by copying a cached one-colour texture at the fill's alpha, in bands from top
 * to bottom. Textures are kept by red, green and blue alone, so fills that differ only in alpha
 * share one. EndFrame advances the frame count by which unused colours expire, so it is to be
 * called once a frame.
 */
#include "platform/sdl/ShadeFill.h"

#include <algorithm>
#include <vector>

namespace platform {

ShadeFill::ShadeFill(SDL_Renderer* renderer) : renderer_(renderer) {}

bool ShadeFill::Fill(const SDL_Rect& rect, SDL_Color color) {
    if (rect.w <= 0 || rect.h <= 0) {
        return true;
    }
    const std::uint32_t rgb =
        std::uint32_t(color.r) << 16 | std::uint32_t(color.g) << 8 | std::uint32_t(color.b);
    // A new colour starts with a width and height of 0, so its first fill always goes on to make a
    // texture.
    Entry& entry = colors_[rgb];
    entry.lastUsed = frame_;
    const int rows = std::min(rect.h, BAND_ROWS);
    // Each side keeps its larger value: a 300 by 64 texture asked for 400 by 20 becomes 400 by 64,
    // so alternating shapes do not rebuild it every time.
    if (rect.w > entry.width || rows > entry.height) {
        // Grown to hold the largest band of its colour so far.
        const int width = std::max(rect.w, entry.width), height = std::max(rows, entry.height);
        SdlTexture texture(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888,
                                             SDL_TEXTUREACCESS_STATIC, width, height));
        const std::vector<std::uint32_t> pixels(std::size_t(width) * std::size_t(height),
                                                0xFF000000u | rgb);
        if (!texture || SDL_UpdateTexture(texture.get(), nullptr, pixels.data(), width * 4) != 0 ||
            SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND) != 0) {
            // The erase ends the life of `entry`, so this branch draws a plain fill and returns
            // without touching it again.
            colors_.erase(rgb);
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
            return SDL_RenderFillRect(renderer_, &rect) == 0;
        }
        entry = {std::move(texture), width, height, frame_};
    }
    SDL_SetTextureAlphaMod(entry.texture.get(), color.a);
    bool filled = true;
    // A fill 150 rows tall is copied as bands of 64, 64 and 22.
    for (int top = rect.y; top < rect.y + rect.h; top += entry.height) {
        const SDL_Rect band{rect.x, top, rect.w, std::min(entry.height, rect.y + rect.h - top)};
        const SDL_Rect from{0, 0, band.w, band.h};
        // The copy stands before `&& filled` so that the remaining bands are still drawn after one
        // fails.
        filled = SDL_RenderCopy(renderer_, entry.texture.get(), &from, &band) == 0 && filled;
    }
    return filled;
}

void ShadeFill::EndFrame() {
    ++frame_;
    std::erase_if(colors_, [this](const auto& entry) {
        // A colour last used in frame 10 stays through frame 100 and goes when the count reaches
        // 101.
        return entry.second.lastUsed < frame_ - KEEP_FRAMES;
    });
}

} // namespace platform
