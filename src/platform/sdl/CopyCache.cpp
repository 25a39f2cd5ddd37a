#include "platform/sdl/CopyCache.h"

namespace platform {

namespace {

std::uint32_t Packed(SDL_Color c) {
    return std::uint32_t(c.r) << 24 | std::uint32_t(c.g) << 16 | std::uint32_t(c.b) << 8 | c.a;
}

} // namespace

bool CopyCache::Direct(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect& from,
                       const SDL_Rect& to, SDL_Color tint, SDL_RendererFlip flip,
                       SDL_BlendMode blend) {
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

CopyCache::CopyCache(SDL_Renderer* renderer) : renderer_(renderer) {}

bool CopyCache::Copy(SDL_Texture* texture, const SDL_Rect& from, const SDL_Rect& to, SDL_Color tint,
                     SDL_RendererFlip flip, SDL_BlendMode blend) {
    const bool plain =
        from.w == to.w && from.h == to.h && Packed(tint) == 0xFFFFFFFFu && flip == SDL_FLIP_NONE;
    if (plain || to.w <= 0 || to.h <= 0) {
        return Direct(renderer_, texture, from, to, tint, flip, blend);
    }
    const Key key{texture, from.x, from.y, from.w, from.h, to.w, to.h, Packed(tint), int(flip)};
    const auto [it, added] = entries_.try_emplace(key);
    Entry& entry = it->second;
    const std::int64_t pixels = std::int64_t(to.w) * to.h;
    if (!entry.prepared && !added && !preparedThisFrame_ && pixels_ + pixels <= MAX_PIXELS) {
        entry.prepared = Prepare(texture, from, to.w, to.h, tint, flip);
        preparedThisFrame_ = true;
        if (entry.prepared) {
            pixels_ += pixels;
        }
    }
    entry.lastUsed = frame_;
    if (!entry.prepared) {
        return Direct(renderer_, texture, from, to, tint, flip, blend);
    }
    SDL_SetTextureBlendMode(entry.prepared.get(), blend);
    const SDL_Rect whole{0, 0, to.w, to.h};
    return SDL_RenderCopy(renderer_, entry.prepared.get(), &whole, &to) == 0;
}

SdlTexture CopyCache::Prepare(SDL_Texture* texture, const SDL_Rect& from, int width, int height,
                              SDL_Color tint, SDL_RendererFlip flip) {
    SdlTexture prepared(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                          SDL_TEXTUREACCESS_TARGET, width, height));
    if (!prepared) {
        return {};
    }
    SDL_Texture* const previous = SDL_GetRenderTarget(renderer_);
    if (SDL_SetRenderTarget(renderer_, prepared.get()) != 0) {
        return {};
    }
    // Unblended, the copy is the source's scaled and modulated pixels, alpha and all, as the
    // renderer would blend them onto the window.
    const SDL_Rect whole{0, 0, width, height};
    const bool copied = Direct(renderer_, texture, from, whole, tint, flip, SDL_BLENDMODE_NONE);
    SDL_SetRenderTarget(renderer_, previous);
    return copied ? std::move(prepared) : SdlTexture();
}

void CopyCache::EndFrame() {
    ++frame_;
    preparedThisFrame_ = false;
    for (auto it = entries_.begin(); it != entries_.end();) {
        const Entry& entry = it->second;
        const std::int64_t keep = entry.prepared ? KEEP_FRAMES : REMEMBER_FRAMES;
        if (entry.lastUsed < frame_ - keep) {
            if (entry.prepared) {
                int w = 0, h = 0;
                SDL_QueryTexture(entry.prepared.get(), nullptr, nullptr, &w, &h);
                pixels_ -= std::int64_t(w) * h;
            }
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

void CopyCache::Clear() {
    entries_.clear();
    pixels_ = 0;
}

std::size_t CopyCache::Prepared() const {
    std::size_t count = 0;
    for (const auto& entry : entries_) {
        count += entry.second.prepared ? 1 : 0;
    }
    return count;
}

} // namespace platform
