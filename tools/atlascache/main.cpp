// Makes the page caches of each atlas page PNG given, beside it: the page at its own size
// ("atlas.png" gives "atlas.pixels") and at half of it ("atlas.half.pixels", for windows that
// draw the art at half size or less), so the game reads its pictures decoded instead of
// decoding PNGs at start.
//
//   tapquest_atlascache PAGE.png...
#include "platform/sdl/AtlasPageCache.h"
#include "platform/sdl/HalfPage.h"
#include "platform/sdl/PngPage.h"

#include <SDL.h>
#include <SDL_image.h>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <memory>

namespace {

// Writes `bytes` to `cache` whole under another name first, so a build cut short leaves no
// half-written cache.
void WriteWhole(const std::filesystem::path& cache, const std::string& bytes) {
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

void MakeCaches(const std::filesystem::path& png) {
    using platform::AtlasPageCache;
    using platform::HalfPage;
    std::string error;
    const platform::SdlSurface page = platform::PngPage::Decode(png, error);
    if (!page) {
        throw std::runtime_error("cannot read " + png.string() + ": " + error);
    }
    const AtlasPageCache::Stamp stamp = AtlasPageCache::Stamp::Of(png);
    WriteWhole(AtlasPageCache::FileFor(png),
               AtlasPageCache::Encode(static_cast<const std::uint32_t*>(page->pixels), page->w,
                                      page->h, page->pitch, stamp));
    const int width = HalfPage::Side(page->w), height = HalfPage::Side(page->h);
    const auto half = std::make_unique<std::uint32_t[]>(std::size_t(width) * std::size_t(height));
    HalfPage::Shrink(static_cast<const std::uint8_t*>(page->pixels), page->w, page->h, page->pitch,
                     reinterpret_cast<std::uint8_t*>(half.get()), width * 4);
    WriteWhole(AtlasPageCache::FileFor(png, AtlasPageCache::Level::Half),
               AtlasPageCache::Encode(half.get(), width, height, width * 4, stamp));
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
            MakeCaches(argv[i]);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "tapquest_atlascache: %s\n", e.what());
            status = 1;
        }
    }
    IMG_Quit();
    return status;
}
