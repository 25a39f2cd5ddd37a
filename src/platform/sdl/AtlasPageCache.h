#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace platform {

// An atlas page kept decoded: its ARGB8888 pixels in tiles, strips of rows cut into columns,
// each tile compressed with LZ4 on its own, so strips decode in parallel straight into a
// texture, and a sprite's pixels can be had from the few tiles under it alone. Made at build
// time from the page's PNG, which takes several times longer to decode. The file names the
// PNG's size and modification time, so a cache older than its picture is known as stale, and
// every tile carries its length and a checksum, so a damaged file is refused instead of drawn.
//
// Layout (little-endian): "TQPX", version, width, height, rows per strip, strip count, columns
// per tile (u32 each), the PNG's size and modification time (u64, i64), then per tile, strip by
// strip and left to right, its compressed size (u32) and checksum (u64: FNV-1a 64 over its
// 64-bit words, the last one padded with zeros), then the tiles in that order.
class AtlasPageCache {
public:
    static constexpr std::uint32_t VERSION = 2;
    static constexpr int STRIP_ROWS = 32;
    static constexpr int TILE_COLUMNS = 256;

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
    ~AtlasPageCache();
    AtlasPageCache(const AtlasPageCache&) = delete;
    AtlasPageCache& operator=(const AtlasPageCache&) = delete;

    int Strips() const { return (height_ + STRIP_ROWS - 1) / STRIP_ROWS; }
    // The first row of a strip and how many rows it holds.
    int FirstRow(int strip) const { return strip * STRIP_ROWS; }
    int Rows(int strip) const;
    // The strip holding `row`.
    static int StripOf(int row) { return row / STRIP_ROWS; }
    // Tiles across a strip, and the tile column holding pixel column `x`.
    int Columns() const { return columns_; }
    static int ColumnOf(int x) { return x / TILE_COLUMNS; }

    // Decodes one strip into `rows`, the page's row FirstRow(strip) with the following rows
    // `pitch` bytes apart. Reads the file, so any thread may call this and the rest. Throws
    // std::runtime_error when the strip is damaged; `rows` may then hold part of it.
    void DecodeStrip(int strip, void* rows, int pitch) const;
    // Decodes the tile at `column` of `strip` into its place on `page`, the page's top left
    // pixel with rows `pitch` bytes apart; throws as DecodeStrip does.
    void DecodeTile(int strip, int column, void* page, int pitch) const;
    // Checks the strip's tiles against their checksums without decoding them; throws as
    // DecodeStrip does.
    void Verify(int strip) const;

private:
    struct Tile {
        std::uint64_t offset = 0;
        std::uint32_t size = 0;
        std::uint64_t checksum = 0;
    };
    // The compressed tiles `first` to `last` of a strip, read at once (they follow each other
    // in the file) and checked.
    std::vector<char> ReadTiles(int strip, int first, int last) const;
    // Unpacks one checked tile to `origin`, where its top left pixel goes.
    void Unpack(const char* packed, int strip, int column, char* origin, int pitch) const;
    // Reads the header and the tile table, checked as the constructor says.
    void ReadTable(const Stamp* expected);
    void Close();
    std::string Fault(const std::string& what) const;

    std::filesystem::path file_;
    int fd_ = -1;
    int width_;
    int height_;
    int columns_ = 0;
    std::vector<Tile> tiles_;
};

} // namespace platform
