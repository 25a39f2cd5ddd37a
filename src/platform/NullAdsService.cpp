/*
 * Answers a load with failure and a show with dismissal through the queue, so a caller waiting for
 * either can go on; no reward is ever reported.
 */
#include "platform/NullAdsService.h"

namespace platform {

void NullAdsService::LoadRewardedAd(const std::string&, LoadedHandler, FailedHandler onFailed) {
    if (onFailed) {
        queue_.Post([onFailed] { onFailed("No advertising service"); });
    }
}

void NullAdsService::ShowRewardedAd(RewardedAd&, EventHandler, EventHandler onDismissed) {
    if (onDismissed) {
        queue_.Post(onDismissed);
    }
}

void NullAdsService::DestroyRewardedAd(RewardedAd&) {}

void NullAdsService::ShowStickyBanner(const std::string&, int) {}

} // namespace platform
