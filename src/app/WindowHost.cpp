/*
 * Passes a scenario's frames, object lookups and screenshots to the window.
 */
#include "app/WindowHost.h"

#include "app/WindowClosed.h"
#include "platform/sdl/SdlApplication.h"

namespace tapquest {

void WindowHost::RunFrame(const std::function<void(platform::Input& input)>& feed) {
    window_.RunFrame(engine_, feed);
    // Checked after the frame, so the frame that closes the window has already run.
    if (window_.Closed()) {
        throw WindowClosed();
    }
}

std::optional<platform::Rect> WindowHost::DrawnRect(std::string_view name) const {
    return window_.DrawnRect(name);
}

void WindowHost::Screenshot(const std::string& path) {
    window_.Screenshot(path);
}

} // namespace tapquest
