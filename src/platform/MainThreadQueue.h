#pragma once

#include <functional>
#include <vector>

namespace platform {

// Callbacks from outside services wait here and run on the main thread at the start of the
// next frame, never in the middle of the caller's own work.
class MainThreadQueue {
public:
    void Post(std::function<void()> callback) { pending_.push_back(std::move(callback)); }

    // Runs what was posted before this call; callbacks posted while running wait for the next
    // frame.
    void RunPending() {
        std::vector<std::function<void()>> running;
        running.swap(pending_);
        for (auto& callback : running) {
            callback();
        }
    }
    bool Empty() const { return pending_.empty(); }

private:
    std::vector<std::function<void()>> pending_;
};

} // namespace platform
