#pragma once

#include <string>

namespace platform {

// How the game's window is opened.
struct WindowOptions {
    std::string title = "TapQuest";
    int width = 540;
    int height = 960;
    bool fullscreen = false;
    // Draw with SDL's software renderer even where an accelerated one exists, for measurements
    // and machines with a broken GL driver.
    bool softwareRenderer = false;

    // The environment variable that picks the renderer: "software" or "accelerated".
    static constexpr const char* RENDERER_VARIABLE = "TAPQUEST_RENDERER";
    // Whether to draw with the software renderer: when the environment asks for it, or, unless
    // it asks for the accelerated one, when the machine has no graphics device. OpenGL there
    // would rasterize on the processor as well, with about twice the memory (its own copy of
    // every texture and its driver stack) and a slower start.
    static bool SoftwareRendererPreferred();
};

} // namespace platform
