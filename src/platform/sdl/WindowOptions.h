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

    // The environment variable that forces the software renderer when set to "software".
    static constexpr const char* RENDERER_VARIABLE = "TAPQUEST_RENDERER";
    // Whether the environment asks for the software renderer.
    static bool SoftwareRequestedByEnvironment();
};

} // namespace platform
