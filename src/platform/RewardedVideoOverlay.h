#pragma once

#include "platform/AdCaptions.h"
#include "platform/Component.h"
#include "platform/Object.h"

#include <functional>
#include <string>

namespace platform {

class Button;
class Scene;
class Text;

// The simulated rewarded video on screen: a full-screen overlay above every other canvas that
// counts its seconds down, reports the reward when the count ends and then offers a close
// button; closing reports the dismissal. Both reports go through the engine's main-thread
// queue, so the caller hears them at the start of a later frame, never inside its own call.
class RewardedVideoOverlay : public Component {
public:
    using Report = std::function<void()>;

    // Object names, so that scenario scripts can reach the overlay's parts.
    static constexpr const char* OBJECT_NAME = "RewardedVideoOverlay";
    static constexpr const char* COUNTDOWN_NAME = "AdCountdown";
    static constexpr const char* CLOSE_BUTTON_NAME = "AdCloseButton";

    // Builds the overlay as a new root canvas of `scene` with sort order `sortOrder`; the
    // countdown of `seconds` of frame time starts with the next update.
    static RewardedVideoOverlay& Show(Scene& scene, double seconds, int sortOrder,
                                      const AdCaptions& captions, Report onRewarded,
                                      Report onDismissed);

    void Update() override;
    // An overlay that goes away without being closed (the scene ends, the ad is destroyed)
    // still reports the dismissal, so the caller never waits for one in vain.
    void OnDestroy() override;

    double SecondsLeft() const { return secondsLeft_; }
    bool IsRewarded() const { return rewarded_; }
    // The close button's action: ends the video once the countdown is over, and does nothing
    // before.
    void Close();

private:
    void Post(Report& report);

    double secondsLeft_ = 0.0;
    bool rewarded_ = false;
    Report onRewarded_;
    Report onDismissed_;
    std::string rewardEarned_;
    Ref<Text> countdown_;
    Ref<GameObject> closeButton_;
    int shownSeconds_ = -1;
};

} // namespace platform
