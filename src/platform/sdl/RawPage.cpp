#include "platform/sdl/RawPage.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>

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

bool RawPage::ReadInto(const std::filesystem::path& file, int width, int height, void* rows,
                       int pitch, std::string& error) {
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

} // namespace platform
