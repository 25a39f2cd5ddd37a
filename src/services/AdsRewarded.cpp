/*
 * Runs a cycle that keeps at most one rewarded video in hand: load, hold, show, release, load
 * again. The held pointer and the loading flag are the state that every step checks, so repeated
 * requests don't pile up. Paying and dismissal arrive as separate callbacks, and only dismissal
 * moves the cycle on.
 */
#include "services/AdsRewarded.h"

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "services/WebApi.h"

#include <exception>
#include <string>

namespace tapquest {

void AdsRewarded::Start() {
    initialized = true;
    // The handlers must exist before the first load, which passes them to the service.
    SetupLoader();
    LoadRewardedAd();
}

void AdsRewarded::OnDestroy() {
    DestroyRewardedAd();
}

void AdsRewarded::SetupLoader() {
    // The service may answer after this component is gone; a weak handle notices.
    const platform::Ref<AdsRewarded> self(this);
    onLoaded = [self](std::shared_ptr<platform::RewardedAd> ad) {
        if (self) {
            self->HandleAdLoaded(std::move(ad));
        }
    };
    onFailed = [self](const std::string& message) {
        if (self) {
            self->HandleAdFailedToLoad(message);
        }
    };
}

void AdsRewarded::LoadRewardedAd() {
    if (!initialized || loading || rewardedAd) {
        return;
    }
    // Set before the call, so that a handler answering immediately can clear it again.
    loading = true;
    Service().LoadRewardedAd(WebApi::Settings().rewardedAdUnitId, onLoaded, onFailed);
}

void AdsRewarded::ShowRewardedAd() {
    // The request isn't remembered: when this load finishes, the video is held until the next
    // call.
    if (!rewardedAd) {
        LoadRewardedAd();
        return;
    }
    const platform::Ref<AdsRewarded> self(this);
    Service().ShowRewardedAd(
        *rewardedAd,
        [self] {
            if (self) {
                self->HandleRewarded();
            }
        },
        [self] {
            if (self) {
                self->HandleAdDismissed();
            }
        });
}

void AdsRewarded::DestroyRewardedAd() {
    if (rewardedAd) {
        Service().DestroyRewardedAd(*rewardedAd);
        rewardedAd.reset();
    }
}

void AdsRewarded::HandleAdLoaded(std::shared_ptr<platform::RewardedAd> ad) {
    loading = false;
    rewardedAd = std::move(ad);
    platform::Log::Write("Rewarded ad loaded successfully.");
}

void AdsRewarded::HandleAdFailedToLoad(const std::string& message) {
    // No retry is made here; clearing the flag lets the next load or show request try again.
    loading = false;
    platform::Log::Warn("Rewarded ad failed to load: " + message);
}

void AdsRewarded::HandleRewarded() {
    // The reward's details from the service do not matter: the kind asked for decides. The
    // service's callbacks run between frames, where nothing else would catch a failure.
    try {
        WebApi::OnRewarded();
    } catch (const std::exception& error) {
        platform::Log::Error(std::string("Rewarded video reward error ") + error.what());
    }
}

void AdsRewarded::HandleAdDismissed() {
    // The old video has to go first, because LoadRewardedAd returns early while one is held.
    DestroyRewardedAd();
    LoadRewardedAd();
}

platform::AdsService& AdsRewarded::Service() const {
    return GetScene().GetEngine().Ads();
}

} // namespace tapquest
