#pragma once

#include "platform/AdsService.h"
#include "platform/Canvas.h"

#include <string>

namespace platform {

class Engine;

// Advertising simulated on this machine, so the whole ad path runs without an ad network: a
// rewarded video takes a moment of frame time to load, shows as a full-screen overlay that
// counts down and then reports the reward, and reports the dismissal when the player closes
// it; the sticky banner is a placeholder strip at the bottom centre. Every report reaches the
// caller through the engine's main-thread queue, at the start of a later frame.
class LocalAdsService : public AdsService {
public:
    // Frame-time seconds a load takes, so "no video loaded yet" happens as it would for real.
    static constexpr double LOAD_SECONDS = 1.5;
    // Length of the simulated video; the close button appears when it is over.
    static constexpr double VIDEO_SECONDS = 5.0;
    // The video lies above every canvas of the game; the banner above the game interface
    // built before it and below the windows.
    static constexpr int VIDEO_SORT_ORDER = Canvas::ORDER_TUTORIAL + 10;
    static constexpr int BANNER_SORT_ORDER = Canvas::ORDER_GAME;
    // Height of the sticky banner, as the usual phone banner.
    static constexpr int BANNER_HEIGHT_DP = 50;

    explicit LocalAdsService(Engine& engine) : engine_(engine) {}

    void LoadRewardedAd(const std::string& adUnitId, LoadedHandler onLoaded,
                        FailedHandler onFailed) override;
    // The video goes into the engine's current scene; without one, or for an ad that was
    // already shown or destroyed, nothing is shown and only the dismissal is reported. An ad
    // that is on screen already is not shown twice.
    void ShowRewardedAd(RewardedAd& ad, EventHandler onRewarded, EventHandler onDismissed) override;
    // Destroying an ad that is on screen takes its overlay away.
    void DestroyRewardedAd(RewardedAd& ad) override;
    // A desktop window has one pixel to the density-independent pixel.
    int PixelsToDensityIndependent(int pixels) const override { return pixels; }
    // Replaces the banner shown before, if any, in the current scene.
    void ShowStickyBanner(const std::string& adUnitId, int widthDp) override;
    // Also relabels a banner already on screen.
    void SetCaptions(const AdCaptions& captions) override;

private:
    // Reposts itself every frame until the load is due, then delivers the ad.
    static void FinishLoadWhenDue(Engine& engine, double due, const std::string& adUnitId,
                                  LoadedHandler onLoaded);

    Engine& engine_;
    AdCaptions captions_;
};

} // namespace platform
