/*
 * Dims a layer except for a round, soft-edged hole. Draw places the circle from the item's
 * material and the overlay's transform, has MakeHole supply a texture for the square around it,
 * and fills the rest of the layer with plain rectangles. The texture is kept in hole_ with the
 * values it was made from, so a hole that stays put is computed once. Whenever no hole can be
 * shown, the whole layer is dimmed instead.
 */
#include "platform/sdl/HighlightHoleEffect.h"

#include "platform/GameObject.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace platform {

// 0 up to `radius`, then rising evenly to 1 at radius * (1 + SOFT_EDGE).
float HighlightHoleEffect::Dim(float distance, float radius) {
    return std::clamp((distance - radius) / (radius * SOFT_EDGE), 0.0f, 1.0f);
}

bool HighlightHoleEffect::MakeHole(SDL_Renderer* renderer, const SDL_Rect& box, Vector2 centre,
                                   float radius, SDL_Color color) {
    const auto same = [](const SDL_Rect& a, const SDL_Rect& b) {
        return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
    };
    // Everything the pixels depend on is compared, the box too, since the same circle clipped
    // differently needs other pixels.
    if (hole_.texture && same(hole_.box, box) && hole_.centre.x == centre.x &&
        hole_.centre.y == centre.y && hole_.radius == radius && hole_.color.r == color.r &&
        hole_.color.g == color.g && hole_.color.b == color.b && hole_.color.a == color.a) {
        return true;
    }
    std::vector<std::uint32_t> pixels(std::size_t(box.w) * std::size_t(box.h));
    const std::uint32_t rgb =
        std::uint32_t(color.r) << 16 | std::uint32_t(color.g) << 8 | std::uint32_t(color.b);
    for (int y = 0; y < box.h; ++y) {
        for (int x = 0; x < box.w; ++x) {
            // Pixel centres.
            const Vector2 offset{float(box.x + x) + 0.5f - centre.x,
                                 float(box.y + y) + 0.5f - centre.y};
            // The colour's own alpha is the upper limit: with 200, a pixel halfway across the soft
            // edge gets 100.
            const auto alpha =
                std::uint32_t(std::lround(float(color.a) * Dim(offset.Length(), radius)));
            pixels[std::size_t(y) * std::size_t(box.w) + std::size_t(x)] = alpha << 24 | rgb;
        }
    }
    SdlTexture texture(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                         SDL_TEXTUREACCESS_STATIC, box.w, box.h));
    if (!texture || SDL_UpdateTexture(texture.get(), nullptr, pixels.data(), box.w * 4) != 0) {
        // With the old texture gone the check above cannot match, so the next call tries again.
        hole_.texture.reset();
        return false;
    }
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    hole_ = {box, centre, radius, color, std::move(texture)};
    return true;
}

void HighlightHoleEffect::Draw(Painter& painter, const DrawItem& item) {
    const std::optional<Rect> visible = item.VisibleBounds();
    if (!visible) {
        return;
    }
    // Rounded outwards to whole pixels: an extent from 10.4 to 20.2 becomes x 10, width 11.
    const SDL_Rect layer{int(std::floor(visible->x)), int(std::floor(visible->y)),
                         int(std::ceil(visible->Max().x) - std::floor(visible->x)),
                         int(std::ceil(visible->Max().y) - std::floor(visible->y))};
    const SDL_Color dim = Painter::ToSdl(item.color);
    const GameObject* overlay = item.object.Get();
    const RectTransform* rect = overlay != nullptr ? overlay->GetRectTransform() : nullptr;
    const float size = item.material->GetFloat("r_fade");
    if (rect == nullptr || size <= 0.0f) {
        // Nothing to highlight: the layer is dimmed all over.
        painter.Fill(layer, dim);
        return;
    }
    const Affine toScreen = rect->LocalToWorld();
    const Vector2 centre =
        toScreen.Apply({item.material->GetFloat("x_fade"), item.material->GetFloat("y_fade")});
    // One scale serves both axes, so the hole stays a circle.
    const float scale = Vector2{toScreen.a, toScreen.b}.Length();
    const float radius = 0.5f * size * scale * MARGIN;
    // The square that holds the hole and its soft edge, with a pixel to spare, within the layer.
    const float reach = radius * (1.0f + SOFT_EDGE) + 1.0f;
    const int left = int(std::floor(centre.x - reach)), top = int(std::floor(centre.y - reach));
    const SDL_Rect square{left, top, int(std::ceil(centre.x + reach)) - left,
                          int(std::ceil(centre.y + reach)) - top};
    SDL_Rect box;
    if (SDL_IntersectRect(&square, &layer, &box) == SDL_FALSE ||
        !MakeHole(painter.Renderer(), box, centre, radius, dim)) {
        painter.Fill(layer, dim);
        return;
    }
    // The layer above, below, left and right of the square.
    const int right = box.x + box.w, bottom = box.y + box.h;
    const int layerRight = layer.x + layer.w, layerBottom = layer.y + layer.h;
    // The four strips and the box tile the layer without overlapping; a translucent colour laid
    // twice would show as a darker band. For a 100x100 layer with a 40x40 box at (20, 30) they are
    // 100x30, 100x30, 20x40 and 40x40. The box lies within the layer, so no side is negative.
    painter.Fill({layer.x, layer.y, layer.w, box.y - layer.y}, dim);
    painter.Fill({layer.x, bottom, layer.w, layerBottom - bottom}, dim);
    painter.Fill({layer.x, box.y, box.x - layer.x, box.h}, dim);
    painter.Fill({right, box.y, layerRight - right, box.h}, dim);
    // Past the soft edge the texture has the full alpha of `dim`, so it meets the strips without a
    // seam.
    SDL_RenderCopy(painter.Renderer(), hole_.texture.get(), nullptr, &box);
}

} // namespace platform
