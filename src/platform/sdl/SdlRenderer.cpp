#include "platform/sdl/SdlRenderer.h"

#include "platform/Log.h"
#include "platform/sdl/FillGeometry.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

using State = AtlasTextures::Lookup::State;

// Corners this close to upright count as upright.
constexpr float UPRIGHT_TOLERANCE = 0.01f;
// Above this size the rendered font size goes up in steps of this factor.
constexpr float EXACT_FONT_LIMIT = 16.0f;
constexpr float FONT_STEP = 1.08f;
// A picture drawn this close to its own size is copied at its own size.
constexpr float SNAP_PIXELS = 1.0f;
// Light labels get a dark outline; dark ones stand on light panels and need none.
constexpr float OUTLINE_LUMINANCE = 0.6f;

bool Upright(const std::array<Vector2, 4>& c) {
    const auto near = [](float a, float b) { return std::abs(a - b) <= UPRIGHT_TOLERANCE; };
    return near(c[0].y, c[1].y) && near(c[2].y, c[3].y) && near(c[0].x, c[3].x) &&
           near(c[1].x, c[2].x);
}

float Luminance(Color color) {
    return 0.2126f * color.r + 0.7152f * color.g + 0.0722f * color.b;
}

} // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, AtlasTextures& atlas, TextCache& text)
    : renderer_(renderer), atlas_(atlas), text_(text), painter_(renderer), maskedIcon_(renderer) {}

int SdlRenderer::RenderedFontSize(float pixels) {
    if (pixels <= EXACT_FONT_LIMIT) {
        return std::max(1, int(std::ceil(pixels - 0.01f)));
    }
    const float steps = std::ceil(std::log(pixels) / std::log(FONT_STEP) - 0.001f);
    return int(std::ceil(std::pow(FONT_STEP, steps) - 0.01f));
}

void SdlRenderer::Draw(const DrawList& list) {
    const SDL_Color background = Painter::ToSdl(BACKGROUND);
    Clip(std::nullopt);
    SDL_SetRenderDrawColor(renderer_, background.r, background.g, background.b, background.a);
    SDL_RenderClear(renderer_);
    for (const DrawItem& item : list.Items()) {
        DrawOne(item);
    }
    Clip(std::nullopt);
    text_.Sweep();
}

void SdlRenderer::Clip(const std::optional<Rect>& clip) {
    if (clip == clip_) {
        return;
    }
    clip_ = clip;
    if (!clip) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    const int left = int(std::floor(clip->x)), top = int(std::floor(clip->y));
    const SDL_Rect rect{left, top, std::max(0, int(std::ceil(clip->Max().x)) - left),
                        std::max(0, int(std::ceil(clip->Max().y)) - top)};
    SDL_RenderSetClipRect(renderer_, &rect);
}

void SdlRenderer::DrawOne(const DrawItem& item) {
    if (item.color.a <= 0.0f) {
        return;
    }
    Clip(item.clip);
    if (item.kind == DrawItem::Kind::Text) {
        DrawText(item);
    } else {
        DrawPicture(item);
    }
}

SDL_Rect SdlRenderer::Destination(const SDL_Rect& from, const SDL_FRect& to) {
    // Within a pixel of the picture's own size it is copied at that size, centred where it
    // was: a copy that moves pixels one to one instead of scaling each.
    const bool oneToOne = std::abs(to.w - float(from.w)) <= SNAP_PIXELS &&
                          std::abs(to.h - float(from.h)) <= SNAP_PIXELS;
    const float w = oneToOne ? float(from.w) : std::round(to.w);
    const float h = oneToOne ? float(from.h) : std::round(to.h);
    return {int(std::lround(to.x + (to.w - w) / 2.0f)), int(std::lround(to.y + (to.h - h) / 2.0f)),
            int(w), int(h)};
}

