#include "platform/sdl/DissolveEffect.h"

#include "platform/sdl/ShadedGrid.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

constexpr Color RIM_COLOR{1.0f, 0.55f, 0.15f, 1.0f};

} // namespace

float DissolveEffect::Shown(float noise, float fade) {
    return std::clamp((fade - noise) / SOFT_EDGE + 0.5f, 0.0f, 1.0f);
}

float DissolveEffect::Rim(float noise, float fade) {
    const float past = noise - fade;
    return past < -SOFT_EDGE || past > RIM ? 0.0f : 1.0f - std::max(past, 0.0f) / RIM;
}

int DissolveEffect::Cells(float pixels) {
    return std::clamp(int(std::lround(pixels / CELL_PIXELS)), MIN_CELLS, MAX_CELLS);
}

void DissolveEffect::Draw(Painter& painter, AtlasTextures& atlas, const DrawItem& item,
                          const AtlasTextures::Lookup& picture) {
    const float fade = item.material->GetFloat("_Fade", 1.0f);
    const Sprite* noiseSprite = item.material->GetTexture("_NoiseTex");
    // Asked for while the picture is whole, so the noise is in memory when the fade begins.
    const SpritePixels* noise = noiseSprite != nullptr ? atlas.Pixels(*noiseSprite) : nullptr;
    if (fade <= 0.0f) {
        return;
    }
    if (fade >= 1.0f || noise == nullptr) {
        // Whole, or fading plainly until the noise is in memory. The software renderer takes
        // the picture's own pixels as the fade begins: asked for now, they are in memory then.
        soft_.Release();
        dissolving_.clear();
        if (painter.Software() && item.sprite && noise != nullptr) {
            atlas.Pixels(*item.sprite);
        }
        Color color = item.color;
        color.a *= std::min(fade, 1.0f);
        painter.Whole(item, picture, color, item.sprite && item.sprite->opaque);
        return;
    }
    if (DrawSoftly(painter, atlas, item, picture, *noise, fade)) {
        return;
    }
    const QuadMapping mapping(item.corners, picture.rect);
    const int columns = Cells((item.corners[1] - item.corners[0]).Length());
    const int rows = Cells((item.corners[3] - item.corners[0]).Length());
    const auto noiseAt = [noise](float u, float v) {
        return noise->Sample(SpritePixels::Channel::Red, u, v);
    };
    // The rim is added first; the shown part is laid over it, so only the band past the cut
    // glows.
    ShadedGrid::Build(mesh_, mapping, columns, rows, [&](float u, float v) {
        Color glow = RIM_COLOR;
        glow.a = item.color.a * Rim(noiseAt(u, v), fade);
        return glow;
    });
    painter.Draw(mesh_, picture, SDL_BLENDMODE_ADD);
    ShadedGrid::Build(mesh_, mapping, columns, rows, [&](float u, float v) {
        Color shown = item.color;
        shown.a *= Shown(noiseAt(u, v), fade);
        return shown;
    });
    painter.Draw(mesh_, picture);
}

bool DissolveEffect::DrawSoftly(Painter& painter, AtlasTextures& atlas, const DrawItem& item,
                                const AtlasTextures::Lookup& picture, const SpritePixels& noise,
                                float fade) {
    if (!painter.Software() || picture.state != AtlasTextures::Lookup::State::Ready ||
        !Painter::Upright(item.corners) || Painter::Mirrored(item.corners)) {
        return false;
    }
    const std::optional<FrameTarget::Pixels> frame = painter.Frame();
    if (!frame) {
        return false;
    }
    int width = 0, height = 0;
    SDL_QueryTexture(picture.texture, nullptr, nullptr, &width, &height);
    const SDL_Rect from{int(std::lround(picture.rect.x * float(width))),
                        int(std::lround(picture.rect.y * float(height))),
                        int(std::lround(picture.rect.w * float(width))),
                        int(std::lround(picture.rect.h * float(height)))};
    const Rect bounds = item.Bounds();
    const int left = int(std::lround(bounds.x)), top = int(std::lround(bounds.y));
    const SDL_Rect to{left, top, int(std::lround(bounds.Max().x)) - left,
                      int(std::lround(bounds.Max().y)) - top};
    // The sprite's own pixels serve only the first frame of its fade.
    const SpritePixels* own =
        item.sprite && item.sprite->name != dissolving_ ? atlas.Pixels(*item.sprite) : nullptr;
    if (!soft_.Draw(painter.Renderer(), *frame, painter.Visible(), picture.texture, from, to,
                    Painter::ToSdl(item.color), noise, fade, RIM_COLOR, own)) {
        return false;
    }
    if (own != nullptr) {
        atlas.Forget(*item.sprite);
    }
    dissolving_ = item.sprite ? item.sprite->name : std::string();
    return true;
}

} // namespace platform
