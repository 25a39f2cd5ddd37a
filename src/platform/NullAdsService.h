#pragma once

#include "platform/AdsService.h"
#include "platform/MainThreadQueue.h"

namespace platform {

// No advertising: every load fails with a message on the next frame, and no banner is shown.
class NullAdsService : public AdsService {
public:
    explicit NullAdsService(MainThreadQueue& queue) : queue_(queue) {}

    void LoadRewardedAd(const std::string& adUnitId, LoadedHandler onLoaded,
                        FailedHandler onFailed) override;
    void ShowRewardedAd(RewardedAd& ad, EventHandler onRewarded, EventHandler onDismissed) override;
    void DestroyRewardedAd(RewardedAd& ad) override;
    int PixelsToDensityIndependent(int pixels) const override { return pixels; }
    void ShowStickyBanner(const std::string& adUnitId, int widthDp) override;

private:
    MainThreadQueue& queue_;
};

} // namespace platform
