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
// Magic, five u32 fields, the stamp's two 64-bit fields.
constexpr std::size_t HEADER_BYTES = 4 + 5 * 4 + 16;
constexpr std::size_t STRIP_ENTRY_BYTES = 4 + 8;

std::uint64_t Fnv1a(const char* data, std::size_t size) {
    std::uint64_t hash = 0xcbf29ce484222325ull;
    for (std::size_t i = 0; i < size; ++i) {
        hash = (hash ^ std::uint8_t(data[i])) * 0x100000001b3ull;
    }
    return hash;
}

template <class T> void Put(std::string& out, T value) {
    for (std::size_t i = 0; i < sizeof(T); ++i) {
        out.push_back(char(std::uint64_t(value) >> (8 * i) & 0xFFu));
    }
}

template <class T> T Get(const char* in) {
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i) {
        value |= std::uint64_t(std::uint8_t(in[i])) << (8 * i);
    }
    return T(value);
}

// A file descriptor closed at the end of its scope.
class OpenFile {
public:
    explicit OpenFile(const std::filesystem::path& file) : fd_(open(file.c_str(), O_RDONLY)) {}
    ~OpenFile() {
        if (fd_ >= 0) {
            close(fd_);
        }
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    bool IsOpen() const { return fd_ >= 0; }
    // Reads exactly `size` bytes at `offset`; false when the file ends first.
    bool Read(char* into, std::size_t size, std::uint64_t offset) const {
        while (size > 0) {
            const ssize_t got = pread(fd_, into, size, off_t(offset));
            if (got <= 0) {
                return false;
            }
            into += got;
            size -= std::size_t(got);
            offset += std::uint64_t(got);
        }
        return true;
    }

private:
    int fd_;
};

} // namespace

AtlasPageCache::Stamp AtlasPageCache::Stamp::Of(const std::filesystem::path& png) {
    return {std::filesystem::file_size(png),
            std::int64_t(std::filesystem::last_write_time(png).time_since_epoch().count())};
}

std::filesystem::path AtlasPageCache::FileFor(const std::filesystem::path& png, Level level) {
    std::filesystem::path file = png;
    return file.replace_extension(level == Level::Half ? ".half.pixels" : ".pixels");
}

std::string AtlasPageCache::Encode(const std::uint32_t* argb, int width, int height, int pitch,
                                   const Stamp& source) {
    const int strips = (height + STRIP_ROWS - 1) / STRIP_ROWS;
    std::string header(MAGIC, sizeof MAGIC);
    Put<std::uint32_t>(header, VERSION);
    Put<std::uint32_t>(header, std::uint32_t(width));
    Put<std::uint32_t>(header, std::uint32_t(height));
    Put<std::uint32_t>(header, STRIP_ROWS);
    Put<std::uint32_t>(header, std::uint32_t(strips));
    Put<std::uint64_t>(header, source.size);
    Put<std::int64_t>(header, source.modified);
    std::string body;
    std::vector<char> packed;
    std::vector<std::uint32_t> rows;
    for (int strip = 0; strip < strips; ++strip) {
        const int first = strip * STRIP_ROWS, count = std::min(STRIP_ROWS, height - first);
        rows.resize(std::size_t(width) * std::size_t(count));
        for (int y = 0; y < count; ++y) {
            const auto* row = reinterpret_cast<const std::uint32_t*>(
                reinterpret_cast<const char*>(argb) + std::ptrdiff_t(first + y) * pitch);
            std::copy(row, row + width, rows.begin() + std::ptrdiff_t(y) * width);
        }
        const int raw = int(rows.size() * 4);
        packed.resize(std::size_t(LZ4_compressBound(raw)));
        const int size = LZ4_compress_default(reinterpret_cast<const char*>(rows.data()),
                                              packed.data(), raw, int(packed.size()));
        if (size <= 0) {
            throw std::runtime_error("LZ4 could not compress a strip of the page");
        }
        Put<std::uint32_t>(header, std::uint32_t(size));
        Put<std::uint64_t>(header, Fnv1a(packed.data(), std::size_t(size)));
        body.append(packed.data(), std::size_t(size));
    }
    return header + body;
}

