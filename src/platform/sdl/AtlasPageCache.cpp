/*
 * Turns a page's pixels into the bytes of a tiled, LZ4-packed cache and reads such a file back
 * strip by strip or tile by tile. Opening one checks the header, builds the tile table and keeps
 * the descriptor open. After that the table is only read, and every read names its own file
 * position, so several threads can decode through one object. Each decode goes through the same
 * two steps: the compressed tiles are read and checked against their sums, then unpacked to where
 * their pixels belong. Every refusal is thrown as an exception whose text names the file.
 */
#include "platform/sdl/AtlasPageCache.h"

#include <algorithm>
#include <cstring>
#include <fcntl.h>
#include <lz4.h>
#include <stdexcept>
#include <unistd.h>

namespace platform {

namespace {

constexpr char MAGIC[4] = {'T', 'Q', 'P', 'X'};
// Magic, six u32 fields, the stamp's two 64-bit fields.
constexpr std::size_t HEADER_BYTES = 4 + 6 * 4 + 16;
constexpr std::size_t TILE_ENTRY_BYTES = 4 + 8;

// Lowest byte first whatever the machine's own order: a u32 of 258 goes out as 2, 1, 0, 0. A
// negative time wraps into the unsigned 64 bits and comes back the same through Get.
template <class T> void Put(std::string& out, T value) {
    for (std::size_t i = 0; i < sizeof(T); ++i) {
        out.push_back(char(std::uint64_t(value) >> (8 * i) & 0xFFu));
    }
}

template <class T> T Get(const char* in) {
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i) {
        // Without the step through uint8_t, a byte of 0x80 or more would be sign-extended where
        // char is signed and set all the bits above it.
        value |= std::uint64_t(std::uint8_t(in[i])) << (8 * i);
    }
    return T(value);
}

// FNV-1a 64 over 64-bit words rather than bytes, eight times fewer steps for checking tiles as
// they are drawn: each step is a bijection, so any one damaged word changes the sum.
std::uint64_t Checksum(const char* data, std::size_t size) {
    std::uint64_t hash = 0xcbf29ce484222325ull;
    std::size_t i = 0;
    for (; i + 8 <= size; i += 8) {
        hash = (hash ^ Get<std::uint64_t>(data + i)) * 0x100000001b3ull;
    }
    // 13 bytes are one whole word and a tail of 5, padded with three zeros. Zeros appended to a
    // tail would not change the sum; the size in the tile table tells such data apart.
    if (i < size) {
        char last[8] = {};
        std::memcpy(last, data + i, size - i);
        hash = (hash ^ Get<std::uint64_t>(last)) * 0x100000001b3ull;
    }
    return hash;
}

// Reads exactly `size` bytes at `offset` of `fd`; false when the file ends first.
bool ReadAt(int fd, char* into, std::size_t size, std::uint64_t offset) {
    // pread may return less than asked for, so this goes on from where it stopped. It leaves the
    // descriptor's own position alone, which lets threads share it.
    while (size > 0) {
        const ssize_t got = pread(fd, into, size, off_t(offset));
        if (got <= 0) {
            return false;
        }
        into += got;
        size -= std::size_t(got);
        offset += std::uint64_t(got);
    }
    return true;
}

// Rounds up, so a narrower last column counts: 600 pixels make (600 + 255) / 256 = 3 columns.
int TilesAcross(int width) {
    return (width + AtlasPageCache::TILE_COLUMNS - 1) / AtlasPageCache::TILE_COLUMNS;
}

} // namespace

AtlasPageCache::Stamp AtlasPageCache::Stamp::Of(const std::filesystem::path& png) {
    return {std::filesystem::file_size(png),
            std::int64_t(std::filesystem::last_write_time(png).time_since_epoch().count())};
}

std::filesystem::path AtlasPageCache::FileFor(const std::filesystem::path& png, Level level) {
    std::filesystem::path file = png;
    return file.replace_extension(level == Level::Half ? ".half.pixels" : ".pixels");
}

