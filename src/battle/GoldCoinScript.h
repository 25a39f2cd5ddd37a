#pragma once

#include "platform/Component.h"
#include "platform/ObjectTemplate.h"
#include "platform/Routine.h"

#include <memory>

namespace platform {
class Image;
}

namespace tapquest {

// One dropped coin on the interface canvas: it jumps to a spot below the enemy, fades in,
// waits, and pays its coins when the pointer passes over it or, if nobody touches it, when its
// lifetime of window-free play runs out, so no income is ever lost.
class GoldCoinScript : public platform::Component {
public:
    // Lifetime in 60-Hz frames: three minutes.
    static constexpr float ALIVE_FRAMES = 10800.0f;
    static constexpr float FADE_IN_SECONDS = 0.3f;
    static constexpr float JUMP_SECONDS = 0.5f;
    // How far the credited amount floats up, in window pixels.
    static constexpr float LABEL_RISE_PIXELS = 100.0f;

    // The jump, the turn and the fade-in.
    void Start() override;
    void Update() override;

    // The enemy sets the coin's worth right after dropping it.
    void SetReward(double reward) { reward_ = reward; }
    double GetReward() const { return reward_; }
    bool IsCollected() const { return isDestroyed_; }
    // Frames of lifetime left.
    float GetAliveTime() const { return aliveTimerSec_; }

    // Pays the coin once it has faded in; later calls do nothing.
    void Collect();

    // Scene data: the floating label that shows the amount credited.
    std::shared_ptr<const platform::ObjectTemplate> labelReward_;

private:
    platform::Routine DestroyAfterTime();
    void ShowRewardLabel(double credited);
    platform::Image& CoinImage() const;

    double reward_ = 0.0;
    float aliveTimerSec_ = ALIVE_FRAMES;
    bool isDestroyed_ = false;
};

} // namespace tapquest
