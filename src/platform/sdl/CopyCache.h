#pragma once

#include "platform/sdl/SdlTexture.h"

#include <SDL.h>
#include <compare>
#include <cstdint>
#include <map>

namespace platform {

// Copies that the software renderer would scale, tint, fade or mirror on every frame, kept
// ready at the size, colour and orientation they are drawn at, so that they take its
// one-to-one copy. A copy is prepared when it is asked for again within REMEMBER_FRAMES of
// the last time (a picture held still, or one that pulses through the same sizes as the
// enemy does under the taps), so that a picture that grows or fades once is drawn as before
// and makes no texture per frame; one not asked for a while is dropped. One copy is prepared
// a frame at most, so that a window opening on many pictures does not make its first frame
// long.
class CopyCache {
public:
    // A copy asked for once is remembered for this many frames, one prepared is let go after
    // this many frames unused.
    static constexpr int REMEMBER_FRAMES = 30;
    static constexpr int KEEP_FRAMES = 90;
    // No more prepared pixels than this are held (some sixteen 540x960 windows).
    static constexpr std::int64_t MAX_PIXELS = 8'500'000;

    explicit CopyCache(SDL_Renderer* renderer);

    // Copies `from` of `texture` onto `to`, modulated by `tint`, mirrored by `flip` and
    // blended by `blend`, as SDL_RenderCopyEx would: from the prepared copy when there is
    // one. Returns false when SDL refused.
    bool Copy(SDL_Texture* texture, const SDL_Rect& from, const SDL_Rect& to, SDL_Color tint,
              SDL_RendererFlip flip, SDL_BlendMode blend);
    // The same copy straight from the source, which is left unmodulated and blended.
    static bool Direct(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect& from,
                       const SDL_Rect& to, SDL_Color tint, SDL_RendererFlip flip,
                       SDL_BlendMode blend);
    // Ends a frame: drops the copies not asked for lately.
    void EndFrame();
    // Drops every copy: the textures they were made from are gone or changed.
    void Clear();

    std::size_t Prepared() const;

private:
    struct Key {
        SDL_Texture* texture;
        int x, y, w, h;
        int width, height;
        std::uint32_t tint;
        int flip;
        auto operator<=>(const Key&) const = default;
    };
    struct Entry {
        SdlTexture prepared;
        std::int64_t lastUsed = 0;
    };

    // The copy drawn once into a texture of its own; null when SDL cannot.
    SdlTexture Prepare(SDL_Texture* texture, const SDL_Rect& from, int width, int height,
                       SDL_Color tint, SDL_RendererFlip flip);

    SDL_Renderer* renderer_;
    std::map<Key, Entry> entries_;
    std::int64_t frame_ = 0;
    std::int64_t pixels_ = 0;
    bool preparedThisFrame_ = false;
};

} // namespace platform
