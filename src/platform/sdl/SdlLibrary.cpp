#include "platform/sdl/SdlLibrary.h"

#include "platform/portable/Browser.h"
#include "platform/sdl/SdlError.h"

#include <SDL_image.h>
#include <SDL_ttf.h>
#include <stdexcept>
#include <string_view>

namespace platform {

namespace {

[[noreturn]] void RefuseWithoutDisplay() {
    throw std::runtime_error("no display to open the window on (is DISPLAY or WAYLAND_DISPLAY "
                             "set?); to play without one, use --headless --script FILE");
}

} // namespace

SdlLibrary::SdlLibrary(bool softwareRenderer) {
    // Frames are paced by sleeping, never by waiting for the display.
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // Touches are translated by the game itself; SDL's mouse copies of them would count twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // A click that brings the window to the front is also a tap.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    if (softwareRenderer) {
        // Otherwise SDL presents the software frame through an OpenGL texture, which loads the
        // whole GL stack (tens of megabytes) for nothing.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    // Without a display SDL falls back to drivers that show nothing, and a game no one can see
    // would run for ever. A driver chosen by name in SDL_VIDEODRIVER is the user's own choice.
    const auto set = [](const char* name) {
        const char* value = SDL_getenv(name);
        return value != nullptr && *value != '\0';
    };
    const bool chosen = set("SDL_VIDEODRIVER");
    // Asked first, so that no display library prints its own complaint before ours. The
    // browser's canvas is always there.
    if (!Browser::BUILD && !chosen && !set("DISPLAY") && !set("WAYLAND_DISPLAY")) {
        RefuseWithoutDisplay();
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        throw SdlError("cannot start SDL video");
    }
    const char* current = SDL_GetCurrentVideoDriver();
    const std::string_view driver = current != nullptr ? current : "";
    if (!chosen && (driver == "offscreen" || driver == "dummy")) {
        SDL_Quit();
        RefuseWithoutDisplay();
    }
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
        SDL_Quit();
        throw SdlError("cannot start PNG loading");
    }
    if (TTF_Init() != 0) {
        IMG_Quit();
        SDL_Quit();
        throw SdlError("cannot start the font library");
    }
}

SdlLibrary::~SdlLibrary() {
    for (const std::function<void()>& finish : finishing_) {
        finish();
    }
    TTF_Quit();
    IMG_Quit();
    SDL_Quit();
}

void SdlLibrary::FinishBeforeQuit(std::function<void()> finish) {
    finishing_.push_back(std::move(finish));
}

} // namespace platform
