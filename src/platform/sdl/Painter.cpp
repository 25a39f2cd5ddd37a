/*
 * Turns pictures, fills and meshes into SDL calls, or into direct writes to the frame on a
 * software renderer. Whole() and Filled() lead to CopyQuad() for a ready picture and to triangles
 * otherwise; CopyQuad() sends turned quads off as they are and has Fit() bring upright ones to
 * whole pixels. Two limits run through it: the clip shapes what is copied, while the part only
 * hides what falls outside it. Copies that SDL resampled across the part's edge collect in
 * straddling_ until TakeStraddling() empties it. Blend modes changed for one draw are put back
 * after it.
 */
#include "platform/sdl/Painter.h"

#include "platform/sdl/FillGeometry.h"
#include "platform/sdl/PixelBlend.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace platform {

namespace {

// Corners this close to upright count as upright.
constexpr float UPRIGHT_TOLERANCE = 0.01f;
// A picture drawn this close to its own size (a pixel, or this fraction of it for large ones)
// is copied at its own size.
constexpr float SNAP_PIXELS = 1.0f;
constexpr float SNAP_FRACTION = 0.015f;

bool NearlyOneToOne(float source, int destination) {
    // A source 40 wide may differ by one pixel, one 200 wide by three.
    return std::abs(source - float(destination)) <= std::max(SNAP_PIXELS, SNAP_FRACTION * source);
}

// `to` shrunk about its centre to w x h.
SDL_Rect Shrunk(const SDL_Rect& to, int w, int h) {
    // An odd remainder leaves the extra pixel on the right or bottom: 3 spare pixels become 1
    // before and 2 after.
    return {to.x + (to.w - w) / 2, to.y + (to.h - h) / 2, w, h};
}

} // namespace

// copies_ is built from frame_, and members are initialised in the order they are declared, so
// frame_ must stay declared ahead of copies_.
Painter::Painter(SDL_Renderer* renderer, SDL_Surface* surface)
    : renderer_(renderer), software_(FrameTarget::Software(renderer)), frame_(renderer, surface),
      copies_(renderer, frame_) {}

