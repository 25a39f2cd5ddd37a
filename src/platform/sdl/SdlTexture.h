#pragma once

#include <SDL.h>
#include <memory>

namespace platform {

// Destroys an SDL texture, so textures can live in smart pointers.
struct SdlTextureDeleter {
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
};

using SdlTexture = std::unique_ptr<SDL_Texture, SdlTextureDeleter>;

} // namespace platform
