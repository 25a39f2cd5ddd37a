#pragma once

#include "platform/DrawItem.h"
#include "platform/sdl/AtlasTextures.h"
#include "platform/sdl/Painter.h"
#include "platform/sdl/SdlTexture.h"

#include <map>
#include <string>

namespace platform {

// The "masked_icon" material of the shop rows: the icon shows only inside its mask — the
// opaque part of the sprite in "_MaskTexture", stretched over the icon — or, without a mask,
// inside a rounded square. Each icon and mask pair is composed once on the CPU into a texture
// of its own, so drawing it costs one quad; until the pixels are in memory the icon is drawn
// plainly.
class MaskedIconEffect {
public:
    static constexpr const char* NAME = "masked_icon";
    // Corner radius of the rounded square over the icon's size.
    static constexpr float CORNER = 0.18f;

    // How much of the rounded square covers (u, v) of the unit square, with an edge a pixel
    // wide on an icon of `pixels` across.
    static float RoundedSquare(float u, float v, float pixels);
    // The icon's pixels with their alpha multiplied by the mask's (or the rounded square's).
    static std::vector<std::uint32_t> Compose(const SpritePixels& icon, const SpritePixels* mask);

    explicit MaskedIconEffect(SDL_Renderer* renderer) : renderer_(renderer) {}

    void Draw(Painter& painter, AtlasTextures& atlas, const DrawItem& item,
              const AtlasTextures::Lookup& picture);

private:
    SDL_Renderer* renderer_;
    // By icon and mask name ("" for the rounded square); icons and masks never change.
    std::map<std::pair<std::string, std::string>, SdlTexture> composed_;
};

} // namespace platform
