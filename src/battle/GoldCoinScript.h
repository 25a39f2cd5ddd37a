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
    // Coins waiting on screen at most. An open window stops every coin's countdown while
    // automatic damage keeps dropping more, so without a bound an idle night behind a window
    // piles up thousands of objects, each updated every frame. Fifty is more than a busy screen
    // shows; past it a new drop is added to the oldest waiting coin, which pays both.
    static constexpr int MAX_WAITING_COINS = 50;

    // The jump, the turn and the fade-in.
    void Start() override;
    void Update() override;

    // The enemy sets the coin's worth right after dropping it.
    void SetReward(double reward) { reward_ = reward; }
    double GetReward() const { return reward_; }
    // A drop merged into this waiting coin: it pays that too, with the bonuses of the moment
    // it is collected, as the drop's own coin would have.
    void AddReward(double reward) { reward_ += reward; }
    bool IsCollected() const { return isDestroyed_; }
    // Frames of lifetime left.
    float GetAliveTime() const { return aliveTimerSec_; }

    // Pays the coin once it has faded in; later calls do nothing.
    void Collect();

    // The oldest coin still waiting among `parent`'s children when at least `limit` of them
    // wait, or null when there is room for one more.
    static GoldCoinScript* OldestWaitingIfFull(const platform::GameObject& parent, int limit);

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
