/*
 * Checks a review service that writes each call to the log and reports results through callbacks
 * held in a main-thread queue. A launch needs the information an earlier request handed over, so
 * both tests request first, run the queue to receive it, and run the queue again to see how the
 * launch ended.
 */
#include "platform/LoggingReviewService.h"

#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(LoggingReviewService, RequestAndLaunchAreLoggedAndCompleteOnTheNextFrame) {
    testsupport::LogCapture log;
    MainThreadQueue queue;
    LoggingReviewService service(queue);

    std::optional<int> requestError;
    std::optional<ReviewService::ReviewInfo> info;
    service.RequestReviewFlow([&](int error, std::optional<ReviewService::ReviewInfo> given) {
        requestError = error;
        info = given;
    });
    EXPECT_TRUE(log.Contains("Review flow requested"));
    // The log line is written during the call, but the callback waits in the queue, so the
    // optional is still empty.
    EXPECT_FALSE(requestError);
    queue.RunPending();
    ASSERT_EQ(requestError, 0);
    ASSERT_TRUE(info);

    std::optional<int> launchError;
    service.LaunchReviewFlow(*info, [&](int error) { launchError = error; });
    EXPECT_TRUE(log.Contains("Review flow launched"));
    EXPECT_FALSE(launchError);
    queue.RunPending();
    EXPECT_EQ(launchError, 0);
}

TEST(LoggingReviewService, LaunchWithInformationNoRequestGaveFails) {
    testsupport::LogCapture log;
    MainThreadQueue queue;
    LoggingReviewService service(queue);
    std::optional<ReviewService::ReviewInfo> info;
    service.RequestReviewFlow(
        [&](int, std::optional<ReviewService::ReviewInfo> given) { info = given; });
    queue.RunPending();

    std::vector<int> errors;
    service.LaunchReviewFlow(*info, [&](int error) { errors.push_back(error); });
    // The first launch uses the token up, so repeating it with the same information gives
    // INVALID_REVIEW_INFO.
    service.LaunchReviewFlow(*info, [&](int error) { errors.push_back(error); });
    // A token that no request handed out fails in the same way.
    service.LaunchReviewFlow({info->token + 1}, [&](int error) { errors.push_back(error); });
    queue.RunPending();
    EXPECT_EQ(errors, (std::vector<int>{0, LoggingReviewService::INVALID_REVIEW_INFO,
                                        LoggingReviewService::INVALID_REVIEW_INFO}));
    EXPECT_TRUE(log.Contains("Review flow not launched"));
}

} // namespace
} // namespace platform
