#pragma once

#include "platform/MainThreadQueue.h"
#include "platform/ReviewService.h"

namespace platform {

// No store to review in: every request completes on the next frame with an error.
class NullReviewService : public ReviewService {
public:
    static constexpr int NO_SERVICE = 1;

    explicit NullReviewService(MainThreadQueue& queue) : queue_(queue) {}

    void RequestReviewFlow(RequestHandler onDone) override {
        if (onDone) {
            queue_.Post([onDone] { onDone(NO_SERVICE, std::nullopt); });
        }
    }
    void LaunchReviewFlow(const ReviewInfo&, LaunchHandler onDone) override {
        if (onDone) {
            queue_.Post([onDone] { onDone(NO_SERVICE); });
        }
    }

private:
    MainThreadQueue& queue_;
};

} // namespace platform
