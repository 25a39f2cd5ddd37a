#pragma once

#include <SDL.h>
#include <memory>

namespace platform {

// Frees an SDL surface, so surfaces can live in smart pointers.
struct SdlSurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

using SdlSurface = std::unique_ptr<SDL_Surface, SdlSurfaceDeleter>;

} // namespace platform
