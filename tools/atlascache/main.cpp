// Makes the page cache of each atlas page PNG given, beside it ("atlas.png" gives
// "atlas.pixels"), so the game reads its pictures decoded instead of decoding PNGs at start.
//
//   tapquest_atlascache PAGE.png...
#include "platform/sdl/AtlasPageCache.h"
#include "platform/sdl/PngPage.h"

#include <SDL.h>
#include <SDL_image.h>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>

namespace {

void MakeCache(const std::filesystem::path& png) {
    std::string error;
    const platform::SdlSurface page = platform::PngPage::Decode(png, error);
    if (!page) {
        throw std::runtime_error("cannot read " + png.string() + ": " + error);
    }
    const std::string bytes = platform::AtlasPageCache::Encode(
        static_cast<const std::uint32_t*>(page->pixels), page->w, page->h, page->pitch,
        platform::AtlasPageCache::Stamp::Of(png));
    // Written whole under another name first, so a build cut short leaves no half cache.
    const std::filesystem::path cache = platform::AtlasPageCache::FileFor(png);
    const std::filesystem::path partial = cache.string() + ".partial";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), std::streamsize(bytes.size()));
        if (!out.flush()) {
            throw std::runtime_error("cannot write " + partial.string());
        }
    }
    std::filesystem::rename(partial, cache);
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: tapquest_atlascache PAGE.png...\n");
        return 2;
    }
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
        std::fprintf(stderr, "tapquest_atlascache: cannot start PNG loading: %s\n", IMG_GetError());
        return 1;
    }
    int status = 0;
    for (int i = 1; i < argc; ++i) {
        try {
            MakeCache(argv[i]);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "tapquest_atlascache: %s\n", e.what());
            status = 1;
        }
    }
    IMG_Quit();
    return status;
}
