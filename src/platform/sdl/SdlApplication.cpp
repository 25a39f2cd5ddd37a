#include "platform/sdl/SdlApplication.h"

#include "platform/DrawList.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/portable/Browser.h"
#include "platform/portable/HeapTrim.h"
#include "platform/sdl/AtlasTextures.h"
#include "platform/sdl/FramePacer.h"
#include "platform/sdl/FrameStats.h"
#include "platform/sdl/SdlAudioDevice.h"
#include "platform/sdl/SdlInput.h"
#include "platform/sdl/SdlLibrary.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SdlTextRasterizer.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/sdl/TextCache.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <unistd.h>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace platform {

namespace {

#ifndef __EMSCRIPTEN__
// A minimised window looks for events this often (milliseconds).
constexpr int MINIMISED_WAIT_MS = 100;
#endif

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool SANITIZED = true;
#else
constexpr bool SANITIZED = false;
#endif

double Milliseconds(Uint64 from, Uint64 to) {
    return double(to - from) * 1000.0 / double(SDL_GetPerformanceFrequency());
}

void SignalFirstFrame() {
#ifdef __EMSCRIPTEN__
    // The page takes down its loading screen and start-up timing reads the moment.
    EM_ASM({
        if (Module["onFirstFrame"]) {
            Module["onFirstFrame"]();
        }
    });
#endif
    const char* fd = std::getenv(SdlApplication::READY_FD_VARIABLE);
    if (fd == nullptr) {
        return;
    }
    const int descriptor = std::atoi(fd);
    const char byte = '1';
    if (write(descriptor, &byte, 1) != 1) {
        Log::Warn(std::string("Cannot signal the first frame on ") +
                  SdlApplication::READY_FD_VARIABLE);
    }
    close(descriptor);
}

} // namespace

// Everything the window needs, in the order it is built and the reverse of its release.
struct SdlApplication::Parts {
    Parts(const WindowOptions& options, const SpriteAtlas& atlas, std::filesystem::path folder)
        : made(SDL_GetPerformanceCounter()), library(options.softwareRenderer), window(options),
          assets(std::move(folder)),
          textures(window.Renderer(), atlas, assets, window.DrawableSize().y),
          rasterizer(window.Renderer(), assets), text(rasterizer),
          renderer(window.Renderer(), textures, text) {
        // A page has no window icon (the browser shows the manifest's); decoding one would only
        // hold up the first frame.
        if constexpr (!Browser::BUILD) {
            window.SetIcon(assets / "icon.png");
        }
    }

    void TakeEvents(Engine& engine) {
        input.SetPixelScale(window.PixelsPerWindowUnit());
        SDL_Event event;
        while (SDL_PollEvent(&event) != 0) {
            Take(event, engine);
        }
    }
    void Take(const SDL_Event& event, Engine& engine) {
        // Shown, exposed, resized: the window's pixels may no longer be the last frame's.
        if (event.type == SDL_WINDOWEVENT) {
            renderer.Invalidate();
        }
        input.Translate(event, engine);
    }

    Uint64 made;
    SdlLibrary library;
    SdlWindow window;
    std::filesystem::path assets;
    AtlasTextures textures;
    SdlTextRasterizer rasterizer;
    TextCache text;
    SdlRenderer renderer;
    SdlInput input;
    FramePacer pacer;
    FrameStats stats;
    DrawList drawn;
    // The sprites of the frame's drawn list; kept, so that its memory serves every frame.
    std::vector<const Sprite*> sprites;
    // The first frame with all the art is on screen.
    bool presented = false;
    // The browser calls each frame when it is due, so the pacer only measures.
    bool browserPaces = false;
};

SdlApplication::SdlApplication(const WindowOptions& options, const SpriteAtlas& atlas,
                               std::filesystem::path assetFolder)
    : parts_(std::make_unique<Parts>(options, atlas, std::move(assetFolder))) {}

std::string SdlApplication::Describe() const {
    const SDL_Point size = parts_->window.DrawableSize();
    return "Window " + std::to_string(size.x) + "x" + std::to_string(size.y) + ", renderer " +
           parts_->window.RendererName();
}

SdlApplication::~SdlApplication() {
    LogFrames();
}

void SdlApplication::LogFrames() const {
    if (parts_->stats.Frames() > 0) {
        Log::Write(parts_->stats.Summary());
    }
}

void SdlApplication::ExitProcess(int status) {
    if (SANITIZED || Browser::BUILD) {
        return;
    }
    LogFrames();
    Log::CloseFile();
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
    // No destructor runs from here: what is left is memory, the window and the sound device,
    // all of which the system takes back with the process.
    _exit(status);
}

std::filesystem::path SdlApplication::DefaultAssetFolder() {
    std::filesystem::path base = ".";
    if (char* found = SDL_GetBasePath()) {
        base = found;
        SDL_free(found);
    }
    // Beside the program in a build tree, under share/tapquest once installed.
    const std::filesystem::path beside = base / "assets";
    const std::filesystem::path installed = base / ".." / "share" / "tapquest" / "assets";
    std::error_code missing;
    if (!std::filesystem::exists(beside / "atlas.json", missing) &&
        std::filesystem::exists(installed / "atlas.json", missing)) {
        return installed.lexically_normal();
    }
    return beside;
}

std::unique_ptr<AudioDevice> SdlApplication::CreateAudio() const {
    // The device outlives none of the window's parts, and its last wait on closing overlaps
    // their teardown.
    return std::make_unique<SdlAudioDevice>(
        parts_->assets / "sounds", [&library = parts_->library](std::function<void()> finish) {
            library.FinishBeforeQuit(std::move(finish));
        });
}

