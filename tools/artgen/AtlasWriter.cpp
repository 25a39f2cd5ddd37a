/*
 * Checks the names, packs each sheet separately, copies the pictures onto Cairo surfaces, and
 * writes the PNG pages followed by the JSON. The index of a picture in `art` ties the steps
 * together: its place, its sprite entry and its order in the JSON all follow it. Checks and
 * packing come before the first file is touched, so a failure there leaves the folder as it was.
 * The page numbers in the sprite entries are positions in the page list.
 */
#include "AtlasWriter.h"

#include "AtlasPacker.h"
#include "BackgroundArt.h"

#include <cstring>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>

namespace artgen {

namespace {

// Repeats the outermost pixels of the picture at (x, y, w, h) `count` pixels outward.
void Extrude(const Surface& page, int x, int y, int w, int h, int count) {
    // Works on the raw 32-bit pixels, with the stride counted in bytes. The caller must flush the
    // surface beforehand and mark it dirty afterwards, and must leave at least `count` pixels free
    // on every side.
    unsigned char* data = page.Data();
    const int stride = page.Stride();
    auto pixel = [&](int px, int py) {
        return reinterpret_cast<std::uint32_t*>(data + py * stride) + px;
    };
    for (int row = y; row < y + h; ++row) {
        for (int i = 1; i <= count; ++i) {
            *pixel(x - i, row) = *pixel(x, row);
            *pixel(x + w - 1 + i, row) = *pixel(x + w - 1, row);
        }
    }
    // The rows go after the columns because they copy the widened edge, which fills the corners
    // too. A 10-pixel picture with count 2 copies 14 pixels, or 56 bytes, per row.
    for (int i = 1; i <= count; ++i) {
        std::memcpy(pixel(x - count, y - i), pixel(x - count, y), (w + 2 * count) * 4);
        std::memcpy(pixel(x - count, y + h - 1 + i), pixel(x - count, y + h - 1),
                    (w + 2 * count) * 4);
    }
}

// Whether every pixel of the picture is fully opaque, so that it may be copied unblended.
bool Opaque(const Surface& image) {
    image.Flush();
    for (int y = 0; y < image.Height(); ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(image.Data() + y * image.Stride());
        for (int x = 0; x < image.Width(); ++x) {
            // The shift binds tighter than the comparison, so this tests the top byte, where
            // Cairo's 32-bit ARGB format keeps alpha.
            if (row[x] >> 24 != 0xFFu) {
                return false;
            }
        }
    }
    return true;
}

} // namespace

int AtlasWriter::FullSizeHeight(Sheet sheet) {
    // The backgrounds fill a window of their height; the rest is drawn for the interface's
    // reference height.
    return sheet == Sheet::Large ? BackgroundArt::HEIGHT : INTERFACE_HEIGHT;
}

std::string AtlasWriter::PageFile(int page) {
    // The first page carries no number: page 0 is atlas.png and page 1 is atlas1.png.
    return page == 0 ? "atlas.png" : "atlas" + std::to_string(page) + ".png";
}

void AtlasWriter::Write(const std::vector<Artwork>& art, const Arrays& arrays,
                        const std::filesystem::path& folder) {
    std::set<std::string> names;
    for (const Artwork& picture : art) {
        if (!names.insert(picture.name).second) {
            throw std::runtime_error("two pictures are named " + picture.name);
        }
    }
    // This also catches a painter that returns a name other than the one its list was given.
    for (const auto& [arrayName, members] : arrays) {
        for (const std::string& member : members) {
            if (!names.contains(member)) {
                throw std::runtime_error("the list " + arrayName + " names " + member +
                                         ", which was not drawn");
            }
        }
    }
    // Each sheet is packed on pages of its own, world pages first.
    std::vector<AtlasPacker::Place> places(art.size());
    std::vector<Surface> pages;
    std::vector<int> fullSizeHeights;
    // The order of the sheets decides the page numbers: if the world sheet fills pages 0 and 1,
    // the interface sheet starts at page 2.
    for (const Sheet sheet : {Sheet::World, Sheet::Interface, Sheet::Large}) {
        std::vector<std::size_t> members;
        std::vector<AtlasPacker::Size> sizes;
        for (std::size_t i = 0; i < art.size(); ++i) {
            if (art[i].sheet == sheet) {
                members.push_back(i);
                // Rounds up to the next even number, 101 to 102, while 100 stays 100. A picture
                // 101 wide thus takes a cell of 102 + 8 = 110 pixels.
                const auto even = [](int pixels) { return (pixels + 1) / 2 * 2; };
                sizes.push_back({even(art[i].image.Width()) + 2 * PADDING,
                                 even(art[i].image.Height()) + 2 * PADDING});
            }
        }
        // The padding counts towards the page limit, so a side longer than 4096 - 8 = 4088 pixels
        // makes Pack throw.
        const AtlasPacker::Result packed = AtlasPacker(PAGE_SIZE, PAGE_SIZE).Pack(sizes);
        const int firstPage = static_cast<int>(pages.size());
        for (std::size_t m = 0; m < members.size(); ++m) {
            // The packer numbers rectangles and pages within one sheet; members leads back to the
            // index in `art`, and firstPage shifts the page past those of earlier sheets.
            places[members[m]] = packed.places[m];
            places[members[m]].page += firstPage;
        }
        for (const AtlasPacker::Size& size : packed.pages) {
            pages.emplace_back(size.w, size.h);
            fullSizeHeights.push_back(FullSizeHeight(sheet));
        }
    }
    nlohmann::ordered_json sprites = nlohmann::ordered_json::array();
    for (std::size_t i = 0; i < art.size(); ++i) {
        const Artwork& picture = art[i];
        const AtlasPacker::Place place = places[i];
        const int x = place.x + PADDING;
        const int y = place.y + PADDING;
        const Surface& page = pages[place.page];
        picture.image.Flush();
        // SOURCE replaces the page's pixels instead of blending with them, so translucent pixels
        // keep their own values.
        cairo_set_operator(page.Cr(), CAIRO_OPERATOR_SOURCE);
        cairo_set_source_surface(page.Cr(), picture.image.Get(), x, y);
        cairo_rectangle(page.Cr(), x, y, picture.image.Width(), picture.image.Height());
        cairo_fill(page.Cr());
        // Cairo must finish its pending drawing before Extrude touches the memory, and must be
        // told afterwards that the pixels changed.
        page.Flush();
        Extrude(page, x, y, picture.image.Width(), picture.image.Height(), EXTRUDE);
        page.MarkDirty();

        // The rectangle covers the picture alone, without padding or the rounding to even sizes.
        // The ordered JSON type keeps the keys as written here, which keeps the text comparable
        // between runs.
        nlohmann::ordered_json sprite = {
            {"name", picture.name},
            {"page", place.page},
            {"rect",
             {{"x", x}, {"y", y}, {"w", picture.image.Width()}, {"h", picture.image.Height()}}},
            {"pivot", {{"x", picture.pivot.x}, {"y", picture.pivot.y}}},
            {"pixelsPerUnit", picture.pixelsPerUnit}};
        // The key is written just for opaque pictures, so its absence means that some pixel is
        // translucent; a missing border likewise means that the picture has none.
        if (Opaque(picture.image)) {
            sprite["opaque"] = true;
        }
        if (picture.border) {
            sprite["border"] = {{"left", picture.border->left},
                                {"top", picture.border->top},
                                {"right", picture.border->right},
                                {"bottom", picture.border->bottom}};
        }
        sprites.push_back(std::move(sprite));
    }

    nlohmann::ordered_json pageList = nlohmann::ordered_json::array();
    std::filesystem::create_directories(folder);
    for (std::size_t p = 0; p < pages.size(); ++p) {
        const std::string file = PageFile(static_cast<int>(p));
        // Cairo reports a failed write through its status and not by throwing, so the status is
        // turned into an exception here.
        const cairo_status_t status =
            cairo_surface_write_to_png(pages[p].Get(), (folder / file).string().c_str());
        if (status != CAIRO_STATUS_SUCCESS) {
            throw std::runtime_error("cannot write " + (folder / file).string() + ": " +
                                     cairo_status_to_string(status));
        }
        pageList.push_back({{"file", file},
                            {"width", pages[p].Width()},
                            {"height", pages[p].Height()},
                            {"fullSizeHeight", fullSizeHeights[p]}});
    }

    // One sprite and one list a line: small enough to embed, readable in a diff.
    std::string text = "{\n\"comment\": " +
                       nlohmann::ordered_json(
                           "Generated by tools/artgen. Rectangles are in pixels from the page's "
                           "top left; pivots are fractions of the size from the bottom left; "
                           "borders are the nine-slice edges in pixels; opaque pictures have no "
                           "pixel that shows what lies below; a page's pictures are at most their "
                           "own size on a window of its fullSizeHeight.")
                           .dump() +
                       ",\n\"pages\": " + pageList.dump() + ",\n\"sprites\": [\n";
    // JSON allows no comma after the last entry, hence the test for a following one.
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        text += sprites[i].dump() + (i + 1 < sprites.size() ? ",\n" : "\n");
    }
    text += "],\n\"arrays\": {\n";
    for (std::size_t i = 0; i < arrays.size(); ++i) {
        const auto& [arrayName, members] = arrays[i];
        text += nlohmann::ordered_json(arrayName).dump() + ": " +
                nlohmann::ordered_json(members).dump() + (i + 1 < arrays.size() ? ",\n" : "\n");
    }
    text += "}\n}\n";
    // Unchanged metadata is left untouched, so that redrawn pictures alone do not make the
    // build recompile and relink the game that embeds it.
    const std::filesystem::path json = folder / "atlas.json";
    // Opened in binary mode so that the comparison is byte for byte, with no newline translation.
    // A missing file leaves the stream failed, which makes the test below false and lets the file
    // be written.
    std::ifstream previous(json, std::ios::binary);
    const std::string old((std::istreambuf_iterator<char>(previous)),
                          std::istreambuf_iterator<char>());
    if (previous && old == text) {
        return;
    }
    // Closed before the same path is opened again for writing.
    previous.close();
    std::ofstream out(json, std::ios::binary);
    out << text;
    if (!out) {
        throw std::runtime_error("cannot write " + json.string());
    }
}

} // namespace artgen
