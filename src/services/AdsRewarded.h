#pragma once

#include "platform/AdsService.h"
#include "platform/Component.h"

#include <memory>
#include <string>

namespace tapquest {

// The scene's rewarded videos: it keeps one video loaded through the engine's ad service,
// shows it on request, has WebApi pay when the service reports the reward, and loads the next
// one when the video is dismissed. One in the game scene.
class AdsRewarded : public platform::Component {
public:
    // The creation step: from now on loads are made; the first one starts at once.
    void Start() override;
    // A video still held is released with the scene.
    void OnDestroy() override;

    // Subscribes this component's handlers to the ad service's load events.
    void SetupLoader();
    // Asks the service for a video with the rewarded ad unit of the settings. Does nothing
    // before the creation step, while a load is under way, or while a video is held.
    void LoadRewardedAd();
    // Shows the loaded video; without one it starts a load instead, and nothing is shown or
    // paid.
    void ShowRewardedAd();
    // Releases the held video, if any.
    void DestroyRewardedAd();

    // The ad service's events, on the main thread between frames.
    void HandleAdLoaded(std::shared_ptr<platform::RewardedAd> ad);
    void HandleAdFailedToLoad(const std::string& message);
    void HandleRewarded();
    void HandleAdDismissed();

    bool IsInitialized() const { return initialized; }
    bool HasLoadedAd() const { return rewardedAd != nullptr; }
    bool IsLoading() const { return loading; }

private:
    platform::AdsService& Service() const;

    // The loader's subscriptions, made by SetupLoader.
    platform::AdsService::LoadedHandler onLoaded;
    platform::AdsService::FailedHandler onFailed;
    std::shared_ptr<platform::RewardedAd> rewardedAd;
    bool initialized = false;
    bool loading = false;
};

} // namespace tapquest
