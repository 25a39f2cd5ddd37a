#pragma once

#include "Artwork.h"

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace artgen {

// Packs finished pictures onto atlas pages and writes the pages as PNG files next to the
// metadata JSON that names every picture, its rectangle, pivot and scale, and the named
// picture lists the game indexes.
class AtlasWriter {
public:
    using Arrays = std::vector<std::pair<std::string, std::vector<std::string>>>;

    static constexpr int PAGE_SIZE = 4096;
    // Empty pixels around each picture; its edge pixels are repeated into the inner part so
    // that filtering at the border never samples a neighbour. Even, and each picture's cell is
    // rounded up to even sizes, so every picture starts on an even pixel and keeps whole
    // pixels on the page at half size.
    static constexpr int PADDING = 4;
    static constexpr int EXTRUDE = 2;

    // Writes the pages (atlas.png, atlas1.png, ...: the world sheet's pages first, then the
    // interface sheet's) and atlas.json into `folder`. Throws, before writing anything, when a
    // name is used twice or an array names a picture that does not exist.
    static void Write(const std::vector<Artwork>& art, const Arrays& arrays,
                      const std::filesystem::path& folder);

private:
    // The interface's pictures are at their own size or smaller on its 1080x1920 reference.
    static constexpr int INTERFACE_HEIGHT = 1920;

    // The window height at which the pictures of `sheet` are drawn at their own size or
    // smaller, written with each page so the game may draw smaller windows from a half page.
    static int FullSizeHeight(Sheet sheet);
    static std::string PageFile(int page);
};

} // namespace artgen
