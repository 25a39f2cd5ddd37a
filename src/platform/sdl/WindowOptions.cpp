#include "platform/sdl/WindowOptions.h"

#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <system_error>

namespace platform {

namespace {

// A render node of the kernel's graphics layer: what a hardware OpenGL driver draws through.
bool HasGraphicsDevice() {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error)) {
        if (entry.path().filename().string().starts_with("renderD")) {
            return true;
        }
    }
    return false;
}

} // namespace

bool WindowOptions::SoftwareRendererPreferred() {
    const char* value = std::getenv(RENDERER_VARIABLE);
    if (value != nullptr && std::string_view(value) == "software") {
        return true;
    }
    if (value != nullptr && std::string_view(value) == "accelerated") {
        return false;
    }
    return !HasGraphicsDevice();
}

} // namespace platform