// The table grows at the end of `header` while the tiles grow in `body`, in the same loop, because
// ReadTable works out each tile's place from the order of the entries. A 600x70 page has 3 strips
// of 3 tiles: 44 header bytes and 9 entries of 12 put the first tile at byte 152.
std::string AtlasPageCache::Encode(const std::uint32_t* argb, int width, int height, int pitch,
                                   const Stamp& source) {
    const int strips = (height + STRIP_ROWS - 1) / STRIP_ROWS;
    std::string header(MAGIC, sizeof MAGIC);
    Put<std::uint32_t>(header, VERSION);
    Put<std::uint32_t>(header, std::uint32_t(width));
    Put<std::uint32_t>(header, std::uint32_t(height));
    Put<std::uint32_t>(header, STRIP_ROWS);
    Put<std::uint32_t>(header, std::uint32_t(strips));
    Put<std::uint32_t>(header, TILE_COLUMNS);
    Put<std::uint64_t>(header, source.size);
    Put<std::int64_t>(header, source.modified);
    std::string body;
    std::vector<char> packed;
    std::vector<std::uint32_t> tile;
    for (int strip = 0; strip < strips; ++strip) {
        const int top = strip * STRIP_ROWS, rows = std::min(STRIP_ROWS, height - top);
        for (int left = 0; left < width; left += TILE_COLUMNS) {
            const int columns = std::min(TILE_COLUMNS, width - left);
            tile.resize(std::size_t(columns) * std::size_t(rows));
            for (int y = 0; y < rows; ++y) {
                // `pitch` counts bytes, so the row is found through a char pointer before it is
                // read as pixels.
                const auto* row = reinterpret_cast<const std::uint32_t*>(
                    reinterpret_cast<const char*>(argb) + std::ptrdiff_t(top + y) * pitch);
                std::copy(row + left, row + left + columns,
                          tile.begin() + std::ptrdiff_t(y) * columns);
            }
            const int raw = int(tile.size() * 4);
            packed.resize(std::size_t(LZ4_compressBound(raw)));
            const int size = LZ4_compress_default(reinterpret_cast<const char*>(tile.data()),
                                                  packed.data(), raw, int(packed.size()));
            if (size <= 0) {
                throw std::runtime_error("LZ4 could not compress a tile of the page");
            }
            // The sum covers the compressed bytes, so a tile can be checked without unpacking it.
            Put<std::uint32_t>(header, std::uint32_t(size));
            Put<std::uint64_t>(header, Checksum(packed.data(), std::size_t(size)));
            body.append(packed.data(), std::size_t(size));
        }
    }
    return header + body;
}

AtlasPageCache::AtlasPageCache(std::filesystem::path file, int width, int height,
                               const Stamp* expected)
    : file_(std::move(file)), fd_(open(file_.c_str(), O_RDONLY | O_CLOEXEC)), width_(width),
      height_(height), columns_(TilesAcross(width)) {
    try {
        // A constructor that throws never reaches its destructor, so the descriptor has to be
        // closed here.
        ReadTable(expected);
    } catch (...) {
        Close();
        throw;
    }
}

AtlasPageCache::~AtlasPageCache() {
    Close();
}

void AtlasPageCache::Close() {
    if (fd_ >= 0) {
        close(fd_);
        fd_ = -1;
    }
}

void AtlasPageCache::ReadTable(const Stamp* expected) {
    if (fd_ < 0) {
        throw std::runtime_error(Fault("it cannot be opened"));
    }
    char header[HEADER_BYTES];
    if (!ReadAt(fd_, header, sizeof header, 0) || std::memcmp(header, MAGIC, sizeof MAGIC) != 0) {
        throw std::runtime_error(Fault("it is not a page cache"));
    }
    if (Get<std::uint32_t>(header + 4) != VERSION) {
        throw std::runtime_error(Fault("it is of another version"));
    }
    const auto w = Get<std::uint32_t>(header + 8), h = Get<std::uint32_t>(header + 12);
    if (w != std::uint32_t(width_) || h != std::uint32_t(height_)) {
        throw std::runtime_error(Fault("it is " + std::to_string(w) + "x" + std::to_string(h) +
                                       ", the atlas says " + std::to_string(width_) + "x" +
                                       std::to_string(height_)));
    }
    // Strip and column counts must match those worked out from the atlas's size, so the table
    // allocated below is sized by the page and not by what the file claims.
    const auto strips = Get<std::uint32_t>(header + 20);
    if (Get<std::uint32_t>(header + 16) != STRIP_ROWS ||
        strips != std::uint32_t((height_ + STRIP_ROWS - 1) / STRIP_ROWS) ||
        Get<std::uint32_t>(header + 24) != TILE_COLUMNS) {
        throw std::runtime_error(Fault("its tiles do not match the page"));
    }
    const Stamp made{Get<std::uint64_t>(header + 28), Get<std::int64_t>(header + 36)};
    if (expected != nullptr && !(made == *expected)) {
        throw std::runtime_error(Fault("it is stale: its PNG has changed since it was made"));
    }
    const std::size_t tiles = std::size_t(strips) * std::size_t(columns_);
    std::vector<char> table(tiles * TILE_ENTRY_BYTES);
    if (!ReadAt(fd_, table.data(), table.size(), HEADER_BYTES)) {
        throw std::runtime_error(Fault("it is cut short"));
    }
    // Offsets are not stored but summed up: with the table ending at 152, tiles of 100 and 50
    // bytes start at 152 and 252.
    std::uint64_t offset = HEADER_BYTES + table.size();
    tiles_.reserve(tiles);
    for (std::size_t i = 0; i < tiles; ++i) {
        const char* entry = table.data() + i * TILE_ENTRY_BYTES;
        tiles_.push_back({offset, Get<std::uint32_t>(entry), Get<std::uint64_t>(entry + 4)});
        offset += tiles_.back().size;
    }
    // The sum must end exactly at the file's end, which catches both missing and surplus bytes.
    if (std::uint64_t(std::filesystem::file_size(file_)) != offset) {
        throw std::runtime_error(Fault("its length does not match its tiles"));
    }
}

