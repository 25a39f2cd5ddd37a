#include "platform/sdl/WindowOptions.h"

#include "platform/portable/Browser.h"

#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <system_error>

namespace platform {

namespace {

// A render node of the kernel's graphics layer: what a hardware OpenGL driver draws through.
// The browser draws through WebGL, which has no device file to look for; where the page cannot
// have it, the window falls back to software on its own.
bool HasGraphicsDevice() {
    if (Browser::BUILD) {
        return true;
    }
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
