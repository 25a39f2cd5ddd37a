#pragma once

#include "platform/MainThreadQueue.h"
#include "platform/ReviewService.h"

#include <set>

namespace platform {

// The store review as log lines, for a desktop with no store: a request and a launch each
// write a line and complete on the next frame, the request with fresh review information, the
// launch successfully when it is handed information a request gave out and not yet used.
class LoggingReviewService : public ReviewService {
public:
    // The launch was handed review information no request gave out, or used it twice.
    static constexpr int INVALID_REVIEW_INFO = 2;

    explicit LoggingReviewService(MainThreadQueue& queue) : queue_(queue) {}

    void RequestReviewFlow(RequestHandler onDone) override;
    void LaunchReviewFlow(const ReviewInfo& info, LaunchHandler onDone) override;

private:
    MainThreadQueue& queue_;
    int lastToken_ = 0;
    std::set<int> issued_;
};

} // namespace platform
