#pragma once

#include "platform/AudioDevice.h"
#include "platform/Input.h"
#include "platform/Rect.h"
#include "platform/SpriteAtlas.h"
#include "platform/sdl/WindowOptions.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class Engine;
class FrameStats;

// The game in a window: the main loop that paces frames to 60 a second, feeds SDL's events to
// the engine, steps it, draws what it shows and presents it. Made before the engine and gone
// after it, so the engine's sounds and scene are released while SDL still runs. Its header
// shows no SDL, so the program around it stays free of SDL.
class SdlApplication {
public:
    // The environment variable naming a file descriptor that receives one byte once the first
    // frame is on screen; start-up timing tools read it.
    static constexpr const char* READY_FD_VARIABLE = "TAPQUEST_READY_FD";
    // Set, each screenshot is also saved drawn whole beside it (PATH.whole.png), to check that
    // frames drawn in parts match frames drawn whole.
    static constexpr const char* CHECK_PARTS_VARIABLE = "TAPQUEST_CHECK_PARTS";

    // Opens the window and starts loading the art of `atlas` from `assetFolder`. Throws
    // std::runtime_error when there is no window to be had.
    SdlApplication(const WindowOptions& options, const SpriteAtlas& atlas,
                   std::filesystem::path assetFolder);
    // Writes the frame times to the log.
    ~SdlApplication();
    SdlApplication(const SdlApplication&) = delete;
    SdlApplication& operator=(const SdlApplication&) = delete;

    // The sound device for the engine, playing the clips of the sounds folder.
    std::unique_ptr<AudioDevice> CreateAudio() const;

    // Plays until the window is closed; a minimised window waits without stepping the game.
    // In the browser the frames are the page's frame callbacks and this never returns: what
    // the caller made stays alive for them, as the page has no end but its closing.
    void Run(Engine& engine);
    // Sends the game to the background (which saves) or brings it back, as minimising and
    // restoring the window do; for a browser page, whose frames stop while it is hidden.
    void SendToBackground(Engine& engine, bool background);
    // One frame: waits for its turn, takes the window's events, lets `feed` add input, steps
    // the engine, draws and presents. Does nothing once the window has been closed.
    void RunFrame(Engine& engine, const std::function<void(Input& input)>& feed);
    // The player closed the window; the engine has heard it.
    bool Closed() const;
    // Tells the engine the game is closing, unless the window already did.
    void Quit(Engine& engine);

    // Ends the program with `status` once nothing but the window is left, the save closed:
    // writes the frame times to the log, flushes the standard streams and leaves the window,
    // its textures, the sound device and SDL to the system, which takes them back in one go
    // (freeing the pages one by one and closing the window make most of a quit otherwise).
    // Returns at once, for the usual teardown, under the sanitizers (whose leak check wants
    // everything taken down) and in the browser (whose page outlives main()).
    void ExitProcess(int status);

    // Waits until the art is loaded, so every frame from now on shows all of it.
    void WaitForArt();
    // Has the renderer make now what its first frames draw with (SdlWindow::PrepareDrawing).
    void PrepareDrawing();

    // Where the last frame drew the named object, in window pixels.
    std::optional<Rect> DrawnRect(std::string_view name) const;
    // Saves the last frame as a PNG file (drawn again, as presenting loses it). Throws
    // std::runtime_error when it cannot.
    void Screenshot(const std::string& path);

    // How long the frames took so far; Restart forgets them, to time a stretch of play.
    const FrameStats& Stats() const;
    void RestartStats();

    // The window's size and renderer, for the log.
    std::string Describe() const;

    // Where the art and sounds lie when nothing else is said: "assets" beside the program.
    static std::filesystem::path DefaultAssetFolder();

private:
    struct Parts;

    // The frame times so far, written to the log.
    void LogFrames() const;
    std::unique_ptr<Parts> parts_;
};

} // namespace platform
