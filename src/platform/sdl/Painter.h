#pragma once

#include "platform/Color.h"
#include "platform/DrawItem.h"
#include "platform/sdl/AtlasTextures.h"
#include "platform/sdl/CopyCache.h"
#include "platform/sdl/FrameTarget.h"
#include "platform/sdl/Mesh.h"

#include <SDL.h>
#include <array>
#include <optional>
#include <vector>

namespace platform {

// Draws one draw item's picture, or parts of it as triangles, the common step of the renderer
// and the material effects: a part is given in the picture's unit square and lands where the
// item's corners say, textured by its sprite or, without one, in plain colour. On the software
// renderer, copies it would scale, tint or mirror are prepared once at their drawn size (see
// CopyCache) and translucent fills are blended straight into the frame (see PixelBlend).
class Painter {
public:
    // `surface` is what `renderer` draws on when it was made for a surface (see FrameTarget).
    explicit Painter(SDL_Renderer* renderer, SDL_Surface* surface = nullptr);

    SDL_Renderer* Renderer() const { return renderer_; }
    // Whether the renderer draws in software, where effects take other ways than triangles.
    bool Software() const { return software_; }

    // Draws `triangles` of `item`'s picture (`picture` as the atlas found it; plain colour
    // unless it is Ready) tinted by `color`, blended normally or added to what is below.
    void Triangles(const DrawItem& item, const AtlasTextures::Lookup& picture,
                   const std::vector<Vector2>& triangles, Color color,
                   SDL_BlendMode blend = SDL_BLENDMODE_BLEND);
    // Draws the whole of `item`'s picture tinted by `color` by a copy: an upright one is
    // unblended when the picture is `opaque` and drawn so.
    void Whole(const DrawItem& item, const AtlasTextures::Lookup& picture, Color color,
               bool opaque);
    // Draws the part of `item`'s picture its fill shows: a horizontal or vertical fill of an
    // upright one by a copy of that part, the others as triangles.
    void Filled(const DrawItem& item, const AtlasTextures::Lookup& picture, Color color,
                bool opaque);
    // Copies the `source` part (fractions of its size) of a texture onto a quad, the fast way
    // when the quad is upright, as triangles when it is turned. The copy may be kept prepared
    // when `lasting` (the texture outlives the frame and its pixels do not change; see
    // ForgetCopies).
    void CopyQuad(SDL_Texture* texture, const SDL_FRect& source,
                  const std::array<Vector2, 4>& corners, Color color, bool opaque, bool lasting);
    // The renderer's clip rectangle, outside which copies are cut off before they are drawn.
    void SetClip(const std::optional<SDL_Rect>& clip) { clip_ = clip; }
    // The part of the frame drawn again over the last one, none while a frame is drawn whole.
    // Nothing lands outside it, but unlike the clip it does not change what is copied, so that
    // the pixels inside are those of the frame drawn whole.
    void SetPart(const std::optional<SDL_Rect>& part) { part_ = part; }
    // The window, within the clip rectangle and the part.
    SDL_Rect Visible() const;
    // Where, since the last call, SDL scaled or mirrored a copy (or drew a textured mesh) that
    // the part cut: SDL takes other source pixels for a cut copy than for the whole one, so
    // those rectangles are to be drawn again whole.
    std::vector<SDL_Rect> TakeStraddling();
    // How many copies so far were drawn from a copy prepared in the frame they were drawn in:
    // a picture drawn from its prepared copy may differ in the last bit of a channel from
    // SDL's own copy of it, which the frames before showed.
    std::uint64_t FreshCopies() const { return copies_.FreshCopies(); }
    // The frame's pixels, all drawn so far in them, for drawing straight into them; none
    // where they cannot be reached (see FrameTarget).
    std::optional<FrameTarget::Pixels> Frame() const { return frame_.Flushed(); }
    // Draws `copy` with its top left at `at` straight into the frame, faded by `fade`; false
    // when the frame cannot be reached, and nothing was drawn.
    bool Prepared(const PreparedCopy& copy, SDL_Point at, std::uint8_t fade);
    // A plain upright rectangle, unblended where it is opaque.
    void Fill(const SDL_Rect& rect, SDL_Color color);
    // Draws a mesh already in window pixels, textured by `picture` when it is Ready and in
    // plain colour otherwise.
    void Draw(const Mesh& mesh, const AtlasTextures::Lookup& picture,
              SDL_BlendMode blend = SDL_BLENDMODE_BLEND);
    void Plain(const Mesh& mesh, SDL_BlendMode blend = SDL_BLENDMODE_BLEND);

    // Ends a frame; the prepared copies and fills not used lately are dropped.
    void EndFrame();
    // Drops the prepared copies: a texture they were made from has gone or changed.
    void ForgetCopies();

    static SDL_Color ToSdl(Color color);
    // Corners this close to an upright rectangle (mirrored or not) count as one.
    static bool Upright(const std::array<Vector2, 4>& corners);
    // A quad whose right edge lies left of its left edge, or whose top lies below its bottom.
    static bool Mirrored(const std::array<Vector2, 4>& corners);

private:
    // An upright copy in whole pixels.
    struct Copy {
        SDL_Rect from{};
        SDL_Rect to{};
    };
    // The copy of `from` (texture pixels, within `sprite`) onto `to` (window pixels): cut to
    // what is `visible` unless mirrored, and made one to one when it nearly is. An empty
    // destination when nothing of it shows.
    static Copy Fit(SDL_FRect from, SDL_FRect to, const SDL_Rect& sprite, const SDL_Rect& visible,
                    bool mirrored);
    // The window within the clip rectangle: what copies are cut to.
    SDL_Rect Cut() const;
    // Notes a copy SDL resamples onto `to`, where the part cuts it.
    void Resampled(const SDL_Rect& to);
    SDL_Renderer* renderer_;
    // Copies and blends cost next to nothing on a graphics device: only the software renderer
    // prepares them.
    bool software_;
    std::optional<SDL_Rect> clip_;
    std::optional<SDL_Rect> part_;
    std::vector<SDL_Rect> straddling_;
    Mesh mesh_;
    FrameTarget frame_;
    CopyCache copies_;
};

} // namespace platform
