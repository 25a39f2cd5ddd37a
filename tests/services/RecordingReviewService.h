#pragma once

#include "platform/MainThreadQueue.h"
#include "platform/ReviewService.h"

#include <string>
#include <vector>

namespace tapquest {

// A review service that writes down each step it is asked for and completes it on the next
// frame, with the error code the test chose.
class RecordingReviewService : public platform::ReviewService {
public:
    explicit RecordingReviewService(platform::MainThreadQueue& queue) : queue_(queue) {}

    void RequestReviewFlow(RequestHandler onDone) override {
        steps.push_back("request");
        const int error = requestError;
        queue_.Post([onDone, error] {
            onDone(error, error == 0 ? std::optional<ReviewInfo>(ReviewInfo{1}) : std::nullopt);
        });
    }
    void LaunchReviewFlow(const ReviewInfo& info, LaunchHandler onDone) override {
        steps.push_back("launch " + std::to_string(info.token));
        queue_.Post([this, onDone] {
            ++launchesCompleted;
            onDone(0);
        });
    }

    int requestError = 0;
    std::vector<std::string> steps;
    int launchesCompleted = 0;

private:
    platform::MainThreadQueue& queue_;
};

} // namespace tapquest
