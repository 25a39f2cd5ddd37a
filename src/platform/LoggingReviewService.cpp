/*
 * Numbers each review request and accepts each number for one launch, keeping the open ones in a
 * set; both answers go through the main-thread queue.
 */
#include "platform/LoggingReviewService.h"

#include "platform/Log.h"

#include <string>

namespace platform {

void LoggingReviewService::RequestReviewFlow(RequestHandler onDone) {
    const ReviewInfo info{++lastToken_};
    issued_.insert(info.token);
    Log::Write("Review flow requested");
    if (onDone) {
        queue_.Post([onDone, info] { onDone(0, info); });
    }
}

void LoggingReviewService::LaunchReviewFlow(const ReviewInfo& info, LaunchHandler onDone) {
    // Erasing checks and uses up the token in one step: token 1 gives true at its first launch and
    // false at a second.
    const bool known = issued_.erase(info.token) > 0;
    if (known) {
        Log::Write("Review flow launched: the player is asked to rate the game");
    } else {
        Log::Warn("Review flow not launched: unknown review information " +
                  std::to_string(info.token));
    }
    if (onDone) {
        const int errorCode = known ? 0 : INVALID_REVIEW_INFO;
        queue_.Post([onDone, errorCode] { onDone(errorCode); });
    }
}

} // namespace platform
