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
// A picture drawn this close to its own size (a pixel, or this fraction of it for large ones)
// is copied at its own size.
constexpr float SNAP_PIXELS = 1.0f;
constexpr float SNAP_FRACTION = 0.015f;
// Light labels get a dark outline; dark ones stand on light panels and need none.
constexpr float OUTLINE_LUMINANCE = 0.6f;

bool Upright(const std::array<Vector2, 4>& c) {
    const auto near = [](float a, float b) { return std::abs(a - b) <= UPRIGHT_TOLERANCE; };
    return near(c[0].y, c[1].y) && near(c[2].y, c[3].y) && near(c[0].x, c[3].x) &&
           near(c[1].x, c[2].x);
}

bool Mirrored(const std::array<Vector2, 4>& c) {
    return c[1].x < c[0].x || c[3].y > c[0].y;
}

bool NearlyOneToOne(float source, int destination) {
    return std::abs(source - float(destination)) <= std::max(SNAP_PIXELS, SNAP_FRACTION * source);
}

// `to` shrunk about its centre to w x h.
SDL_Rect Shrunk(const SDL_Rect& to, int w, int h) {
    return {to.x + (to.w - w) / 2, to.y + (to.h - h) / 2, w, h};
}

float Luminance(Color color) {
    return 0.2126f * color.r + 0.7152f * color.g + 0.0722f * color.b;
}

} // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, AtlasTextures& atlas, TextCache& text)
    : renderer_(renderer), atlas_(atlas), text_(text), painter_(renderer), maskedIcon_(renderer) {}

SDL_Point SdlRenderer::OutputSize() const {
    SDL_Point size{0, 0};
    SDL_GetRendererOutputSize(renderer_, &size.x, &size.y);
    return size;
}

bool SdlRenderer::Replaces(const DrawItem& item) const {
    return item.kind != DrawItem::Kind::Text && item.sprite && item.sprite->opaque &&
           !item.material && item.fillMethod == Image::FillMethod::None && item.color.a >= 1.0f &&
           !item.clip && Upright(item.corners) && !Mirrored(item.corners) &&
           atlas_.Find(*item.sprite).state == State::Ready;
}

void SdlRenderer::Draw(const DrawList& list) {
    const std::vector<DrawItem>& items = list.Items();
    const SDL_Point window = OutputSize();
    // Opaque pictures across the whole width hide what is drawn before them in their rows (a
    // level's picture over its dimmed copy, with the copy showing below it). Going from the
    // top of the list down, hiddenTop to hiddenBottom are the rows hidden so far; an item
    // wholly in them is not drawn, and an opaque one that is partly in them is drawn only
    // outside them.
    float hiddenTop = 0.0f, hiddenBottom = 0.0f;
    std::vector<std::optional<Rect>> shown(items.size());
    std::vector<bool> drawn(items.size(), true);
    for (std::size_t i = items.size(); i-- > 0;) {
        const std::optional<Rect> visible = items[i].VisibleBounds();
        if (!visible) {
            continue;
        }
        const float top = std::max(0.0f, visible->y);
        const float bottom = std::min(float(window.y), visible->Max().y);
        if (top >= hiddenTop && bottom <= hiddenBottom) {
            drawn[i] = false;
            continue;
        }
        if (!Replaces(items[i]) || visible->x > 0.0f || visible->Max().x < float(window.x)) {
            continue;
        }
        // A pixel less each way, for the rounding of either edge.
        const float coverTop = top > 0.0f ? top + 1.0f : top;
        const float coverBottom = bottom < float(window.y) ? bottom - 1.0f : bottom;
        if (hiddenBottom <= hiddenTop) {
            hiddenTop = coverTop;
            hiddenBottom = coverBottom;
        } else if (coverTop < hiddenTop && coverBottom >= hiddenTop) {
            // Bounded below by what is hidden: it shows above it (and, were it to reach past
            // the hidden rows, is drawn whole).
            if (coverBottom <= hiddenBottom) {
                shown[i] = Rect{0.0f, top, float(window.x), hiddenTop - top};
            }
            hiddenTop = coverTop;
            hiddenBottom = std::max(hiddenBottom, coverBottom);
        } else if (coverBottom > hiddenBottom && coverTop <= hiddenBottom) {
            shown[i] = Rect{0.0f, hiddenBottom, float(window.x), bottom - hiddenBottom};
            hiddenBottom = coverBottom;
        }
    }
    Clip(std::nullopt);
    if (hiddenTop > 0.0f || hiddenBottom < float(window.y)) {
        const SDL_Color background = Painter::ToSdl(BACKGROUND);
        SDL_SetRenderDrawColor(renderer_, background.r, background.g, background.b, background.a);
        SDL_RenderClear(renderer_);
    }
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (!drawn[i]) {
            continue;
        }
        if (shown[i]) {
            DrawItem part = items[i];
            part.clip = shown[i];
            DrawOne(part);
        } else {
            DrawOne(items[i]);
        }
    }
    Clip(std::nullopt);
    text_.Sweep();
    labelSizes_.EndFrame();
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