void SdlRenderer::CopyQuad(SDL_Texture* texture, const SDL_FRect& source,
                           const std::array<Vector2, 4>& corners, Color color) {
    const SDL_Color tint = Painter::ToSdl(color);
    if (Upright(corners)) {
        int width = 0, height = 0;
        SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
        const SDL_Rect from{int(std::lround(source.x * width)), int(std::lround(source.y * height)),
                            int(std::lround(source.w * width)),
                            int(std::lround(source.h * height))};
        const float left = std::min(corners[0].x, corners[1].x);
        const float top = std::min(corners[0].y, corners[3].y);
        const SDL_Rect to = Destination(from, {left, top, std::abs(corners[1].x - corners[0].x),
                                               std::abs(corners[0].y - corners[3].y)});
        // A quad whose right edge lies left of its left edge is mirrored.
        int flip = SDL_FLIP_NONE;
        if (corners[1].x < corners[0].x) {
            flip |= SDL_FLIP_HORIZONTAL;
        }
        if (corners[3].y > corners[0].y) {
            flip |= SDL_FLIP_VERTICAL;
        }
        SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
        SDL_SetTextureAlphaMod(texture, tint.a);
        // The software renderer rotates (and so copies through a scratch picture) whatever
        // goes through the general copy: only mirrored quads take it.
        if (flip == SDL_FLIP_NONE) {
            SDL_RenderCopy(renderer_, texture, &from, &to);
        } else {
            SDL_RenderCopyEx(renderer_, texture, &from, &to, 0.0, nullptr, SDL_RendererFlip(flip));
        }
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
        return;
    }
    Mesh quad;
    quad.AddPictureTriangles(FillGeometry::Triangles(Image::FillMethod::None, 1.0f),
                             QuadMapping(corners, source), tint);
    quad.Draw(renderer_, texture);
}

void SdlRenderer::DrawPicture(const DrawItem& item) {
    AtlasTextures::Lookup picture;
    if (item.sprite) {
        picture = atlas_.Find(*item.sprite);
        if (picture.state == State::Loading) {
            // Its page is still being decoded: drawn from the next frames on.
            return;
        }
        if (picture.state == State::Missing && reported_.insert(item.sprite->name).second) {
            Log::Write("The atlas has no sprite \"" + item.sprite->name +
                       "\"; it is drawn as a plain rectangle");
        }
    }
    if (item.material) {
        const std::string& effect = item.material->Effect();
        if (effect == DissolveEffect::NAME) {
            dissolve_.Draw(painter_, atlas_, item, picture);
            return;
        }
        if (effect == HighlightHoleEffect::NAME) {
            highlight_.Draw(painter_, item);
            return;
        }
        if (effect == ShimmerEffect::NAME) {
            shimmer_.Draw(painter_, item, picture);
            return;
        }
        if (effect == MaskedIconEffect::NAME) {
            maskedIcon_.Draw(painter_, atlas_, item, picture);
            return;
        }
        if (reported_.insert("effect " + effect).second) {
            Log::Write("Unknown material effect \"" + effect + "\"; drawn plainly");
        }
    }
    if (item.fillMethod != Image::FillMethod::None) {
        painter_.Triangles(item, picture, FillGeometry::Triangles(item.fillMethod, item.fillAmount),
                           item.color);
    } else if (picture.state == State::Ready) {
        CopyQuad(picture.texture, picture.rect, item.corners, item.color);
    } else {
        painter_.Triangles(item, picture, FillGeometry::Triangles(Image::FillMethod::None, 1.0f),
                           item.color);
    }
}

void SdlRenderer::DrawText(const DrawItem& item) {
    if (item.text.empty() || item.fontPixels <= 0.0f) {
        return;
    }
    const float boxWidth = (item.corners[1] - item.corners[0]).Length();
    const float boxHeight = (item.corners[3] - item.corners[0]).Length();
    TextStyle style;
    style.pixels = RenderedFontSize(item.fontPixels);
    // The picture is drawn scaled from its rendered size to the exact one.
    const float scale = item.fontPixels / float(style.pixels);
    style.bold = item.bold;
    style.alignment = item.alignment;
    style.boxWidth = int(std::lround(boxWidth / scale));
    style.boxHeight = int(std::lround(boxHeight / scale));
    style.bestFit = item.bestFit;
    style.outline = Luminance(item.color) > OUTLINE_LUMINANCE;
    const TextRasterizer::Picture& picture = text_.Get(item.text, style);
    if (!picture.texture || boxWidth <= 0.0f || boxHeight <= 0.0f) {
        return;
    }
    // Where the picture lies in the box, in the box's unit square: aligned across, centred
    // from top to bottom, overflowing when it is larger.
    const float w = picture.width * scale / boxWidth, h = picture.height * scale / boxHeight;
    const float u0 = item.alignment == Text::Alignment::Left    ? 0.0f
                     : item.alignment == Text::Alignment::Right ? 1.0f - w
                                                                : (1.0f - w) / 2.0f;
    const float v0 = (1.0f - h) / 2.0f;
    const QuadMapping box(item.corners, {});
    CopyQuad(picture.texture.get(), {0.0f, 0.0f, 1.0f, 1.0f},
             {box.Position(u0, v0), box.Position(u0 + w, v0), box.Position(u0 + w, v0 + h),
              box.Position(u0, v0 + h)},
             item.color);
}

} // namespace platform
