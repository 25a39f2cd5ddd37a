#pragma once

#include "platform/sdl/SdlSurface.h"

#include <SDL.h>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace platform {

// An atlas page handed to the game as its bare pixels: ARGB8888 rows from the top, nothing
// else, so the file is exactly width x height x 4 bytes. The browser's page writes these from
// pictures its own decoder read, which ships the art far smaller than a cache or a PNG.
//
// While a picture is still decoding the page leaves an empty marker beside its raw file
// (atlas.argb.pending), so the game can start without it: the page is awaited, not missing,
// and is taken in once the marker is gone, the raw file then written whole (or, where the
// picture could not be decoded, not at all).
class RawPage {
public:
    // The raw file of the page `png`, beside it: atlas.png -> atlas.argb.
    static std::filesystem::path FileFor(const std::filesystem::path& png);
    // The marker of the page `png` whose raw file is still on its way: atlas.argb.pending.
    static std::filesystem::path PendingFor(const std::filesystem::path& png);
    static bool Pending(const std::filesystem::path& png);

    // Whether `file` holds a page of `width` x `height` pixels; false with `error` saying why.
    static bool CheckSize(const std::filesystem::path& file, int width, int height,
                          std::string& error);
    // The page of `width` x `height` pixels in `file`, or null with `error` saying why (missing,
    // unreadable, or of another size than the atlas says).
    static SdlSurface Read(const std::filesystem::path& file, int width, int height,
                           std::string& error);
    // The same, read straight into `rows` (`height` rows `pitch` bytes apart); false with
    // `error` saying why, `rows` then holding part of the page.
    static bool ReadInto(const std::filesystem::path& file, int width, int height, void* rows,
                         int pitch, std::string& error);
    // The pixels of `rect` alone, row by row from the top (empty with `error` saying why).
    static std::vector<std::uint32_t> ReadRect(const std::filesystem::path& file, int width,
                                               int height, const SDL_Rect& rect,
                                               std::string& error);
    // The rectangles `rects` of the page in `file` handed to `texture` (ARGB8888, `width` x
    // `height`, of SDL's WebGL renderer) from the memory the browser's page wrote it into, with
    // no copy into the game's own memory; false with `error` saying why (always, outside the
    // browser, where no page's memory holds it).
    static bool UploadRects(const std::filesystem::path& file, SDL_Texture* texture, int width,
                            int height, const std::vector<SDL_Rect>& rects, std::string& error);
};

} // namespace platform
