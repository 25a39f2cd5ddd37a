#include "platform/sdl/WindowOptions.h"

#include <cstdlib>
#include <string_view>

namespace platform {

bool WindowOptions::SoftwareRequestedByEnvironment() {
    const char* value = std::getenv(RENDERER_VARIABLE);
    return value != nullptr && std::string_view(value) == "software";
}

} // namespace platform
