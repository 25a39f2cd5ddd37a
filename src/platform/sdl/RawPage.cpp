#include "platform/sdl/RawPage.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

// The rectangles at `rects` (`count` of them, x, y, width and height each) of the file as the
// browser's in-memory file system holds it (the page's script wrote it there without a copy)
// given to the texture bound now, in the format SDL made it with; 0 when there is no such
// file. A rectangle as wide as the page goes as a view of the file's bytes; a narrower one,
// whose rows WebGL 1 cannot pick out of the page's, is gathered into a buffer kept for the next.
// clang-format off
EM_JS(int, tapquest_upload_raw_rects, (const char* file, int width, int height, const int* rects, int count), {
    var found = FS.analyzePath(UTF8ToString(file));
    if (!found.exists || !found.object.contents) {
        return 0;
    }
    var bytes = MEMFS.getFileDataAsTypedArray(found.object);
    if (bytes.length !== width * height * 4) {
        return 0;
    }
    for (var i = 0; i < count; ++i) {
        var x = HEAP32[(rects >> 2) + 4 * i], y = HEAP32[(rects >> 2) + 4 * i + 1];
        var w = HEAP32[(rects >> 2) + 4 * i + 2], h = HEAP32[(rects >> 2) + 4 * i + 3];
        var pixels;
        if (w === width) {
            pixels = bytes.subarray(y * width * 4, (y + h) * width * 4);
        } else {
            if (!Module.rawPageRows || Module.rawPageRows.length < w * h * 4) {
                Module.rawPageRows = new Uint8Array(w * h * 4);
            }
            pixels = Module.rawPageRows.subarray(0, w * h * 4);
            for (var row = 0; row < h; ++row) {
                var from = ((y + row) * width + x) * 4;
                pixels.set(bytes.subarray(from, from + w * 4), row * w * 4);
            }
        }
        GLctx.texSubImage2D(GLctx.TEXTURE_2D, 0, x, y, w, h, GLctx.RGBA, GLctx.UNSIGNED_BYTE, pixels);
    }
    return 1;
});
// clang-format on
#endif

namespace platform {

std::filesystem::path RawPage::FileFor(const std::filesystem::path& png) {
    std::filesystem::path file = png;
    return file.replace_extension(".argb");
}

std::filesystem::path RawPage::PendingFor(const std::filesystem::path& png) {
    std::filesystem::path marker = FileFor(png);
    return marker += ".pending";
}

bool RawPage::Pending(const std::filesystem::path& png) {
    std::error_code unused;
    return std::filesystem::exists(PendingFor(png), unused);
}

SdlSurface RawPage::Read(const std::filesystem::path& file, int width, int height,
                         std::string& error) {
    SdlSurface surface(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!surface) {
        error = SDL_GetError();
        return nullptr;
    }
    if (!ReadInto(file, width, height, surface->pixels, surface->pitch, error)) {
        return nullptr;
    }
    return surface;
}

bool RawPage::CheckSize(const std::filesystem::path& file, int width, int height,
                        std::string& error) {
    std::error_code failed;
    const std::uintmax_t size = std::filesystem::file_size(file, failed);
    if (failed) {
        error = "cannot read " + file.string() + ": " + failed.message();
        return false;
    }
    const std::uintmax_t expected = std::uintmax_t(width) * std::uintmax_t(height) * 4;
    if (size != expected) {
        error = file.string() + " holds " + std::to_string(size) + " bytes, not the " +
                std::to_string(expected) + " of " + std::to_string(width) + "x" +
                std::to_string(height) + " pixels";
        return false;
    }
    return true;
}

bool RawPage::ReadInto(const std::filesystem::path& file, int width, int height, void* rows,
                       int pitch, std::string& error) {
    if (!CheckSize(file, width, height, error)) {
        return false;
    }
    // stdio, not a stream: a large read goes straight into the rows, not through a buffer.
    const std::unique_ptr<std::FILE, decltype(&std::fclose)> in(std::fopen(file.c_str(), "rb"),
                                                                &std::fclose);
    const auto rowBytes = std::size_t(width) * 4;
    bool whole = in != nullptr;
    if (whole && pitch == int(rowBytes)) {
        // Rows with nothing between them are read at once.
        whole = std::fread(rows, rowBytes, std::size_t(height), in.get()) == std::size_t(height);
    }
    for (int y = 0; whole && pitch != int(rowBytes) && y < height; ++y) {
        whole = std::fread(static_cast<char*>(rows) + std::ptrdiff_t(y) * pitch, rowBytes, 1,
                           in.get()) == 1;
    }
    if (!whole) {
        error = "cannot read " + file.string();
        return false;
    }
    return true;
}

std::vector<std::uint32_t> RawPage::ReadRect(const std::filesystem::path& file, int width,
                                             int height, const SDL_Rect& rect, std::string& error) {
    if (!CheckSize(file, width, height, error)) {
        return {};
    }
    if (rect.x < 0 || rect.y < 0 || rect.w <= 0 || rect.h <= 0 || rect.x + rect.w > width ||
        rect.y + rect.h > height) {
        error = "the rectangle lies outside the page " + file.string();
        return {};
    }
    const std::unique_ptr<std::FILE, decltype(&std::fclose)> in(std::fopen(file.c_str(), "rb"),
                                                                &std::fclose);
    std::vector<std::uint32_t> argb(std::size_t(rect.w) * std::size_t(rect.h));
    bool whole = in != nullptr;
    for (int y = 0; whole && y < rect.h; ++y) {
        const long offset = (long(rect.y + y) * width + rect.x) * 4;
        whole = std::fseek(in.get(), offset, SEEK_SET) == 0 &&
                std::fread(argb.data() + std::ptrdiff_t(y) * rect.w, std::size_t(rect.w) * 4, 1,
                           in.get()) == 1;
    }
    if (!whole) {
        error = "cannot read " + file.string();
        return {};
    }
    return argb;
}

bool RawPage::UploadRects(const std::filesystem::path& file, SDL_Texture* texture, int width,
                          int height, const std::vector<SDL_Rect>& rects, std::string& error) {
    for (const SDL_Rect& r : rects) {
        if (r.x < 0 || r.y < 0 || r.w <= 0 || r.h <= 0 || r.x + r.w > width || r.y + r.h > height) {
            error = "a rectangle lies outside the page " + file.string();
            return false;
        }
    }
#ifdef __EMSCRIPTEN__
    // SDL keeps an ARGB8888 page as RGBA bytes as they lie in memory (its shader swaps red and
    // blue): the file's bytes go as they are, as SDL_UpdateTexture would send them.
    if (SDL_GL_BindTexture(texture, nullptr, nullptr) != 0) {
        error = std::string("the texture cannot be bound: ") + SDL_GetError();
        return false;
    }
    static_assert(sizeof(SDL_Rect) == 4 * sizeof(int));
    const bool sent = tapquest_upload_raw_rects(file.c_str(), width, height,
                                                reinterpret_cast<const int*>(rects.data()),
                                                int(rects.size())) != 0;
    SDL_GL_UnbindTexture(texture);
#else
    static_cast<void>(texture);
    const bool sent = false;
#endif
    if (!sent) {
        error = "no page's memory holds " + file.string() + " of " + std::to_string(width) + "x" +
                std::to_string(height) + " pixels";
    }
    return sent;
}

} // namespace platform
