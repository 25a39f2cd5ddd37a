#pragma once

#include "platform/Component.h"
#include "platform/Object.h"

#include <vector>

namespace platform {
class Button;
class GameObject;
} // namespace platform

namespace tapquest {

// The daily-reward window: the seven days of the cycle, the days before today faded, today's
// shining, and one button that pays today's reward (crystals, or gacha pulls on the last day)
// and closes the window at once. The game opens it on a new calendar day.
class WindowDailyReward : public platform::Component {
public:
    // Days in one cycle of the streak.
    static constexpr int DAYS = 7;

    // The day of the cycle a stored streak stands for: the streak modulo the cycle, never
    // negative, whatever the store held.
    static int DayOf(int streak);

    // Marks the days before the streak's day as rewarded, that day as today's and the rest as
    // waiting. Throws std::logic_error when the template holds fewer than seven day frames.
    void Initialize(int streak);
    // Shows the window's dimming backdrop and binds the claim button.
    void Start() override;
    // The claim button's handler: pays today's reward and destroys the window, with no closing
    // sound and no interstitial.
    void OnClickClaimReward();

    int GetStreak() const { return streak_; }

    // Scene data, set by the window's template: the day frames in day order, each with a
    // PanelDailyRewardScript, and the claim button.
    std::vector<platform::Ref<platform::GameObject>> dailyRewardFrames_;
    platform::Ref<platform::Button> buttonClaimReward_;

private:
    int streak_ = 0;
};

} // namespace tapquest
