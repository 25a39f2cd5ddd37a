#pragma once

#include "platform/sdl/SdlSurface.h"

#include <filesystem>
#include <string>

namespace platform {

// An atlas page read from its PNG file, the slow way to its pixels: the build makes a page
// cache of it, and the game falls back to it when the cache cannot be used.
class PngPage {
public:
    // The page in ARGB8888, the renderers' native order, or null with `error` saying why.
    static SdlSurface Decode(const std::filesystem::path& file, std::string& error);
};

} // namespace platform
