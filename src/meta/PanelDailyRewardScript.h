#pragma once

#include "platform/Component.h"
#include "platform/Material.h"
#include "platform/Object.h"
#include "platform/Sprite.h"

#include <memory>

namespace platform {
class GameObject;
class Text;
} // namespace platform

namespace tapquest {

// One day frame of the daily-reward window: it shows what the day pays and whether the day is
// past, being claimed or still to come; the day being claimed turns its sun and shimmers its
// border.
class PanelDailyRewardScript : public platform::Component {
public:
    static constexpr int STATE_NOT_REWARDED = 0;
    static constexpr int STATE_ALREADY_REWARDED = 1;
    static constexpr int STATE_REWARDED_NOW = 2;
    // Gacha pulls a last-day frame pays instead of crystals.
    static constexpr int LAST_DAY_REWARD_GACHA_COUNT = 2;
    // The sun turns clockwise at this many degrees a second.
    static constexpr float SUN_DEGREES_PER_SECOND = 60.0f;

    // Writes the reward amount on the frame's label.
    void Start() override;
    // Turns the sun and, on the day being claimed, sweeps the border's shimmer to and fro.
    void Update() override;

    // Shows the frame as a later day, a past day (half transparent) or the day being claimed
    // (sun shown, border shimmering); the window sets it once when it opens.
    void SetState(int state);
    int GetState() const { return state_; }
    bool IsLastDayReward() const { return lastDayReward_; }
    int GetCrystalsReward() const { return crystalsReward_; }

    // Scene data, set by the window's template; the sun, the border and the label may be
    // absent.
    platform::Ref<platform::GameObject> sun_;
    platform::Ref<platform::GameObject> border_;
    platform::Ref<platform::Text> labelReward_;
    std::shared_ptr<platform::Material> materialUIShining_;
    platform::Sprite noiseTexture_;
    int crystalsReward_ = 1;
    bool lastDayReward_ = false;

private:
    int state_ = STATE_NOT_REWARDED;
    float borderLightDt_ = 0.0f;
    float dtSpeed_ = 0.01f;
};

} // namespace tapquest