SDL_Color Painter::ToSdl(Color color) {
    const auto channel = [](float value) {
        return Uint8(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f);
    };
    return {channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
}

bool Painter::Upright(const std::array<Vector2, 4>& c) {
    // The corners run bottom left, bottom right, top right, top left of an unmirrored picture,
    // with window y growing downwards.
    const auto near = [](float a, float b) { return std::abs(a - b) <= UPRIGHT_TOLERANCE; };
    return near(c[0].y, c[1].y) && near(c[2].y, c[3].y) && near(c[0].x, c[3].x) &&
           near(c[1].x, c[2].x);
}

bool Painter::Mirrored(const std::array<Vector2, 4>& c) {
    return c[1].x < c[0].x || c[3].y > c[0].y;
}

SDL_Rect Painter::Cut() const {
    SDL_Rect window{0, 0, 0, 0};
    SDL_GetRendererOutputSize(renderer_, &window.w, &window.h);
    if (!clip_) {
        return window;
    }
    // Left empty where they do not meet.
    SDL_Rect cut{0, 0, 0, 0};
    SDL_IntersectRect(&window, &*clip_, &cut);
    return cut;
}

SDL_Rect Painter::Visible() const {
    const SDL_Rect cut = Cut();
    if (!part_) {
        return cut;
    }
    SDL_Rect visible{0, 0, 0, 0};
    SDL_IntersectRect(&cut, &*part_, &visible);
    return visible;
}

void Painter::Resampled(const SDL_Rect& to) {
    SDL_Rect inside{0, 0, 0, 0};
    // A copy wholly inside the part is drawn whole and one wholly outside does not show, so only
    // one that crosses its edge is noted.
    if (part_ && SDL_IntersectRect(&to, &*part_, &inside) == SDL_TRUE &&
        (inside.w != to.w || inside.h != to.h)) {
        straddling_.push_back(to);
    }
}

std::vector<SDL_Rect> Painter::TakeStraddling() {
    return std::exchange(straddling_, {});
}

void Painter::Triangles(const DrawItem& item, const AtlasTextures::Lookup& picture,
                        const std::vector<Vector2>& triangles, Color color, SDL_BlendMode blend) {
    if (triangles.empty()) {
        return;
    }
    mesh_.Clear();
    mesh_.AddPictureTriangles(triangles, QuadMapping(item.corners, picture.rect), ToSdl(color));
    Draw(mesh_, picture, blend);
}

void Painter::Whole(const DrawItem& item, const AtlasTextures::Lookup& picture, Color color,
                    bool opaque) {
    if (picture.state == AtlasTextures::Lookup::State::Ready) {
        CopyQuad(picture.texture, picture.rect, item.corners, color, opaque, true);
    } else {
        Triangles(item, picture, FillGeometry::Triangles(Image::FillMethod::None, 1.0f), color);
    }
}

void Painter::Filled(const DrawItem& item, const AtlasTextures::Lookup& picture, Color color,
                     bool opaque) {
    const bool horizontal = item.fillMethod == Image::FillMethod::Horizontal;
    if ((!horizontal && item.fillMethod != Image::FillMethod::Vertical) ||
        picture.state != AtlasTextures::Lookup::State::Ready || !Upright(item.corners)) {
        Triangles(item, picture, FillGeometry::Triangles(item.fillMethod, item.fillAmount), color);
        return;
    }
    const float amount = std::clamp(item.fillAmount, 0.0f, 1.0f);
    if (amount <= 0.0f) {
        return;
    }
    // Horizontal fills grow from the picture's left edge, vertical ones from its bottom (the
    // texture's rows run the other way).
    std::array<Vector2, 4> corners = item.corners;
    SDL_FRect source = picture.rect;
    if (horizontal) {
        // The left corners stay, and the right ones move in by the same fraction as the source, so
        // the picture is cut and not squeezed.
        corners[1] = Vector2::Lerp(corners[0], corners[1], amount);
        corners[2] = Vector2::Lerp(corners[3], corners[2], amount);
        source.w *= amount;
    } else {
        corners[2] = Vector2::Lerp(corners[1], corners[2], amount);
        corners[3] = Vector2::Lerp(corners[0], corners[3], amount);
        // The bottom of the source stays put: from y 0.5 and height 0.4, an amount of 0.25 gives y
        // 0.8 and height 0.1, still ending at 0.9.
        source.y += source.h * (1.0f - amount);
        source.h *= amount;
    }
    CopyQuad(picture.texture, source, corners, color, opaque, true);
}

Painter::Copy Painter::Fit(SDL_FRect from, SDL_FRect to, const SDL_Rect& sprite,
                           const SDL_Rect& visible, bool mirrored) {
    // The cut below pairs the destination's left and top with the source's, which a mirrored copy
    // turns round, so that one stays uncut.
    if (!mirrored) {
        // Only what shows is copied, so a picture larger than the window is never scaled past
        // it, and one mostly covered is not prepared whole.
        const float left = std::max(to.x, float(visible.x));
        const float top = std::max(to.y, float(visible.y));
        const float right = std::min(to.x + to.w, float(visible.x + visible.w));
        const float bottom = std::min(to.y + to.h, float(visible.y + visible.h));
        if (right <= left || bottom <= top) {
            return {};
        }
        // A source 100 wide drawn 200 wide from x -50 in a window starting at 0 has sx 0.5: its
        // left moves in by 25 and 75 of its pixels remain for the 150 that show.
        const float sx = from.w / to.w, sy = from.h / to.h;
        from = {from.x + (left - to.x) * sx, from.y + (top - to.y) * sy, (right - left) * sx,
                (bottom - top) * sy};
        to = {left, top, right - left, bottom - top};
    }
    // Both edges are rounded and the size taken between them, so neighbours sharing an edge meet
    // without gap or overlap: 10.4 to 20.6 becomes 10 to 21, 11 wide.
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
    // w is at most the sprite's width, so the clamp's bounds are in order, and the copy cannot
    // take in pixels of a neighbouring sprite in the atlas.
    const int u = std::clamp(int(std::lround(from.x + (from.w - float(w)) / 2.0f)), sprite.x,
                             sprite.x + sprite.w - w);
    const int v = std::clamp(int(std::lround(from.y + (from.h - float(h)) / 2.0f)), sprite.y,
                             sprite.y + sprite.h - h);
    return {{u, v, w, h}, Shrunk(dst, w, h)};
}

void Painter::CopyQuad(SDL_Texture* texture, const SDL_FRect& source,
                       const std::array<Vector2, 4>& corners, Color color, bool opaque,
                       bool lasting) {
    const SDL_Color tint = ToSdl(color);
    if (!Upright(corners)) {
        // Only a lasting texture may go through the cache: a prepared copy would outlive the
        // pixels of a passing one.
        if (software_ && lasting) {
            copies_.CopyQuad(texture, source, corners, tint, Visible());
        } else {
            CopyCache::DirectQuad(renderer_, texture, source, corners, tint, SDL_BLENDMODE_BLEND);
        }
        return;
    }
    int width = 0, height = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
    const SDL_FRect from{source.x * float(width), source.y * float(height), source.w * float(width),
                         source.h * float(height)};
    // The rounded source is the limit for a one to one copy. For a partial fill it is the shown
    // part, not the whole sprite.
    const SDL_Rect sprite{int(std::lround(from.x)), int(std::lround(from.y)),
                          int(std::lround(from.w)), int(std::lround(from.h))};
    const float left = std::min(corners[0].x, corners[1].x);
    const float top = std::min(corners[0].y, corners[3].y);
    // The destination is given as left, top and positive sizes even when mirrored; the mirroring
    // goes separately, as flip flags. Cut() is passed instead of Visible() so that rounding and
    // scale do not depend on the part being redrawn.
    const Copy copy = Fit(
        from,
        {left, top, std::abs(corners[1].x - corners[0].x), std::abs(corners[0].y - corners[3].y)},
        sprite, Cut(), Mirrored(corners));
    // Besides a quad out of sight, this drops one so thin that rounding leaves it no pixels.
    if (copy.to.w <= 0 || copy.to.h <= 0) {
        return;
    }
    const SDL_Rect visible = Visible();
    // A quad whose right edge lies left of its left edge is mirrored.
    int flip = SDL_FLIP_NONE;
    if (corners[1].x < corners[0].x) {
        flip |= SDL_FLIP_HORIZONTAL;
    }
    if (corners[3].y > corners[0].y) {
        flip |= SDL_FLIP_VERTICAL;
    }
    // An opaque picture drawn whole replaces what is below: no blending.
    const SDL_BlendMode blend = opaque && tint.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    if (software_ && lasting) {
        // The cache decides by itself how to copy, so a count that moved during the call is the
        // sign that this copy was resampled.
        const std::uint64_t resampled = copies_.Resampled();
        copies_.Copy(texture, copy.from, copy.to, tint, SDL_RendererFlip(flip), blend, visible);
        if (copies_.Resampled() != resampled) {
            Resampled(copy.to);
        }
        return;
    }
    CopyCache::Direct(renderer_, texture, copy.from, copy.to, tint, SDL_RendererFlip(flip), blend);
    // An unflipped copy of equal size takes each pixel as it is, so being cut by the part does not
    // change it.
    if (flip != SDL_FLIP_NONE || copy.from.w != copy.to.w || copy.from.h != copy.to.h) {
        Resampled(copy.to);
    }
}

bool Painter::Prepared(const PreparedCopy& copy, SDL_Point at, std::uint8_t fade) {
    // An empty copy is turned away before the frame is asked for, and also returns false.
    const std::optional<FrameTarget::Pixels> frame = copy ? frame_.Flushed() : std::nullopt;
    if (frame) {
        copy.Draw(*frame, at, Visible(), fade);
    }
    return frame.has_value();
}

void Painter::Fill(const SDL_Rect& rect, SDL_Color color) {
    if (rect.w <= 0 || rect.h <= 0) {
        return;
    }
    // SDL blends a translucent fill pixel by pixel in plain C; the frame's rows take it four
    // pixels at a time.
    const std::optional<FrameTarget::Pixels> frame =
        software_ && color.a < 255 ? frame_.Flushed() : std::nullopt;
    // Once the frame is reached the fill is finished here, even if nothing of it shows; going on
    // to SDL would blend it twice.
    if (frame) {
        SDL_Rect shown{};
        const SDL_Rect visible = Visible();
        // Writing into the rows bypasses SDL's clipping, so the rectangle has to be cut first,
        // which also keeps the writes within the window.
        if (SDL_IntersectRect(&rect, &visible, &shown)) {
            const std::uint32_t argb = std::uint32_t(color.a) << 24 | std::uint32_t(color.r) << 16 |
                                       std::uint32_t(color.g) << 8 | color.b;
            for (int y = shown.y; y < shown.y + shown.h; ++y) {
                PixelBlend::Fill(argb, frame->Row(y) + shown.x, shown.w);
            }
        }
        return;
    }
    SDL_SetRenderDrawBlendMode(renderer_,
                               color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
    SDL_RenderFillRect(renderer_, &rect);
    // The draw blend mode belongs to the renderer and outlasts this call, so blending is put back
    // for whatever draws next.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void Painter::Draw(const Mesh& mesh, const AtlasTextures::Lookup& picture, SDL_BlendMode blend) {
    if (picture.state != AtlasTextures::Lookup::State::Ready) {
        Plain(mesh, blend);
        return;
    }
    // The software renderer draws a textured mesh's upright quads as scaled copies.
    if (part_ && !mesh.Vertices().empty()) {
        float left = mesh.Vertices()[0].position.x, right = left;
        float top = mesh.Vertices()[0].position.y, bottom = top;
        for (const SDL_Vertex& vertex : mesh.Vertices()) {
            left = std::min(left, vertex.position.x), right = std::max(right, vertex.position.x);
            top = std::min(top, vertex.position.y), bottom = std::max(bottom, vertex.position.y);
        }
        // One box is noted for the whole mesh, rounded outwards so that no touched pixel is
        // missed: 3.2 to 7.6 becomes x 3, 5 wide.
        const int x = int(std::floor(left)), y = int(std::floor(top));
        Resampled({x, y, int(std::ceil(right)) - x, int(std::ceil(bottom)) - y});
    }
    SDL_SetTextureBlendMode(picture.texture, blend);
    mesh.Draw(renderer_, picture.texture);
    // The mode is kept in the texture, which other sprites may share, so an additive draw must not
    // leave its mode behind.
    SDL_SetTextureBlendMode(picture.texture, SDL_BLENDMODE_BLEND);
}

void Painter::Plain(const Mesh& mesh, SDL_BlendMode blend) {
    // Without a texture SDL takes the renderer's draw blend mode for geometry.
    SDL_SetRenderDrawBlendMode(renderer_, blend);
    mesh.Draw(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

// Only the cache has an end of frame here: the clip and the part stay until set again, and
// straddling rectangles until taken.
void Painter::EndFrame() {
    copies_.EndFrame();
}

void Painter::ForgetCopies() {
    copies_.Clear();
}

} // namespace platform
