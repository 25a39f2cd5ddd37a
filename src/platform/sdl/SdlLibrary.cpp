#include "platform/sdl/SdlLibrary.h"

#include "platform/sdl/SdlError.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

namespace platform {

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
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        throw SdlError("cannot start SDL video");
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
