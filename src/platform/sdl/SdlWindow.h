#pragma once

#include "platform/Vector2.h"
#include "platform/sdl/WindowOptions.h"

#include <SDL.h>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// The game's window and the SDL renderer that draws into it: accelerated where the machine
// has it, SDL's software renderer otherwise or when asked for. Vertical sync stays off.
class SdlWindow {
public:
    explicit SdlWindow(const WindowOptions& options);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    SDL_Window* Window() const { return window_; }
    // The picture the desktop shows for the window; a missing file leaves the default.
    void SetIcon(const std::filesystem::path& png);
    SDL_Renderer* Renderer() const { return renderer_; }
    // The renderer's name as SDL gives it ("opengl", "software", ...).
    const std::string& RendererName() const { return rendererName_; }

    // The size of the drawing surface in pixels; larger than the window on dense displays.
    SDL_Point DrawableSize() const;
    // Drawable pixels per window unit on each axis, for turning mouse positions into pixels.
    Vector2 PixelsPerWindowUnit() const;

    // Switches between the desktop's full screen and a window; a refusal is logged and the
    // window stays as it was.
    void ToggleFullscreen();

    // Shows what has been drawn: on the software renderer, whose window keeps its pixels, only
    // the `changed` rectangles are sent to the screen (nothing when there are none); all of it
    // when there is no such list.
    void Present(const std::optional<std::vector<SDL_Rect>>& changed);

    // Has the renderer link now the shader programs the game draws with (plain fills, and
    // ARGB8888 textures: the atlas pages and the labels), which it would otherwise link as it
    // first draws with each: where the GPU is emulated in software (a phone's browser, often)
    // that holds the frame behind every texture upload queued before it. Draws nothing that
    // shows: the back buffer is cleared after.
    void PrepareDrawing();

    // Writes what has been drawn since the last present as a PNG file. Throws SdlError.
    void SaveDrawnFrame(const std::string& path) const;

private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::string rendererName_;
};

} // namespace platform
