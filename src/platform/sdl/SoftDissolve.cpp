#include "platform/sdl/SoftDissolve.h"

#include "platform/sdl/CopyCache.h"
#include "platform/sdl/DissolveEffect.h"

#include <algorithm>

namespace platform {

namespace {

std::uint32_t Channel(float value) {
    return std::uint32_t(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f);
}

} // namespace

bool SoftDissolve::Draw(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect& from,
                        const SDL_Rect& to, SDL_Color tint, const SpritePixels& noise, float fade,
                        Color rimColor) {
    const Key key{
        texture, from.x, from.y, from.w,
        from.h,  to.w,   to.h,   std::uint32_t(tint.r) << 16 | std::uint32_t(tint.g) << 8 | tint.b,
        &noise};
    if (to.w <= 0 || to.h <= 0 || (key != key_ && !Prepare(renderer, key, noise))) {
        return false;
    }
    void* shownPixels = nullptr;
    void* glowPixels = nullptr;
    int shownPitch = 0, glowPitch = 0;
    if (SDL_LockTexture(shown_.get(), nullptr, &shownPixels, &shownPitch) != 0) {
        return false;
    }
    if (SDL_LockTexture(glow_.get(), nullptr, &glowPixels, &glowPitch) != 0) {
        SDL_UnlockTexture(shown_.get());
        return false;
    }
    const float alpha = float(tint.a) / 255.0f;
    const std::uint32_t rimRgb =
        Channel(rimColor.r) << 16 | Channel(rimColor.g) << 8 | Channel(rimColor.b);
    // Only the rows where something glows are added.
    int glowTop = to.h, glowBottom = -1;
    for (int y = 0; y < to.h; ++y) {
        auto* shownRow = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(shownPixels) +
                                                          std::ptrdiff_t(y) * shownPitch);
        auto* glowRow = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(glowPixels) +
                                                         std::ptrdiff_t(y) * glowPitch);
        const std::size_t first = std::size_t(y) * std::size_t(to.w);
        const float* noiseRow = noise_.data() + std::ptrdiff_t(rows_[std::size_t(y)]) * from.w;
        bool glows = false;
        for (int x = 0; x < to.w; ++x) {
            const std::uint32_t pixel = picture_[first + std::size_t(x)];
            const float n = noiseRow[columns_[std::size_t(x)]];
            const float opacity = float(pixel >> 24) / 255.0f * alpha;
            const std::uint32_t shown = Channel(opacity * DissolveEffect::Shown(n, fade));
            const std::uint32_t glow = Channel(opacity * rimColor.a * DissolveEffect::Rim(n, fade));
            shownRow[x] = shown << 24 | (pixel & 0xFFFFFFu);
            // The rim is the picture's own colour lit by the rim's colour.
            const std::uint32_t r = (pixel >> 16 & 0xFFu) * (rimRgb >> 16) / 255u;
            const std::uint32_t g = (pixel >> 8 & 0xFFu) * (rimRgb >> 8 & 0xFFu) / 255u;
            const std::uint32_t b = (pixel & 0xFFu) * (rimRgb & 0xFFu) / 255u;
            glowRow[x] = glow << 24 | r << 16 | g << 8 | b;
            glows = glows || glow > 0;
        }
        if (glows) {
            glowTop = std::min(glowTop, y);
            glowBottom = y;
        }
    }
    SDL_UnlockTexture(glow_.get());
    SDL_UnlockTexture(shown_.get());
    // The rim is added first; what still shows is laid over it, so only the band past the cut
    // glows.
    bool drawn = true;
    if (glowBottom >= glowTop) {
        const SDL_Rect part{0, glowTop, to.w, glowBottom - glowTop + 1};
        const SDL_Rect onto{to.x, to.y + glowTop, to.w, part.h};
        drawn = SDL_RenderCopy(renderer, glow_.get(), &part, &onto) == 0;
    }
    const SDL_Rect whole{0, 0, to.w, to.h};
    return SDL_RenderCopy(renderer, shown_.get(), &whole, &to) == 0 && drawn;
}

bool SoftDissolve::Prepare(SDL_Renderer* renderer, const Key& key, const SpritePixels& noise) {
    const SDL_Rect from{key.x, key.y, key.w, key.h};
    // The noise at the sprite's own pixels, kept while only the drawn size changes (an enemy
    // squashes as it dies).
    Key source = key;
    Key known = key_;
    source.width = source.height = known.width = known.height = 0;
    if (source != known) {
        noise_.resize(std::size_t(from.w) * std::size_t(from.h));
        for (int y = 0; y < from.h; ++y) {
            const float v = 1.0f - (float(y) + 0.5f) / float(from.h);
            for (int x = 0; x < from.w; ++x) {
                noise_[std::size_t(y) * std::size_t(from.w) + std::size_t(x)] =
                    noise.Sample(SpritePixels::Channel::Red, (float(x) + 0.5f) / float(from.w), v);
            }
        }
    }
    const SDL_Color tint{Uint8(key.tint >> 16), Uint8(key.tint >> 8), Uint8(key.tint), 255};
    picture_ = CopyCache::Pixels(renderer, key.texture, from, key.width, key.height, tint);
    if (key.width != key_.width || key.height != key_.height) {
        shown_.reset(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                       SDL_TEXTUREACCESS_STREAMING, key.width, key.height));
        glow_.reset(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                      SDL_TEXTUREACCESS_STREAMING, key.width, key.height));
        SDL_SetTextureBlendMode(shown_.get(), SDL_BLENDMODE_BLEND);
        SDL_SetTextureBlendMode(glow_.get(), SDL_BLENDMODE_ADD);
    }
    if (picture_.empty() || !shown_ || !glow_) {
        Release();
        return false;
    }
    // Each drawn pixel takes the noise of the sprite's pixel it lies on.
    const auto nearest = [](int count, int of) {
        std::vector<int> map(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) {
            map[std::size_t(i)] =
                std::min(of - 1, int((float(i) + 0.5f) * float(of) / float(count)));
        }
        return map;
    };
    columns_ = nearest(key.width, from.w);
    rows_ = nearest(key.height, from.h);
    key_ = key;
    return true;
}

void SoftDissolve::Release() {
    key_ = {};
    picture_ = {};
    noise_ = {};
    columns_ = {};
    rows_ = {};
    shown_.reset();
    glow_.reset();
}

} // namespace platform
