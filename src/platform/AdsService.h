#pragma once

#include "platform/AdCaptions.h"

#include <functional>
#include <memory>
#include <string>

namespace platform {

// A rewarded video that has finished loading and can be shown once.
class RewardedAd {
public:
    virtual ~RewardedAd() = default;
};

// The advertising service: rewarded videos, the sticky banner and the screen-density
// conversion the banner size needs. Every callback arrives on the main thread between frames.
class AdsService {
public:
    using LoadedHandler = std::function<void(std::shared_ptr<RewardedAd> ad)>;
    using FailedHandler = std::function<void(const std::string& message)>;
    using EventHandler = std::function<void()>;

    virtual ~AdsService() = default;

    // Starts loading a rewarded video; later exactly one of the two handlers is called.
    virtual void LoadRewardedAd(const std::string& adUnitId, LoadedHandler onLoaded,
                                FailedHandler onFailed) = 0;
    // Shows a loaded video: `onRewarded` when the player earned the reward, `onDismissed` when
    // the video closes.
    virtual void ShowRewardedAd(RewardedAd& ad, EventHandler onRewarded,
                                EventHandler onDismissed) = 0;
    // Releases a video; it is not shown again.
    virtual void DestroyRewardedAd(RewardedAd& ad) = 0;
    virtual int PixelsToDensityIndependent(int pixels) const = 0;
    // Keeps a banner of the given width at the bottom centre of the screen.
    virtual void ShowStickyBanner(const std::string& adUnitId, int widthDp) = 0;
    // The words of ads the service draws itself, once the game knows its language; an ad
    // network that draws its own ignores them.
    virtual void SetCaptions(const AdCaptions& /*captions*/) {}
};

} // namespace platform
