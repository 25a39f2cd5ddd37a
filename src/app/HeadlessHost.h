#pragma once

#include "app/ScenarioHost.h"

namespace tapquest {

// Plays scenarios without a window: every frame lasts exactly 1/60 s of game time, whatever
// the machine's speed, and what would be drawn is worked out but not shown.
class HeadlessHost : public ScenarioHost {
public:
    static constexpr double FRAME_SECONDS = 1.0 / 60.0;

    explicit HeadlessHost(platform::Engine& engine) : engine_(engine) {}

    platform::Engine& GetEngine() override { return engine_; }
    void RunFrame(const std::function<void(platform::Input& input)>& feed) override;
    // Works out what the window would show now: the scene stands still between frames, so
    // that is what the last frame drew.
    std::optional<platform::Rect> DrawnRect(std::string_view name) const override;
    bool CanScreenshot() const override { return false; }
    // Always throws: there is no picture to save.
    void Screenshot(const std::string& path) override;

private:
    platform::Engine& engine_;
};

} // namespace tapquest