bool SdlApplication::Closed() const {
    return parts_->input.QuitSent();
}

void SdlApplication::Quit(Engine& engine) {
    parts_->input.SendQuit(engine);
}

void SdlApplication::WaitForArt() {
    parts_->textures.WaitUntilLoaded();
}

void SdlApplication::PrepareDrawing() {
    parts_->window.PrepareDrawing();
}

std::optional<Rect> SdlApplication::DrawnRect(std::string_view name) const {
    return parts_->drawn.ScreenRectOf(name);
}

void SdlApplication::Run(Engine& engine) {
#ifdef __EMSCRIPTEN__
    parts_->browserPaces = true;
    static std::pair<SdlApplication*, Engine*> loop;
    loop = {this, &engine};
    emscripten_set_main_loop_arg(
        [](void* arg) {
            auto [app, game] = *static_cast<std::pair<SdlApplication*, Engine*>*>(arg);
            if (app->Closed()) {
                emscripten_cancel_main_loop();
            } else if (app->parts_->input.Minimised()) {
                app->parts_->TakeEvents(*game);
            } else {
                app->RunFrame(*game, [](Input&) {});
            }
        },
        &loop, 0, 1);
#else
    while (!Closed()) {
        if (parts_->input.Minimised()) {
            // Nothing is drawn and the game stands still, like an app sent to the background.
            SDL_Event event;
            if (SDL_WaitEventTimeout(&event, MINIMISED_WAIT_MS) != 0) {
                parts_->Take(event, engine);
            }
            continue;
        }
        RunFrame(engine, [](Input&) {});
    }
#endif
}

void SdlApplication::SendToBackground(Engine& engine, bool background) {
    SDL_Event event{};
    event.type = background ? SDL_APP_WILLENTERBACKGROUND : SDL_APP_DIDENTERFOREGROUND;
    parts_->input.Translate(event, engine);
}

const FrameStats& SdlApplication::Stats() const {
    return parts_->stats;
}

void SdlApplication::RestartStats() {
    parts_->stats = FrameStats{};
}

void SdlApplication::RunFrame(Engine& engine, const std::function<void(Input& input)>& feed) {
    Parts& p = *parts_;
    if (Closed()) {
        return;
    }
    // A closed window (or a quit sent to the program) ends the wait for the next frame.
    const double dt = p.browserPaces ? p.pacer.TakeFrame() : p.pacer.WaitForNextFrame([] {
        SDL_PumpEvents();
        return SDL_HasEvent(SDL_QUIT) == SDL_TRUE;
    });
    const Uint64 start = SDL_GetPerformanceCounter();
    engine.GetInput().BeginFrame();
    p.TakeEvents(engine);
    if (Closed()) {
        return;
    }
    feed(engine.GetInput());
    const SDL_Point size = p.window.DrawableSize();
    engine.GetScreen().Resize(size.x, size.y);
    p.textures.FitWindow(size.y);
    if (p.presented) {
        p.textures.Poll();
    } else {
        // The first frame on screen is the whole picture; the pages have been decoding since
        // the window opened and are all but done by now. Pages the browser's page is still
        // decoding are not waited for: the frames go on, behind its loading screen, until they
        // are in.
        p.textures.WaitUntilLoaded();
    }
    engine.Step(dt);
    if (engine.GetScreen().TakeFullscreenToggle()) {
        p.window.ToggleFullscreen();
    }
    if (const Scene* scene = engine.CurrentScene()) {
        p.drawn.Build(*scene);
    }
    // The pictures new to this frame (hundreds of tiles for the first) are filled into their
    // pages at once, on every worker, rather than one after the other as they are drawn.
    p.sprites.clear();
    for (const DrawItem& item : p.drawn.Items()) {
        if (item.sprite) {
            p.sprites.push_back(&*item.sprite);
        }
    }
    p.textures.Prefill(p.sprites);
    p.renderer.Draw(p.drawn);
    const Uint64 drawn = SDL_GetPerformanceCounter();
    p.window.Present(p.renderer.TakeChanged());
    const Uint64 presented = SDL_GetPerformanceCounter();
    p.stats.Add(Milliseconds(start, presented), Milliseconds(drawn, presented));
    if (!p.presented && p.textures.Loaded()) {
        p.presented = true;
        SignalFirstFrame();
        char line[100];
        std::snprintf(line, sizeof line,
                      "First frame on screen %.1f ms after the window was asked for",
                      Milliseconds(p.made, presented));
        Log::Write(line);
        // The pages' decoding is over: what its threads freed goes back to the system rather
        // than waiting in their heaps for allocations that do not come.
        HeapTrim::Now();
    }
}

void SdlApplication::Screenshot(const std::string& path) {
    // Presenting leaves an accelerated renderer's back buffer undefined: the frame is drawn
    // once more to be read. The software one keeps the window's pixels and draws again only
    // what changed, so the screenshot is what the window shows.
    WaitForArt();
    parts_->renderer.Redraw(parts_->drawn);
    parts_->window.SaveDrawnFrame(path);
    if (SDL_getenv(CHECK_PARTS_VARIABLE) != nullptr) {
        // The same frame drawn whole, beside it, for scripts/check-frame-parts.sh.
        parts_->renderer.Invalidate();
        parts_->renderer.Redraw(parts_->drawn);
        parts_->window.SaveDrawnFrame(path + ".whole.png");
    }
}

} // namespace platform
