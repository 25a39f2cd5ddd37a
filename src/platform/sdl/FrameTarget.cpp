/*
 * Gives direct access to the memory a software renderer draws in. The constructor settles once
 * whether that is possible at all; Flushed checks again on each call what may have changed since,
 * and only then hands out the pixels.
 */
#include "platform/sdl/FrameTarget.h"

namespace platform {

namespace {

// Alpha is not looked at, so formats with and without an alpha channel both pass.
bool Suits(const SDL_PixelFormat& format) {
    return format.BytesPerPixel == 4 && format.Rmask == 0xFF0000u && format.Gmask == 0xFF00u &&
           format.Bmask == 0xFFu;
}

} // namespace

FrameTarget::FrameTarget(SDL_Renderer* renderer, SDL_Surface* surface)
    : renderer_(renderer), surface_(surface), reachable_(false), format_(SDL_PIXELFORMAT_UNKNOWN) {
    if (!Software(renderer_)) {
        return;
    }
    const SDL_Surface* const target = Surface();
    reachable_ = target != nullptr && Suits(*target->format);
    format_ = reachable_ ? target->format->format : Uint32(SDL_PIXELFORMAT_UNKNOWN);
}

bool FrameTarget::Software(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

SDL_Surface* FrameTarget::Surface() const {
    if (surface_) {
        return surface_;
    }
    // The software renderer draws on the window's surface: this is the same one (made anew
    // after the window was resized, as the renderer itself would).
    SDL_Window* const window = SDL_RenderGetWindow(renderer_);
    return window ? SDL_GetWindowSurface(window) : nullptr;
}

std::optional<FrameTarget::Pixels> FrameTarget::Flushed() const {
    if (!reachable_ || SDL_GetRenderTarget(renderer_) != nullptr) {
        return std::nullopt;
    }
    float scaleX = 1.0f, scaleY = 1.0f;
    SDL_RenderGetScale(renderer_, &scaleX, &scaleY);
    SDL_Rect viewport{};
    SDL_RenderGetViewport(renderer_, &viewport);
    SDL_Surface* const surface = Surface();
    // The flush comes last in the chain, so it runs only when all other conditions hold. Without
    // it, draws still queued in the renderer would land later, on top of pixels written directly.
    if (scaleX != 1.0f || scaleY != 1.0f || !surface || !Suits(*surface->format) ||
        viewport.x != 0 || viewport.y != 0 || viewport.w != surface->w ||
        viewport.h != surface->h || SDL_MUSTLOCK(surface) || SDL_RenderFlush(renderer_) != 0) {
        return std::nullopt;
    }
    // SDL's pitch is in bytes; with four bytes a pixel, dividing by 4 gives the step in pixels.
    return Pixels{static_cast<std::uint32_t*>(surface->pixels), surface->pitch / 4, surface->w,
                  surface->h};
}

} // namespace platform
