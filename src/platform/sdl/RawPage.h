#pragma once

#include "platform/sdl/SdlSurface.h"

#include <filesystem>
#include <string>

namespace platform {

// An atlas page handed to the game as its bare pixels: ARGB8888 rows from the top, nothing
// else, so the file is exactly width x height x 4 bytes. The browser's page writes these from
// pictures its own decoder read, which ships the art far smaller than a cache or a PNG.
class RawPage {
public:
    // The raw file of the page `png`, beside it: atlas.png -> atlas.argb.
    static std::filesystem::path FileFor(const std::filesystem::path& png);

    // The page of `width` x `height` pixels in `file`, or null with `error` saying why (missing,
    // unreadable, or of another size than the atlas says).
    static SdlSurface Read(const std::filesystem::path& file, int width, int height,
                           std::string& error);
};

} // namespace platform
