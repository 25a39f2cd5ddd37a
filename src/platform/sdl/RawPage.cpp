#include "platform/sdl/RawPage.h"

#include <cstddef>
#include <cstdint>
#include <fstream>

namespace platform {

std::filesystem::path RawPage::FileFor(const std::filesystem::path& png) {
    std::filesystem::path file = png;
    return file.replace_extension(".argb");
}

SdlSurface RawPage::Read(const std::filesystem::path& file, int width, int height,
                         std::string& error) {
    std::error_code failed;
    const std::uintmax_t size = std::filesystem::file_size(file, failed);
    if (failed) {
        error = "cannot read " + file.string() + ": " + failed.message();
        return nullptr;
    }
    const std::uintmax_t expected = std::uintmax_t(width) * std::uintmax_t(height) * 4;
    if (size != expected) {
        error = file.string() + " holds " + std::to_string(size) + " bytes, not the " +
                std::to_string(expected) + " of " + std::to_string(width) + "x" +
                std::to_string(height) + " pixels";
        return nullptr;
    }
    SdlSurface surface(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!surface) {
        error = SDL_GetError();
        return nullptr;
    }
    std::ifstream in(file, std::ios::binary);
    const auto rowBytes = std::streamsize(width) * 4;
    for (int y = 0; in && y < height; ++y) {
        in.read(static_cast<char*>(surface->pixels) + std::ptrdiff_t(y) * surface->pitch, rowBytes);
    }
    if (!in) {
        error = "cannot read " + file.string();
        return nullptr;
    }
    return surface;
}

} // namespace platform
