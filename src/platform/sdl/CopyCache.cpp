/*
 * Serves scaled, tinted, mirrored and turned pictures from pixels worked out earlier, falling back
 * to SDL whenever that is not possible. Copy and CopyQuad turn a request into a Key, PreparedFor
 * finds its entry and may have Render draw it off screen through Drawn, and DrawPrepared puts the
 * result into the frame; if that gives nothing, Direct or DirectQuad draws the picture instead.
 * frameCount_ is the clock behind preparing, reuse and eviction, so nothing is ever prepared
 * unless EndFrame is called between frames. Clear has to follow a change to the source textures,
 * because entries are found by texture pointer.
 */
#include "platform/sdl/CopyCache.h"

#include "platform/sdl/FillGeometry.h"
#include "platform/sdl/Mesh.h"
#include "platform/sdl/SdlTexture.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace platform {

namespace {

// The order is 0xRRGGBBAA, so opaque white, the tint that changes nothing, is 0xFFFFFFFF.
std::uint32_t Packed(SDL_Color c) {
    return std::uint32_t(c.r) << 24 | std::uint32_t(c.g) << 16 | std::uint32_t(c.b) << 8 | c.a;
}

// The `width` x `height` pixels (0xAARRGGBB) that `draw` draws with nothing below, read back
// from the top left of `target` (at least that large), or of a target texture made for them
// when it is null; empty when SDL cannot. A drawing that covers every pixel of its rectangle
// needs nothing cleared below it.
template <typename Draw>
std::vector<std::uint32_t> Drawn(SDL_Renderer* renderer, SDL_Texture* target, int width, int height,
                                 bool covers, const Draw& draw) {
    // Holds a texture only when the caller gave none, and frees it on return, after the pixels
    // have been read into memory and the previous target is back.
    const SdlTexture made(target ? nullptr
                                 : SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                                     SDL_TEXTUREACCESS_TARGET, width, height));
    target = target ? target : made.get();
    SDL_Texture* const previous = SDL_GetRenderTarget(renderer);
    if (!target || SDL_SetRenderTarget(renderer, target) != 0) {
        return {};
    }
    // What the drawing leaves uncovered stays clear.
    const SDL_Rect drawn{0, 0, width, height};
    // The caller's draw colour and blend mode are put back after the clearing. The fill has to be
    // unblended: blending a colour of alpha 0 would leave the old pixels as they are. It covers
    // only the rectangle in use, not the whole of a larger target.
    if (!covers) {
        SDL_Color color{};
        SDL_BlendMode blend = SDL_BLENDMODE_NONE;
        SDL_GetRenderDrawColor(renderer, &color.r, &color.g, &color.b, &color.a);
        SDL_GetRenderDrawBlendMode(renderer, &blend);
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_RenderFillRect(renderer, &drawn);
        SDL_SetRenderDrawBlendMode(renderer, blend);
        SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
    }
    std::vector<std::uint32_t> pixels(std::size_t(width) * std::size_t(height));
    // The result is held rather than returned at once, so the previous target is restored even
    // when drawing or reading fails. The pitch is in bytes, four to a pixel.
    const bool read = draw() && SDL_RenderReadPixels(renderer, &drawn, SDL_PIXELFORMAT_ARGB8888,
                                                     pixels.data(), width * 4) == 0;
    SDL_SetRenderTarget(renderer, previous);
    return read ? pixels : std::vector<std::uint32_t>();
}

// The tint a copy is prepared with: a blended one's alpha is left to be weighted as it is
// drawn, so that a picture fading in or out takes one prepared copy, not one per step.
SDL_Color Unfaded(SDL_Color tint, SDL_BlendMode blend) {
    // A blended tint of (255, 128, 0, 64) becomes (255, 128, 0, 255), so every step of a fade
    // leads to the same key. An unblended one keeps its alpha, which is written into the prepared
    // pixels.
    return blend == SDL_BLENDMODE_NONE ? tint : SDL_Color{tint.r, tint.g, tint.b, 255};
}

} // namespace

bool CopyCache::Direct(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect& from,
                       const SDL_Rect& to, SDL_Color tint, SDL_RendererFlip flip,
                       SDL_BlendMode blend) {
    // SDL keeps modulation and blend mode on the texture itself, so they are set for this one copy
    // and then returned to neutral values, not to whatever they were before. This happens after a
    // failed copy too.
    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture, tint.a);
    SDL_SetTextureBlendMode(texture, blend);
    // The software renderer rotates (and so copies through a scratch picture) whatever goes
    // through the general copy: only mirrored copies take it.
    const int result = flip == SDL_FLIP_NONE
                           ? SDL_RenderCopy(renderer, texture, &from, &to)
                           : SDL_RenderCopyEx(renderer, texture, &from, &to, 0.0, nullptr, flip);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    return result == 0;
}