SdlRenderer::Copy SdlRenderer::Fit(SDL_FRect from, SDL_FRect to, const SDL_Rect& sprite,
                                   SDL_Point window, bool mirrored) {
    if (!mirrored) {
        // Only what lies in the window is copied, so a picture larger than the window is never
        // scaled past it.
        const float left = std::max(to.x, 0.0f), top = std::max(to.y, 0.0f);
        const float right = std::min(to.x + to.w, float(window.x));
        const float bottom = std::min(to.y + to.h, float(window.y));
        if (right <= left || bottom <= top) {
            return {};
        }
        const float sx = from.w / to.w, sy = from.h / to.h;
        from = {from.x + (left - to.x) * sx, from.y + (top - to.y) * sy, (right - left) * sx,
                (bottom - top) * sy};
        to = {left, top, right - left, bottom - top};
    }
    const int x0 = int(std::lround(to.x)), y0 = int(std::lround(to.y));
    const SDL_Rect dst{x0, y0, int(std::lround(to.x + to.w)) - x0,
                       int(std::lround(to.y + to.h)) - y0};
    if (!NearlyOneToOne(from.w, dst.w) || !NearlyOneToOne(from.h, dst.h)) {
        const int u0 = int(std::lround(from.x)), v0 = int(std::lround(from.y));
        return {{u0, v0, int(std::lround(from.x + from.w)) - u0,
                 int(std::lround(from.y + from.h)) - v0},
                dst};
    }
    // One to one: the source takes the destination's size about its own centre, as far as the
    // sprite reaches, and the destination shrinks where the sprite is the smaller.
    const int w = std::min(dst.w, sprite.w), h = std::min(dst.h, sprite.h);
    const int u = std::clamp(int(std::lround(from.x + (from.w - float(w)) / 2.0f)), sprite.x,
                             sprite.x + sprite.w - w);
    const int v = std::clamp(int(std::lround(from.y + (from.h - float(h)) / 2.0f)), sprite.y,
                             sprite.y + sprite.h - h);
    return {{u, v, w, h}, Shrunk(dst, w, h)};
}

void SdlRenderer::CopyQuad(SDL_Texture* texture, const SDL_FRect& source,
                           const std::array<Vector2, 4>& corners, Color color, bool opaque) {
    const SDL_Color tint = Painter::ToSdl(color);
    if (Upright(corners)) {
        int width = 0, height = 0;
        SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
        const SDL_FRect from{source.x * float(width), source.y * float(height),
                             source.w * float(width), source.h * float(height)};
        const SDL_Rect sprite{int(std::lround(from.x)), int(std::lround(from.y)),
                              int(std::lround(from.w)), int(std::lround(from.h))};
        const float left = std::min(corners[0].x, corners[1].x);
        const float top = std::min(corners[0].y, corners[3].y);
        const Copy copy = Fit(from,
                              {left, top, std::abs(corners[1].x - corners[0].x),
                               std::abs(corners[0].y - corners[3].y)},
                              sprite, OutputSize(), Mirrored(corners));
        if (copy.to.w <= 0 || copy.to.h <= 0) {
            return;
        }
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
        // An opaque picture drawn whole replaces what is below: no blending.
        const bool replaces = opaque && tint.a == 255;
        if (replaces) {
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
        }
        // The software renderer rotates (and so copies through a scratch picture) whatever
        // goes through the general copy: only mirrored quads take it.
        if (flip == SDL_FLIP_NONE) {
            SDL_RenderCopy(renderer_, texture, &copy.from, &copy.to);
        } else {
            SDL_RenderCopyEx(renderer_, texture, &copy.from, &copy.to, 0.0, nullptr,
                             SDL_RendererFlip(flip));
        }
        if (replaces) {
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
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
            Log::Warn("The atlas has no sprite \"" + item.sprite->name +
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
            Log::Warn("Unknown material effect \"" + effect + "\"; drawn plainly");
        }
    }
    if (item.fillMethod != Image::FillMethod::None) {
        painter_.Triangles(item, picture, FillGeometry::Triangles(item.fillMethod, item.fillAmount),
                           item.color);
    } else if (picture.state == State::Ready) {
        CopyQuad(picture.texture, picture.rect, item.corners, item.color, item.sprite->opaque);
    } else if (Upright(item.corners)) {
        // A plain upright rectangle is a fill, unblended where it is opaque.
        const Rect bounds = item.Bounds();
        const int left = int(std::lround(bounds.x)), top = int(std::lround(bounds.y));
        const SDL_Rect rect{left, top, int(std::lround(bounds.Max().x)) - left,
                            int(std::lround(bounds.Max().y)) - top};
        const SDL_Color color = Painter::ToSdl(item.color);
        SDL_SetRenderDrawBlendMode(renderer_,
                                   color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
        SDL_RenderFillRect(renderer_, &rect);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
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
    const LabelSizing::Size size = labelSizes_.For(item.object.Get(), item.fontPixels);
    TextStyle style;
    style.pixels = size.pixels;
    const float scale = size.scale;
    style.bold = item.bold;
    style.alignment = item.alignment;
    style.boxWidth = int(std::lround(boxWidth / scale));
    style.boxHeight = int(std::lround(boxHeight / scale));
    style.bestFit = item.bestFit;
    style.outline = Luminance(item.color) > OUTLINE_LUMINANCE;
    const SDL_Color color = Painter::ToSdl(item.color);
    style.rgb = std::uint32_t(color.r) << 16 | std::uint32_t(color.g) << 8 | color.b;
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
    std::array<Vector2, 4> corners{box.Position(u0, v0), box.Position(u0 + w, v0),
                                   box.Position(u0 + w, v0 + h), box.Position(u0, v0 + h)};
    if (size.scale == 1.0f) {
        // On whole pixels, so the copy is exactly the picture's size and loses no edge.
        const Vector2 snap{std::round(corners[0].x) - corners[0].x,
                           std::round(corners[0].y) - corners[0].y};
        for (Vector2& corner : corners) {
            corner += snap;
        }
    }
    CopyQuad(picture.texture.get(), {0.0f, 0.0f, 1.0f, 1.0f}, corners,
             {1.0f, 1.0f, 1.0f, item.color.a}, false);
}

} // namespace platform
