/*
 * Opens the window with its renderer and carries finished frames to the screen or to a PNG file.
 * Construction tries an accelerated renderer first unless software was asked for, falls back to
 * software, and throws when neither can be made. The renderer's name, noted then, later decides
 * whether a frame may be presented in parts. A screenshot reads the frame being drawn, so it has
 * to be taken before that frame is presented.
 */
#include "platform/sdl/SdlWindow.h"

#include "platform/Log.h"
#include "platform/portable/Browser.h"
#include "platform/sdl/SdlError.h"

#include <SDL_image.h>
#include <cstddef>
#include <memory>

namespace platform {

SdlWindow::SdlWindow(const WindowOptions& options) {
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    // The browser's accelerated renderer draws with WebGL, which needs an OpenGL window: made
    // so at once, the window is not made again (and its canvas resized twice more) for it.
    if (Browser::BUILD && !options.softwareRenderer) {
        flags |= SDL_WINDOW_OPENGL;
    }
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                               SDL_WINDOWPOS_CENTERED, options.width, options.height, flags);
    if (window_ == nullptr) {
        throw SdlError("cannot open a " + std::to_string(options.width) + "x" +
                       std::to_string(options.height) + " window");
    }
    if (!options.softwareRenderer) {
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
        if (renderer_ == nullptr) {
            Log::Warn(std::string("No accelerated renderer (") + SDL_GetError() +
                      "), drawing in software");
        }
    }
    // Reached with no renderer either because software was asked for or because the accelerated
    // one failed.
    if (renderer_ == nullptr) {
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    // The destructor does not run for an object whose constructor throws, so the window is
    // destroyed by hand here.
    if (renderer_ == nullptr) {
        SDL_DestroyWindow(window_);
        throw SdlError("cannot create a renderer for the window");
    }
    SDL_RendererInfo info;
    // If the query fails the name stays empty, and Present then shows whole frames.
    if (SDL_GetRendererInfo(renderer_, &info) == 0) {
        rendererName_ = info.name;
    }
    // SDL's draw blend mode starts as none, under which a translucent fill would replace the
    // pixels instead of mixing with them.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

SdlWindow::~SdlWindow() {
    // The renderer belongs to the window, so it goes first.
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
}

void SdlWindow::PrepareDrawing() {
    const SDL_Rect pixel{0, 0, 1, 1};
    SDL_RenderFillRect(renderer_, &pixel);
    if (SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                                 SDL_TEXTUREACCESS_STATIC, 1, 1)) {
        const Uint32 clear = 0;
        // The last argument is the length of a row in bytes: one pixel of four bytes.
        SDL_UpdateTexture(texture, nullptr, &clear, 4);
        SDL_RenderCopy(renderer_, texture, nullptr, &pixel);
        // SDL may queue draw calls, so the flush makes the renderer carry out the fill and the
        // copy now, while the texture still exists.
        SDL_RenderFlush(renderer_);
        SDL_DestroyTexture(texture);
    }
    SDL_RenderClear(renderer_);
    SDL_RenderFlush(renderer_);
}

SDL_Point SdlWindow::DrawableSize() const {
    SDL_Point size{0, 0};
    SDL_GetRendererOutputSize(renderer_, &size.x, &size.y);
    return size;
}

Vector2 SdlWindow::PixelsPerWindowUnit() const {
    int width = 0, height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    const SDL_Point drawable = DrawableSize();
    // A window without a size would mean dividing by zero, so the scale is taken as 1. Otherwise a
    // window 1280 wide with 2560 drawable pixels gives 2.
    if (width <= 0 || height <= 0) {
        return {1.0f, 1.0f};
    }
    return {float(drawable.x) / float(width), float(drawable.y) / float(height)};
}

void SdlWindow::ToggleFullscreen() {
    // The state is read from SDL rather than remembered here. The desktop full-screen flag
    // contains the SDL_WINDOW_FULLSCREEN bit, so this test recognises both kinds.
    const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
    const std::string wanted = full ? "to a window" : "to full screen";
    if (SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
        Log::Warn("Cannot switch " + wanted + ": " + SDL_GetError());
    } else {
        Log::Write("Switched " + wanted);
    }
}

void SdlWindow::Present(const std::optional<std::vector<SDL_Rect>>& changed) {
    // No list means the whole frame is to be shown, while an empty list means nothing changed;
    // only the software renderer can act on the difference.
    if (!changed || rendererName_ != "software") {
        SDL_RenderPresent(renderer_);
        return;
    }
    // What the software renderer's present does, for the changed rectangles alone.
    SDL_RenderFlush(renderer_);
    if (!changed->empty()) {
        SDL_UpdateWindowSurfaceRects(window_, changed->data(), int(changed->size()));
    }
}

void SdlWindow::SaveDrawnFrame(const std::string& path) const {
    const SDL_Point size = DrawableSize();
    // The smart pointer frees the surface on each of the throws below as well.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_ARGB8888),
        &SDL_FreeSurface);
    if (!surface) {
        throw SdlError("cannot make room for a screenshot");
    }
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, surface->pixels,
                             surface->pitch) != 0) {
        throw SdlError("cannot read the drawn frame");
    }
    // The window has no use for alpha, and some drivers leave it at 0: make every pixel opaque.
    for (int y = 0; y < size.y; ++y) {
        // Rows are stepped by the pitch in bytes, as a surface's rows may be longer than its
        // visible pixels.
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) +
                                              std::ptrdiff_t(y) * surface->pitch);
        for (int x = 0; x < size.x; ++x) {
            row[x] |= 0xFF000000u;
        }
    }
    if (IMG_SavePNG(surface.get(), path.c_str()) != 0) {
        throw SdlError("cannot write the screenshot " + path);
    }
}

void SdlWindow::SetIcon(const std::filesystem::path& png) {
    SDL_Surface* icon = IMG_Load(png.c_str());
    if (icon == nullptr) {
        Log::Warn("No window icon at " + png.string() + ": " + SDL_GetError());
        return;
    }
    SDL_SetWindowIcon(window_, icon);
    // SDL keeps its own copy of the icon, so the loaded surface can be freed at once.
    SDL_FreeSurface(icon);
}

} // namespace platform