bool CopyCache::DirectQuad(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_FRect& source,
                           const std::array<Vector2, 4>& corners, SDL_Color tint,
                           SDL_BlendMode blend) {
    // The tint goes in with the mesh rather than as texture modulation, so the blend mode is the
    // only texture state to put back.
    Mesh mesh;
    mesh.AddPictureTriangles(FillGeometry::Triangles(Image::FillMethod::None, 1.0f),
                             QuadMapping(corners, source), tint);
    SDL_SetTextureBlendMode(texture, blend);
    const bool drawn = mesh.Draw(renderer, texture);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return drawn;
}

CopyCache::CopyCache(SDL_Renderer* renderer, const FrameTarget& frame)
    : renderer_(renderer), frame_(frame), frameFormat_(frame.Format()) {}

bool CopyCache::Copy(SDL_Texture* texture, const SDL_Rect& from, const SDL_Rect& to, SDL_Color tint,
                     SDL_RendererFlip flip, SDL_BlendMode blend, const SDL_Rect& visible) {
    // An unblended copy from a texture in another format than the frame's is converted
    // pixel by pixel; prepared, it is a plain copy of rows.
    Uint32 sourceFormat = 0;
    SDL_QueryTexture(texture, &sourceFormat, nullptr, nullptr, nullptr);
    // Blended copies count as plain in any source format, but a faded one does not, since the tint
    // must be opaque white. Plain copies gain nothing from being prepared and take no entry.
    const bool plain = from.w == to.w && from.h == to.h && Packed(tint) == 0xFFFFFFFFu &&
                       flip == SDL_FLIP_NONE &&
                       (blend != SDL_BLENDMODE_NONE || sourceFormat == frameFormat_);
    if (plain || to.w <= 0 || to.h <= 0 || !frame_.Reachable()) {
        return Direct(renderer_, texture, from, to, tint, flip, blend);
    }
    // Position is left out of the key, so a picture that moves without changing size keeps using
    // the same copy.
    const SDL_Color shape = Unfaded(tint, blend);
    const Key key{texture, from.x, from.y,        from.w,    from.h,
                  to.w,    to.h,   Packed(shape), int(flip), blend};
    // Unblended, the copy is the source's scaled and modulated pixels, alpha and all, as the
    // renderer would blend them onto the window.
    const PreparedCopy& prepared = PreparedFor(key, [&] {
        // An unmirrored copy is taken to fill its rectangle, which lets Render skip clearing the
        // scratch; a mirrored one is drawn over cleared pixels.
        return Render(to.w, to.h, blend != SDL_BLENDMODE_NONE, flip == SDL_FLIP_NONE, [&] {
            const SDL_Rect whole{0, 0, to.w, to.h};
            // Drawn unblended so that the source's alpha reaches the prepared pixels intact; any
            // blending is left to the moment they are drawn into the frame.
            return Direct(renderer_, texture, from, whole, shape, flip, SDL_BLENDMODE_NONE);
        });
    });
    if (DrawPrepared(prepared, {to.x, to.y}, visible, tint.a)) {
        return true;
    }
    // Copies that were only tinted or faded are not counted here.
    if (flip != SDL_FLIP_NONE || from.w != to.w || from.h != to.h) {
        ++resampled_;
    }
    return Direct(renderer_, texture, from, to, tint, flip, blend);
}

