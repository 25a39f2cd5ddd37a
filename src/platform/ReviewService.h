#pragma once

#include <functional>
#include <optional>

namespace platform {

// The store's in-app review: first a request that yields review information, then the launch
// of the review flow with it. Both complete later, on the main thread between frames.
class ReviewService {
public:
    // What a successful request hands to the launch.
    struct ReviewInfo {
        int token = 0;
    };
    // 0 means success.
    using RequestHandler = std::function<void(int errorCode, std::optional<ReviewInfo> info)>;
    using LaunchHandler = std::function<void(int errorCode)>;

    virtual ~ReviewService() = default;

    virtual void RequestReviewFlow(RequestHandler onDone) = 0;
    virtual void LaunchReviewFlow(const ReviewInfo& info, LaunchHandler onDone) = 0;
};

} // namespace platform
