#include "platform/LocalAdsService.h"

#include "platform/AdBannerStrip.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/RewardedVideoOverlay.h"

#include <memory>

namespace platform {

namespace {

// A simulated video: shown at most once, never after it was destroyed. Its state is shared
// with the reports of its overlay, which may arrive after the ad itself was released.
class LocalRewardedAd : public RewardedAd {
public:
    enum class State { Ready, Showing, Spent };

    explicit LocalRewardedAd(std::string adUnitId) : adUnitId_(std::move(adUnitId)) {}

    const std::string& AdUnitId() const { return adUnitId_; }
    std::shared_ptr<State> state = std::make_shared<State>(State::Ready);
    Ref<RewardedVideoOverlay> overlay;

private:
    std::string adUnitId_;
};

} // namespace

void LocalAdsService::LoadRewardedAd(const std::string& adUnitId, LoadedHandler onLoaded,
                                     FailedHandler /*onFailed*/) {
    // The simulation always has a video to give; only a real network fails to load one.
    FinishLoadWhenDue(engine_, engine_.Clock().Time() + LOAD_SECONDS, adUnitId,
                      std::move(onLoaded));
}

void LocalAdsService::FinishLoadWhenDue(Engine& engine, double due, const std::string& adUnitId,
                                        LoadedHandler onLoaded) {
    engine.Callbacks().Post([&engine, due, adUnitId, onLoaded = std::move(onLoaded)]() mutable {
        // Frame lengths summed up miss the due time by rounding; a microsecond short is due.
        if (engine.Clock().Time() < due - 1e-6) {
            FinishLoadWhenDue(engine, due, adUnitId, std::move(onLoaded));
            return;
        }
        if (onLoaded) {
            onLoaded(std::make_shared<LocalRewardedAd>(adUnitId));
        }
    });
}

void LocalAdsService::ShowRewardedAd(RewardedAd& ad, EventHandler onRewarded,
                                     EventHandler onDismissed) {
    auto* local = dynamic_cast<LocalRewardedAd*>(&ad);
    if (local != nullptr && *local->state == LocalRewardedAd::State::Showing) {
        Log::Warn("Rewarded video is on screen already");
        return;
    }
    Scene* scene = engine_.CurrentScene();
    if (local == nullptr || *local->state != LocalRewardedAd::State::Ready || scene == nullptr) {
        Log::Warn("Rewarded video cannot be shown");
        if (onDismissed) {
            engine_.Callbacks().Post(std::move(onDismissed));
        }
        return;
    }
    *local->state = LocalRewardedAd::State::Showing;
    Log::Write("Showing rewarded video " + local->AdUnitId());
    local->overlay = RewardedVideoOverlay::Show(
        *scene, VIDEO_SECONDS, VIDEO_SORT_ORDER, captions_, std::move(onRewarded),
        [state = local->state, onDismissed = std::move(onDismissed)] {
            *state = LocalRewardedAd::State::Spent;
            if (onDismissed) {
                onDismissed();
            }
        });
}

void LocalAdsService::DestroyRewardedAd(RewardedAd& ad) {
    auto* local = dynamic_cast<LocalRewardedAd*>(&ad);
    if (local == nullptr) {
        return;
    }
    *local->state = LocalRewardedAd::State::Spent;
    if (RewardedVideoOverlay* overlay = local->overlay.Get()) {
        overlay->GetScene().Destroy(overlay->GetGameObject());
    }
}

void LocalAdsService::ShowStickyBanner(const std::string& adUnitId, int widthDp) {
    Scene* scene = engine_.CurrentScene();
    if (scene == nullptr) {
        Log::Warn("Sticky banner cannot be shown: no scene");
        return;
    }
    if (GameObject* shown = scene->Find(AdBannerStrip::OBJECT_NAME, true)) {
        scene->Destroy(*shown);
    }
    // Back from density-independent pixels to window pixels: one to one on a desktop.
    AdBannerStrip::Show(*scene, BANNER_SORT_ORDER, widthDp, BANNER_HEIGHT_DP, captions_.banner);
    Log::Write("Sticky banner " + adUnitId + " shown, " + std::to_string(widthDp) + " dp wide");
}

void LocalAdsService::SetCaptions(const AdCaptions& captions) {
    captions_ = captions;
    Scene* scene = engine_.CurrentScene();
    if (GameObject* shown =
            scene == nullptr ? nullptr : scene->Find(AdBannerStrip::OBJECT_NAME, true)) {
        if (auto* banner = shown->GetComponentInChildren<AdBannerStrip>(true)) {
            banner->SetLabel(captions_.banner);
        }
    }
}

} // namespace platform
