#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace platform {

// An atlas page kept decoded: its ARGB8888 pixels in strips of rows, each strip compressed with
// LZ4 on its own, so strips decode in parallel straight into a texture, and a sprite's pixels
// can be had from the few strips under it. Made at build time from the page's PNG, which takes
// several times longer to decode. The file names the PNG's size and modification time, so a
// cache older than its picture is known as stale, and every strip carries its length and a
// checksum, so a damaged file is refused instead of drawn.
//
// Layout (little-endian): "TQPX", version, width, height, rows per strip, strip count (u32
// each), the PNG's size and modification time (u64, i64), then per strip its compressed size
// (u32) and FNV-1a 64 checksum (u64), then the strips.
class AtlasPageCache {
public:
    static constexpr std::uint32_t VERSION = 1;
    static constexpr int STRIP_ROWS = 32;

    // What the cache was made from; a cache whose stamp differs from its PNG's is stale.
    struct Stamp {
        std::uint64_t size = 0;
        std::int64_t modified = 0;
        bool operator==(const Stamp&) const = default;
        // The stamp of `png` as it is now; throws std::filesystem::filesystem_error.
        static Stamp Of(const std::filesystem::path& png);
    };

    // A page kept at its own size, or at half of it (see HalfPage) for small windows.
    enum class Level { Full, Half };

    // The cache file of the page `png` at `level`, beside it: atlas.pixels, atlas.half.pixels.
    static std::filesystem::path FileFor(const std::filesystem::path& png,
                                         Level level = Level::Full);

    // The cache file's bytes for `height` rows of `width` pixels (0xAARRGGBB, rows from the
    // top, `pitch` bytes apart).
    static std::string Encode(const std::uint32_t* argb, int width, int height, int pitch,
                              const Stamp& source);

    // Reads the header and strip table of `file` and checks them against the page the atlas
    // describes and, when its PNG is there, against the PNG's stamp. Throws
    // std::runtime_error saying what is wrong (missing, damaged, another size, stale).
    AtlasPageCache(std::filesystem::path file, int width, int height,
                   const Stamp* expected = nullptr);

    int Strips() const { return int(strips_.size()); }
    // The first row of a strip and how many rows it holds.
    int FirstRow(int strip) const { return strip * STRIP_ROWS; }
    int Rows(int strip) const;
    // The strip holding `row`.
    static int StripOf(int row) { return row / STRIP_ROWS; }

    // Decodes one strip into `rows`, the page's row FirstRow(strip) with the following rows
    // `pitch` bytes apart. Reads the file, so any thread may call it. Throws
    // std::runtime_error when the strip is damaged; `rows` may then hold part of it.
    void DecodeStrip(int strip, void* rows, int pitch) const;

private:
    struct Strip {
        std::uint64_t offset = 0;
        std::uint32_t size = 0;
        std::uint64_t checksum = 0;
    };
    std::string Fault(const std::string& what) const;

    std::filesystem::path file_;
    int width_;
    int height_;
    std::vector<Strip> strips_;
};

} // namespace platform
