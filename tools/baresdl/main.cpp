// The least an SDL program does before its first frame: a window and a renderer like the
// game's, one clear and one present. Start-up timings of the game are measured against it.
#include <SDL.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

int main(int, char**) {
    const char* renderer = std::getenv("TAPQUEST_RENDERER");
    const bool software = renderer != nullptr && std::strcmp(renderer, "software") == 0;
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
    if (software) {
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        return 1;
    }
    SDL_Window* window =
        SDL_CreateWindow("TapQuest", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960,
                         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* drawer =
        SDL_CreateRenderer(window, -1, software ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED);
    if (window == nullptr || drawer == nullptr) {
        return 1;
    }
    SDL_SetRenderDrawColor(drawer, 40, 40, 60, 255);
    SDL_RenderClear(drawer);
    SDL_RenderPresent(drawer);
#ifdef __EMSCRIPTEN__
    // The browser shows the frame once main returns; the page, and the window in it, stay.
    std::puts("baresdl: first frame presented");
    return 0;
#endif
    // The same signal the game gives once its first frame is on screen.
    if (const char* fd = std::getenv("TAPQUEST_READY_FD")) {
        const char byte = '1';
        if (write(std::atoi(fd), &byte, 1) != 1) {
            return 1;
        }
    }
    SDL_Event event;
    while (SDL_WaitEvent(&event) != 0 && event.type != SDL_QUIT) {
    }
    SDL_DestroyRenderer(drawer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