bool CopyCache::CopyQuad(SDL_Texture* texture, const SDL_FRect& source,
                         const std::array<Vector2, 4>& corners, SDL_Color tint,
                         const SDL_Rect& visible) {
    // Finds the upright rectangle around the corners, widened to whole pixels: x from 10.3 to 20.6
    // gives a left of 10 and a width of 21 - 10 = 11.
    float left = corners[0].x, top = corners[0].y, right = left, bottom = top;
    for (const Vector2& corner : corners) {
        left = std::min(left, corner.x), right = std::max(right, corner.x);
        top = std::min(top, corner.y), bottom = std::max(bottom, corner.y);
    }
    const SDL_Rect to{int(std::floor(left)), int(std::floor(top)),
                      int(std::ceil(right)) - int(std::floor(left)),
                      int(std::ceil(bottom)) - int(std::floor(top))};
    // A quad with no extent has nothing to draw, which counts as success.
    if (to.w <= 0 || to.h <= 0) {
        return true;
    }
    if (!frame_.Reachable()) {
        return DirectQuad(renderer_, texture, source, corners, tint, SDL_BLENDMODE_BLEND);
    }
    int textureWidth = 0, textureHeight = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &textureWidth, &textureHeight);
    const SDL_Color shape = Unfaded(tint, SDL_BLENDMODE_BLEND);
    // Rounds to eighths, so that quads differing by less than can be seen share an entry. The
    // source rectangle is first scaled to texels and then rounded the same way.
    const auto steps = [](float value) { return int(std::lround(value * QUAD_STEPS)); };
    Key key{texture,
            steps(source.x * float(textureWidth)),
            steps(source.y * float(textureHeight)),
            steps(source.w * float(textureWidth)),
            steps(source.h * float(textureHeight)),
            to.w,
            to.h,
            Packed(shape),
            SDL_FLIP_NONE,
            SDL_BLENDMODE_BLEND};
    // The quad as the key has it, in the prepared copy's own pixels.
    std::array<Vector2, 4> inCopy{};
    // Offsets are taken from the rectangle's whole-pixel corner, so moving the quad by whole
    // pixels leaves the key unchanged. A corner at 10.3 in a rectangle starting at 10 gives 0.3 *
    // 8 = 2.4, kept as 2 and drawn at 0.25. Drawing from the rounded values keeps the shape the
    // same whichever of the matching quads was asked for first.
    for (std::size_t i = 0; i < corners.size(); ++i) {
        key.corners[2 * i] = steps(corners[i].x - float(to.x));
        key.corners[2 * i + 1] = steps(corners[i].y - float(to.y));
        inCopy[i] = {float(key.corners[2 * i]) / QUAD_STEPS,
                     float(key.corners[2 * i + 1]) / QUAD_STEPS};
    }
    const PreparedCopy& prepared = PreparedFor(key, [&] {
        // A turned quad leaves parts of its rectangle empty, so it is never said to cover it, and
        // what was in the scratch before is cleared.
        return Render(to.w, to.h, true, false, [&] {
            return DirectQuad(renderer_, texture, source, inCopy, shape, SDL_BLENDMODE_NONE);
        });
    });
    return DrawPrepared(prepared, {to.x, to.y}, visible, tint.a) ||
           DirectQuad(renderer_, texture, source, corners, tint, SDL_BLENDMODE_BLEND);
}

bool CopyCache::DrawPrepared(const PreparedCopy& prepared, SDL_Point at, const SDL_Rect& visible,
                             std::uint8_t fade) const {
    if (!prepared) {
        return false;
    }
    // The pixels are asked for on every draw and not stored; when there are none, the caller draws
    // through SDL.
    const std::optional<FrameTarget::Pixels> pixels = frame_.Flushed();
    if (!pixels) {
        return false;
    }
    prepared.Draw(*pixels, at, visible, fade);
    return true;
}

// A key first asked for in frame 10 is only remembered, and asking again in frame 10 changes
// nothing. In frame 11 it is prepared, if no other copy has been in that frame and MakeRoom finds
// space. Should preparing fail, the entry stays empty, the frame's one attempt is spent, and a
// later frame may try again.
template <typename Prepare>
const PreparedCopy& CopyCache::PreparedFor(const Key& key, const Prepare& prepare) {
    const auto [it, added] = entries_.try_emplace(key);
    // This reference stays valid while MakeRoom erases other entries, because std::map never moves
    // its elements.
    Entry& entry = it->second;
    const std::int64_t pixels = std::int64_t(key.width) * key.height;
    // Asked for again in the same frame, it is not prepared yet: a frame drawn in parts asks
    // again for what it draws again, and must prepare what the whole frame would.
    if (!entry.prepared && !added && entry.lastUsed < frameCount_ && !preparedThisFrame_ &&
        MakeRoom(pixels, entry)) {
        entry.prepared = prepare();
        entry.preparedIn = frameCount_;
        preparedThisFrame_ = true;
        // Adds what the copy really keeps, not the width times height asked of MakeRoom. Wherever
        // an entry is erased the same Kept() is subtracted, and the total is right only while the
        // two match.
        pixels_ += std::int64_t(entry.prepared.Kept());
    } else if (entry.prepared && entry.lastUsed != frameCount_) {
        // Counts frames, not draws: a second request in the same frame finds lastUsed already
        // current. The frame of preparation does not count either.
        ++entry.frames;
    }
    if (entry.prepared && entry.preparedIn == frameCount_) {
        ++freshCopies_;
    }
    // Has to come last, since the tests above compare against the previous use.
    entry.lastUsed = frameCount_;
    return entry.prepared;
}

