#pragma once

#include "platform/Rect.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace platform {
class Engine;
class Input;
} // namespace platform

namespace tapquest {

// What a scenario script plays on: the headless loop, or the window once it exists. The host
// owns the frame; the runner only adds the script's input to it.
class ScenarioHost {
public:
    virtual ~ScenarioHost() = default;

    virtual platform::Engine& GetEngine() = 0;

    // Runs one frame: the input of the frame begins, `feed` adds the script's pointer moves and
    // presses, the engine steps and the frame is drawn.
    virtual void RunFrame(const std::function<void(platform::Input& input)>& feed) = 0;

    // The window-pixel rectangle of the first object with this name as the last frame drew
    // it; nothing when no such object was drawn (absent, or hidden).
    virtual std::optional<platform::Rect> DrawnRect(std::string_view name) const = 0;

    // Whether Screenshot works here; asked before a script starts, so a script that cannot
    // finish is refused before it changes anything.
    virtual bool CanScreenshot() const = 0;
    // Saves the last drawn frame as a PNG file. Throws std::runtime_error when it cannot.
    virtual void Screenshot(const std::string& path) = 0;
};

} // namespace tapquest
