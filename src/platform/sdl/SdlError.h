#pragma once

#include <SDL.h>
#include <stdexcept>
#include <string>

namespace platform {

// An SDL call failed: the message says what was being done and adds SDL's own reason.
class SdlError : public std::runtime_error {
public:
    explicit SdlError(const std::string& what) : std::runtime_error(what + ": " + SDL_GetError()) {}
};

} // namespace platform
