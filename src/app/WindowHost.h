#pragma once

#include "app/ScenarioHost.h"

namespace platform {
class SdlApplication;
}

namespace tapquest {

// Plays scenarios in the real window: frames take their real time at 60 a second, the
// player's own clicks still count, and screenshots save what the window shows.
class WindowHost : public ScenarioHost {
public:
    WindowHost(platform::SdlApplication& window, platform::Engine& engine)
        : window_(window), engine_(engine) {}

    platform::Engine& GetEngine() override { return engine_; }
    // Throws WindowClosed once the player has closed the window.
    void RunFrame(const std::function<void(platform::Input& input)>& feed) override;
    std::optional<platform::Rect> DrawnRect(std::string_view name) const override;
    bool CanScreenshot() const override { return true; }
    void Screenshot(const std::string& path) override;

private:
    platform::SdlApplication& window_;
    platform::Engine& engine_;
};

} // namespace tapquest
