/*
 * Steps the engine by a fixed time per frame for scenario playback and works out object rectangles
 * from a draw list, without showing anything on a screen.
 */
#include "app/HeadlessHost.h"

#include "platform/DrawList.h"
#include "platform/Engine.h"

#include <stdexcept>

namespace tapquest {

void HeadlessHost::RunFrame(const std::function<void(platform::Input& input)>& feed) {
    platform::Input& input = engine_.GetInput();
    // The input is begun and fed before Step, so this same frame can act on it.
    input.BeginFrame();
    feed(input);
    engine_.Step(FRAME_SECONDS);
}

std::optional<platform::Rect> HeadlessHost::DrawnRect(std::string_view name) const {
    const platform::Scene* scene = engine_.CurrentScene();
    if (scene == nullptr) {
        return std::nullopt;
    }
    platform::DrawList drawn;
    drawn.Build(*scene);
    return drawn.ScreenRectOf(name);
}

void HeadlessHost::Screenshot(const std::string& /*path*/) {
    throw std::runtime_error("screenshot needs a window");
}

} // namespace tapquest