int AtlasPageCache::Rows(int strip) const {
    return std::min(STRIP_ROWS, height_ - FirstRow(strip));
}

// `last` is included, and both must be columns of this strip, `first` not after `last`. Every tile
// is checked before any is returned, so Unpack gets no bytes whose sum is wrong.
std::vector<char> AtlasPageCache::ReadTiles(int strip, int first, int last) const {
    const std::size_t index = std::size_t(strip) * std::size_t(columns_);
    const Tile& from = tiles_.at(index + std::size_t(first));
    const Tile& to = tiles_.at(index + std::size_t(last));
    std::vector<char> packed(to.offset + to.size - from.offset);
    const auto damaged = [this, strip] {
        return std::runtime_error(Fault("strip " + std::to_string(strip) + " is damaged"));
    };
    if (!ReadAt(fd_, packed.data(), packed.size(), from.offset)) {
        throw std::runtime_error(Fault("strip " + std::to_string(strip) + " cannot be read"));
    }
    for (int column = first; column <= last; ++column) {
        const Tile& tile = tiles_[index + std::size_t(column)];
        if (Checksum(packed.data() + (tile.offset - from.offset), tile.size) != tile.checksum) {
            throw damaged();
        }
    }
    return packed;
}

// LZ4 writes a tile's rows without gaps, while on a wider page they lie `pitch` bytes apart, hence
// the buffer and the copy row by row.
void AtlasPageCache::Unpack(const char* packed, int strip, int column, char* origin,
                            int pitch) const {
    const Tile& tile = tiles_[std::size_t(strip) * std::size_t(columns_) + std::size_t(column)];
    const int columns = std::min(TILE_COLUMNS, width_ - column * TILE_COLUMNS);
    const int rowBytes = columns * 4, raw = rowBytes * Rows(strip);
    // Straight into the destination when its rows follow each other, as a narrow page's do.
    std::vector<char> unpacked(pitch == rowBytes ? 0 : std::size_t(raw));
    char* into = pitch == rowBytes ? origin : unpacked.data();
    // `raw` comes from the page's measures and limits what is written; a tile that unpacks to
    // fewer bytes is refused too.
    if (LZ4_decompress_safe(packed, into, int(tile.size), raw) != raw) {
        throw std::runtime_error(Fault("strip " + std::to_string(strip) + " is damaged"));
    }
    for (int y = 0; pitch != rowBytes && y < Rows(strip); ++y) {
        std::memcpy(origin + std::ptrdiff_t(y) * pitch,
                    unpacked.data() + std::ptrdiff_t(y) * rowBytes, std::size_t(rowBytes));
    }
}

// One read serves the whole strip, and each column starts 256 * 4 = 1024 bytes after the one
// before. A wrong sum throws before `rows` is touched.
void AtlasPageCache::DecodeStrip(int strip, void* rows, int pitch) const {
    const std::vector<char> packed = ReadTiles(strip, 0, columns_ - 1);
    const std::uint64_t start = tiles_[std::size_t(strip) * std::size_t(columns_)].offset;
    for (int column = 0; column < columns_; ++column) {
        const Tile& tile = tiles_[std::size_t(strip) * std::size_t(columns_) + std::size_t(column)];
        Unpack(packed.data() + (tile.offset - start), strip, column,
               static_cast<char*>(rows) + std::ptrdiff_t(column) * TILE_COLUMNS * 4, pitch);
    }
}

// Unlike DecodeStrip this is given the whole page, so it adds the strip's rows itself: strip 2,
// column 1 at a pitch of 2400 starts at 64 * 2400 + 1024 = 154624.
void AtlasPageCache::DecodeTile(int strip, int column, void* page, int pitch) const {
    const std::vector<char> packed = ReadTiles(strip, column, column);
    Unpack(packed.data(), strip, column,
           static_cast<char*>(page) + std::ptrdiff_t(FirstRow(strip)) * pitch +
               std::ptrdiff_t(column) * TILE_COLUMNS * 4,
           pitch);
}

// The bytes read are dropped; only the exception for a bad strip matters.
void AtlasPageCache::Verify(int strip) const {
    ReadTiles(strip, 0, columns_ - 1);
}

// Ends without a full stop, as AtlasTextures appends what it does instead.
std::string AtlasPageCache::Fault(const std::string& what) const {
    return "the page cache " + file_.string() + " is refused: " + what;
}

} // namespace platform
