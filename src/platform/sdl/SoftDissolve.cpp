/*
 * Draws a dissolving sprite straight into the frame's pixels on the CPU. The sprite's pixels and
 * the noise are prepared once for a texture region, colour and noise picture, and the scaling maps
 * once for a drawn size. Each draw then turns the fade into lookup tables and composes the sprite
 * row by row. A false result means nothing was drawn, because the target is empty or the sprite's
 * pixels could not be had.
 */
#include "platform/sdl/SoftDissolve.h"

#include "platform/sdl/CopyCache.h"
#include "platform/sdl/DissolveEffect.h"
#include "platform/sdl/PixelBlend.h"

#include <algorithm>

namespace platform {

namespace {

std::uint32_t Channel(float value) {
    // Adding a half rounds to the nearest step: 0.5 becomes 127.5, then 128.
    return std::uint32_t(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f);
}

// `value` (0-255) weighted by `weight` (0-255).
std::uint32_t Weighted(std::uint32_t value, std::uint32_t weight) {
    // 127 is about half of 255, so the division rounds to the nearest: 200 weighted by 128 gives
    // 25727 / 255, which is 100.
    return (value * weight + 127) / 255;
}

} // namespace

bool SoftDissolve::Draw(SDL_Renderer* renderer, const FrameTarget::Pixels& frame,
                        const SDL_Rect& visible, SDL_Texture* texture, const SDL_Rect& from,
                        const SDL_Rect& to, SDL_Color tint, const SpritePixels& noise, float fade,
                        Color rimColor, const SpritePixels* own) {
    // The tint's alpha and the fade are left out of the key, so a running dissolve changes only
    // the tables below and keeps the prepared pixels.
    const Key key{texture, from.x,
                  from.y,  from.w,
                  from.h,  std::uint32_t(tint.r) << 16 | std::uint32_t(tint.g) << 8 | tint.b,
                  &noise};
    if (to.w <= 0 || to.h <= 0 || (key != key_ && !Prepare(renderer, key, noise, own))) {
        return false;
    }
    // Prepare empties both maps, so a new sprite is mapped again even at an unchanged size.
    if (int(columns_.size()) != to.w || int(rows_.size()) != to.h) {
        Map(to.w, to.h);
    }
    // How much shows and glows at each step of the noise, the tint's alpha included.
    const float alpha = float(tint.a) / 255.0f;
    std::array<std::uint8_t, NOISE_STEPS> shows{}, glows{};
    for (int step = 0; step < NOISE_STEPS; ++step) {
        const float n = float(step) / float(NOISE_STEPS - 1);
        shows[std::size_t(step)] = std::uint8_t(Channel(alpha * DissolveEffect::Shown(n, fade)));
        glows[std::size_t(step)] =
            std::uint8_t(Channel(alpha * rimColor.a * DissolveEffect::Rim(n, fade)));
    }
    const std::uint32_t rimR = Channel(rimColor.r), rimG = Channel(rimColor.g),
                        rimB = Channel(rimColor.b);
    // The drawn area is the overlap of the visible rectangle, the frame and the target. Starting
    // no further left than `to.x` keeps the map and row buffer indexes at zero or above.
    const int left = std::max({visible.x, 0, to.x});
    const int right = std::min({visible.x + visible.w, frame.width, to.x + to.w});
    const int top = std::max({visible.y, 0, to.y});
    const int bottom = std::min({visible.y + visible.h, frame.height, to.y + to.h});
    for (int y = top; y < bottom; ++y) {
        const std::size_t row = std::size_t(rows_[std::size_t(y - to.y)]) * std::size_t(from.w);
        // The rim lights a band of the picture: it is added only from its first pixel in the
        // row to its last.
        int firstGlow = right, lastGlow = left - 1;
        for (int x = left; x < right; ++x) {
            // `picture_` and `noise_` have the same layout, one value per sprite pixel, so a
            // single index serves both.
            const std::size_t at = row + std::size_t(columns_[std::size_t(x - to.x)]);
            const std::uint32_t pixel = picture_[at];
            const std::uint32_t opacity = pixel >> 24;
            const std::size_t i = std::size_t(x - left);
            // Weighing by 255 keeps a value, by 0 clears it: most pixels are clear, whole or
            // gone and take no arithmetic.
            const std::uint16_t step = opacity == 0 ? 0 : noise_[at];
            const std::uint8_t show = opacity == 0 ? 0 : shows[step];
            const std::uint32_t glow =
                opacity == 0 || glows[step] == 0 ? 0 : Weighted(opacity, glows[step]);
            // Only the top byte, the opacity, is weighted; the colour bits pass through unchanged.
            shown_[i] =
                (show == 255 ? opacity : Weighted(opacity, show)) << 24 | (pixel & 0xFFFFFFu);
            if (glow == 0) {
                // The buffer still holds the row before, and the span added below may run across
                // pixels without glow, so they have to be cleared.
                glow_[i] = 0;
                continue;
            }
            firstGlow = std::min(firstGlow, x);
            lastGlow = x;
            // The rim is the picture's own colour lit by the rim's colour, added as much as it
            // glows.
            glow_[i] = Weighted(Weighted(pixel >> 16 & 0xFFu, rimR), glow) << 16 |
                       Weighted(Weighted(pixel >> 8 & 0xFFu, rimG), glow) << 8 |
                       Weighted(Weighted(pixel & 0xFFu, rimB), glow);
        }
        std::uint32_t* const onto = frame.Row(y);
        // The rim is added to the frame before the picture is blended on; the other way round, its
        // light would fall on the picture's pixels too.
        if (firstGlow <= lastGlow) {
            PixelBlend::Add(glow_.data() + (firstGlow - left), onto + firstGlow,
                            lastGlow - firstGlow + 1);
        }
        PixelBlend::Row(shown_.data(), onto + left, right - left);
    }
    return true;
}

bool SoftDissolve::Prepare(SDL_Renderer* renderer, const Key& key, const SpritePixels& noise,
                           const SpritePixels* own) {
    const SDL_Rect from{key.x, key.y, key.w, key.h};
    const SDL_Color tint{Uint8(key.tint >> 16), Uint8(key.tint >> 8), Uint8(key.tint), 255};
    // The ready pixels serve only when they match the region's size and no colour tint applies;
    // otherwise the pixels come from the texture, tinted. The alpha is 255 here because Draw
    // applies the real one through its tables.
    if (own != nullptr && own->Width() == from.w && own->Height() == from.h &&
        key.tint == 0xFFFFFFu) {
        picture_.clear();
        picture_.reserve(std::size_t(from.w) * std::size_t(from.h));
        for (int y = 0; y < from.h; ++y) {
            for (int x = 0; x < from.w; ++x) {
                picture_.push_back(own->At(x, y));
            }
        }
    } else {
        picture_ = CopyCache::Pixels(renderer, key.texture, from, from.w, from.h, tint);
    }
    if (picture_.empty()) {
        Release();
        return false;
    }
    const std::vector<float> grid = noise.Grid(SpritePixels::Channel::Red, from.w, from.h);
    // The noise is resampled to the region's size, then stored as a step number. Draw turns a step
    // back into 0 to 1 by dividing by the same NOISE_STEPS - 1, so both places must agree.
    noise_.resize(grid.size());
    for (std::size_t i = 0; i < grid.size(); ++i) {
        noise_[i] = std::uint16_t(std::clamp(grid[i], 0.0f, 1.0f) * float(NOISE_STEPS - 1) + 0.5f);
    }
    // The key is stored only once the picture and noise are complete, so a match in Draw means
    // they are ready.
    key_ = key;
    columns_.clear();
    rows_.clear();
    return true;
}

void SoftDissolve::Map(int width, int height) {
    // Each drawn pixel takes the sprite pixel it lies on.
    const auto nearest = [](int count, int of) {
        std::vector<int> map(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) {
            // Sampling at the pixel's centre spreads the picks evenly: for 4 sprite pixels drawn
            // across 8, the first takes 0.25, so 0, and the last 3.75, so 3. The minimum keeps a
            // rounded-up result inside the sprite.
            map[std::size_t(i)] =
                std::min(of - 1, int((float(i) + 0.5f) * float(of) / float(count)));
        }
        return map;
    };
    columns_ = nearest(width, key_.w);
    rows_ = nearest(height, key_.h);
    // The two row buffers cover the full drawn width, the most that a clipped row can need.
    shown_.resize(std::size_t(width));
    glow_.resize(std::size_t(width));
}

void SoftDissolve::Release() {
    // The key goes together with the data it describes, so the next sprite is prepared afresh
    // instead of matching emptied pixels.
    key_ = {};
    picture_ = {};
    noise_ = {};
    columns_ = {};
    rows_ = {};
    shown_ = {};
    glow_ = {};
}

} // namespace platform