// A copy larger than the whole budget is refused before anything is dropped for it. Otherwise each
// pass scans all entries for the prepared one with the oldest lastUsed. When it returns false,
// copies dropped in earlier passes stay dropped.
bool CopyCache::MakeRoom(std::int64_t pixels, const Entry& keep) {
    if (pixels > MAX_PIXELS) {
        return false;
    }
    while (pixels_ + pixels > MAX_PIXELS) {
        auto oldest = entries_.end();
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            const Entry& entry = it->second;
            if (entry.prepared && &entry != &keep && entry.lastUsed < frameCount_ &&
                (oldest == entries_.end() || entry.lastUsed < oldest->second.lastUsed)) {
                oldest = it;
            }
        }
        // Everything still prepared was used in this frame, so the new copy has to wait.
        if (oldest == entries_.end()) {
            return false;
        }
        pixels_ -= std::int64_t(oldest->second.prepared.Kept());
        entries_.erase(oldest);
    }
    return true;
}

template <typename Draw>
PreparedCopy CopyCache::Render(int width, int height, bool blended, bool covers, const Draw& draw) {
    // Made once and kept, rather than a texture made and cleared for each copy.
    const bool fits = width <= scratchWidth_ && height <= scratchHeight_;
    // The scratch grows to the larger of each side and never shrinks here: 100x300 followed by
    // 200x50 makes it 200x300. The limit applies to that combined size, so with a 300x800 scratch
    // a 2000x100 copy would need 2000x800, over the 1048576 allowed. The scratch then stays as it
    // is and the copy gets a texture of its own.
    const int scratchWidth = std::max(width, scratchWidth_);
    const int scratchHeight = std::max(height, scratchHeight_);
    if (!fits && std::int64_t(scratchWidth) * scratchHeight <= SCRATCH_PIXELS) {
        scratch_.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                         SDL_TEXTUREACCESS_TARGET, scratchWidth, scratchHeight));
        // Zero sizes after a failed creation make the test below choose a separate texture, and
        // let the next call try again.
        scratchWidth_ = scratch_ ? scratchWidth : 0;
        scratchHeight_ = scratch_ ? scratchHeight : 0;
    }
    const bool scratch = width <= scratchWidth_ && height <= scratchHeight_;
    // Clearing is skipped only in the scratch; a texture made for one copy is always cleared
    // first.
    const std::vector<std::uint32_t> pixels = Drawn(renderer_, scratch ? scratch_.get() : nullptr,
                                                    width, height, covers && scratch, draw);
    return pixels.empty() ? PreparedCopy()
                          : PreparedCopy(pixels.data(), width, width, height, blended);
}

std::vector<std::uint32_t> CopyCache::Pixels(SDL_Renderer* renderer, SDL_Texture* texture,
                                             const SDL_Rect& from, int width, int height,
                                             SDL_Color tint) {
    const SDL_Rect whole{0, 0, width, height};
    // Goes round the cache and its scratch, so each call makes a texture and reads it back. The
    // tint's alpha is included in the result.
    return Drawn(renderer, nullptr, width, height, false, [&] {
        return Direct(renderer, texture, from, whole, tint, SDL_FLIP_NONE, SDL_BLENDMODE_NONE);
    });
}

void CopyCache::EndFrame() {
    ++frameCount_;
    preparedThisFrame_ = false;
    for (auto it = entries_.begin(); it != entries_.end();) {
        const Entry& entry = it->second;
        // A copy last used in frame 100 and never reused is dropped once the count reaches 191, as
        // 100 < 191 - 90. One reused in a later frame lasts until 1001, and a key only remembered
        // until 131.
        const std::int64_t keep = !entry.prepared                 ? REMEMBER_FRAMES
                                  : entry.frames >= REUSED_FRAMES ? LONG_KEEP_FRAMES
                                                                  : KEEP_FRAMES;
        if (entry.lastUsed < frameCount_ - keep) {
            pixels_ -= std::int64_t(entry.prepared.Kept());
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

// The keys hold bare texture pointers, and a new texture could be given the address of a freed one
// and match its old copy. The frame count and the statistics run on.
void CopyCache::Clear() {
    entries_.clear();
    pixels_ = 0;
    scratch_.reset();
    // Zeroed along with the scratch: with the old sizes, Render would take it as still fitting and
    // not make another.
    scratchWidth_ = scratchHeight_ = 0;
}

std::size_t CopyCache::Prepared() const {
    std::size_t count = 0;
    // Entries that are only remembered, with nothing prepared yet, are left out of the count.
    for (const auto& entry : entries_) {
        count += entry.second.prepared ? 1 : 0;
    }
    return count;
}

} // namespace platform
