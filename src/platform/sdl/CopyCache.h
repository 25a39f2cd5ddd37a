#pragma once

#include "platform/Vector2.h"
#include "platform/sdl/FrameTarget.h"
#include "platform/sdl/PreparedCopy.h"
#include "platform/sdl/SdlTexture.h"

#include <SDL.h>
#include <array>
#include <compare>
#include <cstdint>
#include <map>
#include <vector>

namespace platform {

// Copies that the software renderer would scale, tint, fade or mirror on every frame, kept
// ready at the size, colour and orientation they are drawn at, so that they take its
// one-to-one copy. A copy is prepared when it is asked for again, in a later frame, within
// REMEMBER_FRAMES of the last time (a picture held still, or one that pulses through the same sizes
// as the enemy does under the taps), so that a picture that grows or fades once is drawn as before
// and makes no texture per frame; one not asked for a while is dropped. One copy is prepared
// a frame at most, so that a window opening on many pictures does not make its first frame
// long. Turned quads (a coin lying at an angle) are prepared the same way, as the upright
// rectangle around them, clear outside the quad. A blended copy's alpha is not part of what is
// prepared: it is weighted as the copy is drawn. The copies are kept in memory and drawn
// straight into the frame's pixels (see PreparedCopy), so only a renderer whose frame can be
// reached (see FrameTarget) prepares any.
class CopyCache {
public:
    // A copy asked for once is remembered for this many frames, one prepared is let go after
    // this many frames unused, or after LONG_KEEP_FRAMES once it has been drawn in
    // REUSED_FRAMES frames after the one it was prepared in: the sizes the enemy pulses
    // through under the taps, kept for the next enemy of the same picture, which comes a few
    // seconds later.
    static constexpr int REMEMBER_FRAMES = 30;
    static constexpr int KEEP_FRAMES = 90;
    static constexpr int REUSED_FRAMES = 1;
    static constexpr int LONG_KEEP_FRAMES = 900;
    // No more prepared pixels than this are held (some sixteen 540x960 windows): past it, the
    // copies drawn longest ago make room for a new one.
    static constexpr std::int64_t MAX_PIXELS = 8'500'000;

    // `frame` is what `renderer` draws on; it outlives the cache.
    CopyCache(SDL_Renderer* renderer, const FrameTarget& frame);

    // Copies `from` of `texture` onto `to`, modulated by `tint`, mirrored by `flip` and
    // blended by `blend`, as SDL_RenderCopyEx would, where it is `visible`: from the prepared
    // copy when there is one. Returns false when SDL refused.
    bool Copy(SDL_Texture* texture, const SDL_Rect& from, const SDL_Rect& to, SDL_Color tint,
              SDL_RendererFlip flip, SDL_BlendMode blend, const SDL_Rect& visible);
    // The same copy straight from the source, which is left unmodulated and blended.
    static bool Direct(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect& from,
                       const SDL_Rect& to, SDL_Color tint, SDL_RendererFlip flip,
                       SDL_BlendMode blend);
    // The `width` x `height` pixels (0xAARRGGBB) that a copy of `from` of `texture` at that size
    // tinted by `tint` shows, alpha and all; empty when SDL cannot.
    static std::vector<std::uint32_t> Pixels(SDL_Renderer* renderer, SDL_Texture* texture,
                                             const SDL_Rect& from, int width, int height,
                                             SDL_Color tint);
    // Draws `source` (fractions of its size) of `texture` blended onto the quad `corners` (its
    // bottom left, bottom right, top right and top left in window pixels), modulated by
    // `tint`, where it is `visible`: from the prepared copy when there is one.
    bool CopyQuad(SDL_Texture* texture, const SDL_FRect& source,
                  const std::array<Vector2, 4>& corners, SDL_Color tint, const SDL_Rect& visible);
    // The same quad straight from the source, as two triangles, which leaves the texture
    // blended.
    static bool DirectQuad(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_FRect& source,
                           const std::array<Vector2, 4>& corners, SDL_Color tint,
                           SDL_BlendMode blend);
    // Ends a frame: drops the copies not asked for lately.
    void EndFrame();
    // Drops every copy: the textures they were made from are gone or changed.
    void Clear();

    std::size_t Prepared() const;
    // How many copies so far were drawn from a copy prepared in the frame they were drawn in,
    // and how many SDL scaled or mirrored itself, not yet prepared.
    std::uint64_t FreshCopies() const { return freshCopies_; }
    std::uint64_t Resampled() const { return resampled_; }

private:
    // A quad's corners are kept in eighths of a pixel from the top left of its rectangle,
    // upright copies' all zero.
    static constexpr float QUAD_STEPS = 8.0f;

    struct Key {
        SDL_Texture* texture;
        int x, y, w, h;
        int width, height;
        std::uint32_t tint;
        int flip;
        SDL_BlendMode blend;
        int corners[8]{};
        auto operator<=>(const Key&) const = default;
    };
    struct Entry {
        PreparedCopy prepared;
        std::int64_t lastUsed = 0;
        std::int64_t preparedIn = 0;
        // The frames it was drawn in since it was prepared.
        int frames = 0;
    };

    // The prepared copy for `key`, made by `prepare` when it is asked for again soon; empty
    // when there is none yet.
    template <typename Prepare>
    const PreparedCopy& PreparedFor(const Key& key, const Prepare& prepare);
    // The copy of `width` x `height` that `draw` has drawn, with nothing below, to be blended
    // when `blended`; empty when SDL cannot. `covers`: the drawing covers every pixel of it.
    template <typename Draw>
    PreparedCopy Render(int width, int height, bool blended, bool covers, const Draw& draw);
    // Drops the copies drawn longest ago, but for `keep` and those drawn this frame, until
    // `pixels` more fit; false when they cannot.
    bool MakeRoom(std::int64_t pixels, const Entry& keep);
    // Draws `prepared` at `at` within `visible` into the frame, faded by `fade`; false when it
    // is empty or the frame cannot be reached now.
    bool DrawPrepared(const PreparedCopy& prepared, SDL_Point at, const SDL_Rect& visible,
                      std::uint8_t fade) const;

    SDL_Renderer* renderer_;
    const FrameTarget& frame_;
    Uint32 frameFormat_;
    std::map<Key, Entry> entries_;
    // The target copies are prepared in while they fit in SCRATCH_PIXELS, kept for the next.
    static constexpr std::int64_t SCRATCH_PIXELS = 1 << 20;
    SdlTexture scratch_;
    int scratchWidth_ = 0, scratchHeight_ = 0;
    std::int64_t frameCount_ = 0;
    std::int64_t pixels_ = 0;
    bool preparedThisFrame_ = false;
    std::uint64_t freshCopies_ = 0;
    std::uint64_t resampled_ = 0;
};

} // namespace platform