AtlasPageCache::AtlasPageCache(std::filesystem::path file, int width, int height,
                               const Stamp* expected)
    : file_(std::move(file)), width_(width), height_(height) {
    const OpenFile in(file_);
    if (!in.IsOpen()) {
        throw std::runtime_error(Fault("it cannot be opened"));
    }
    char header[HEADER_BYTES];
    if (!in.Read(header, sizeof header, 0) || std::memcmp(header, MAGIC, sizeof MAGIC) != 0) {
        throw std::runtime_error(Fault("it is not a page cache"));
    }
    if (Get<std::uint32_t>(header + 4) != VERSION) {
        throw std::runtime_error(Fault("it is of another version"));
    }
    const auto w = Get<std::uint32_t>(header + 8), h = Get<std::uint32_t>(header + 12);
    if (w != std::uint32_t(width) || h != std::uint32_t(height)) {
        throw std::runtime_error(Fault("it is " + std::to_string(w) + "x" + std::to_string(h) +
                                       ", the atlas says " + std::to_string(width) + "x" +
                                       std::to_string(height)));
    }
    const auto strips = Get<std::uint32_t>(header + 20);
    if (Get<std::uint32_t>(header + 16) != STRIP_ROWS ||
        strips != std::uint32_t((height + STRIP_ROWS - 1) / STRIP_ROWS)) {
        throw std::runtime_error(Fault("its strips do not match the page"));
    }
    const Stamp made{Get<std::uint64_t>(header + 24), Get<std::int64_t>(header + 32)};
    if (expected != nullptr && !(made == *expected)) {
        throw std::runtime_error(Fault("it is stale: its PNG has changed since it was made"));
    }
    std::vector<char> table(std::size_t(strips) * STRIP_ENTRY_BYTES);
    if (!in.Read(table.data(), table.size(), HEADER_BYTES)) {
        throw std::runtime_error(Fault("it is cut short"));
    }
    std::uint64_t offset = HEADER_BYTES + table.size();
    for (std::uint32_t i = 0; i < strips; ++i) {
        const char* entry = table.data() + std::size_t(i) * STRIP_ENTRY_BYTES;
        strips_.push_back({offset, Get<std::uint32_t>(entry), Get<std::uint64_t>(entry + 4)});
        offset += strips_.back().size;
    }
    if (std::uint64_t(std::filesystem::file_size(file_)) != offset) {
        throw std::runtime_error(Fault("its length does not match its strips"));
    }
}

int AtlasPageCache::Rows(int strip) const {
    return std::min(STRIP_ROWS, height_ - FirstRow(strip));
}

void AtlasPageCache::DecodeStrip(int strip, void* rows, int pitch) const {
    const Strip& entry = strips_.at(std::size_t(strip));
    std::vector<char> packed(entry.size);
    const OpenFile in(file_);
    if (!in.IsOpen() || !in.Read(packed.data(), packed.size(), entry.offset)) {
        throw std::runtime_error(Fault("strip " + std::to_string(strip) + " cannot be read"));
    }
    if (Fnv1a(packed.data(), packed.size()) != entry.checksum) {
        throw std::runtime_error(Fault("strip " + std::to_string(strip) + " is damaged"));
    }
    const int rowBytes = width_ * 4, raw = rowBytes * Rows(strip);
    // Straight into the destination when its rows follow each other, as a page's do.
    std::vector<char> unpacked(pitch == rowBytes ? 0 : std::size_t(raw));
    char* into = pitch == rowBytes ? static_cast<char*>(rows) : unpacked.data();
    if (LZ4_decompress_safe(packed.data(), into, int(packed.size()), raw) != raw) {
        throw std::runtime_error(Fault("strip " + std::to_string(strip) + " is damaged"));
    }
    if (pitch != rowBytes) {
        for (int y = 0; y < Rows(strip); ++y) {
            std::memcpy(static_cast<char*>(rows) + std::ptrdiff_t(y) * pitch,
                        unpacked.data() + std::ptrdiff_t(y) * rowBytes, std::size_t(rowBytes));
        }
    }
}

std::string AtlasPageCache::Fault(const std::string& what) const {
    return "the page cache " + file_.string() + " is refused: " + what;
}

} // namespace platform
