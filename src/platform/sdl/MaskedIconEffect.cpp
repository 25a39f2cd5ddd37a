/*
 * Cuts an icon to a shape by rewriting its alpha once, then draws the result as a single copy.
 * Draw() looks up the pair of icon and mask names; on a miss it asks for the pixels, has Compose()
 * multiply the alpha by the mask's sample or by RoundedSquare(), and stores the texture. While
 * pixels are still wanting nothing is stored, so the next draw tries again and the caller's
 * picture is shown.
 */
#include "platform/sdl/MaskedIconEffect.h"

#include <algorithm>
#include <cmath>

namespace platform {

float MaskedIconEffect::RoundedSquare(float u, float v, float pixels) {
    // Signed distance to the rounded square's edge in units of the icon's size, inside
    // positive.
    const float du = std::max(std::abs(u - 0.5f) - (0.5f - CORNER), 0.0f);
    const float dv = std::max(std::abs(v - 0.5f) - (0.5f - CORNER), 0.0f);
    // Only where both du and dv are positive is the arc the nearest edge; elsewhere it is a
    // straight side. At (0, 0) both are 0.18, so inside is 0.18 - 0.255 = -0.075, which on 100
    // pixels clamps to 0.
    const float inside = du > 0.0f && dv > 0.0f
                             ? CORNER - std::sqrt(du * du + dv * dv)
                             : std::min(0.5f - std::abs(u - 0.5f), 0.5f - std::abs(v - 0.5f));
    // The half puts the middle of the soft edge on the outline itself: distance 0 gives a cover of
    // 0.5.
    return std::clamp(inside * pixels + 0.5f, 0.0f, 1.0f);
}

std::vector<std::uint32_t> MaskedIconEffect::Compose(const SpritePixels& icon,
                                                     const SpritePixels* mask) {
    const int w = icon.Width(), h = icon.Height();
    std::vector<std::uint32_t> out(std::size_t(w) * std::size_t(h));
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Pixel centres, v upwards.
            const float u = (float(x) + 0.5f) / float(w), v = 1.0f - (float(y) + 0.5f) / float(h);
            // The mask is sampled by fractions, so its size need not match the icon's.
            const float cover = mask != nullptr ? mask->Sample(SpritePixels::Channel::Alpha, u, v)
                                                : RoundedSquare(u, v, float(std::min(w, h)));
            const std::uint32_t pixel = icon.At(x, y);
            // Only alpha is scaled: SDL's blend mode multiplies the colour by alpha itself.
            const auto alpha = std::uint32_t(std::lround(float(pixel >> 24) * cover));
            out[std::size_t(y) * std::size_t(w) + std::size_t(x)] =
                (alpha << 24) | (pixel & 0xFFFFFFu);
        }
    }
    return out;
}

void MaskedIconEffect::Draw(Painter& painter, AtlasTextures& atlas, const DrawItem& item,
                            const AtlasTextures::Lookup& picture) {
    const Sprite* maskSprite = item.material->GetTexture("_MaskTexture");
    const std::string maskName = maskSprite != nullptr ? maskSprite->name : std::string();
    const auto key = std::make_pair(item.sprite ? item.sprite->name : std::string(), maskName);
    auto it = composed_.find(key);
    if (it == composed_.end() && item.sprite) {
        const SpritePixels* icon = atlas.Pixels(*item.sprite);
        const SpritePixels* mask = maskSprite != nullptr ? atlas.Pixels(*maskSprite) : nullptr;
        if (icon != nullptr && (maskSprite == nullptr || mask != nullptr)) {
            const std::vector<std::uint32_t> pixels = Compose(*icon, mask);
            SdlTexture texture(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                                 SDL_TEXTUREACCESS_STATIC, icon->Width(),
                                                 icon->Height()));
            if (texture) {
                SDL_UpdateTexture(texture.get(), nullptr, pixels.data(), icon->Width() * 4);
                SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
            }
            // A texture that could not be created is stored too, as an empty one, so later draws
            // find it and keep the plain picture instead of composing again.
            it = composed_.emplace(key, std::move(texture)).first;
            // The icon's own pixels served only this.
            atlas.Forget(*item.sprite);
        }
    }
    AtlasTextures::Lookup drawn = picture;
    if (it != composed_.end() && it->second) {
        drawn.texture = it->second.get();
        drawn.rect = {0.0f, 0.0f, 1.0f, 1.0f};
    }
    // The icon's picture gains transparent corners: it is never copied unblended.
    painter.Whole(item, drawn, item.color, false);
}

} // namespace platform
