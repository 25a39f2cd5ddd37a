/*
 * Shows the player's place in the daily cycle and pays the day's reward on a claim. Initialize
 * reduces the streak to a day index, keeps it in streak_ and sets each frame's state from it.
 * Start binds the button to the claim handler, which uses streak_ again to find the frame that
 * knows the reward, so Initialize has to run before a claim.
 */
#include "meta/WindowDailyReward.h"

#include "core/Vocab.h"
#include "economy/PlayerItem.h"
#include "meta/PanelDailyRewardScript.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "player/PlayerData.h"
#include "ui/WindowGui.h"
#include "ui/WindowScript.h"

#include <stdexcept>
#include <string>

namespace tapquest {

namespace {

// An empty Ref and a missing component both throw, so callers can use the result without a check.
PanelDailyRewardScript& PanelOf(const platform::Ref<platform::GameObject>& frame) {
    auto* panel = frame ? frame->GetComponent<PanelDailyRewardScript>() : nullptr;
    if (panel == nullptr) {
        throw std::logic_error("A daily-reward frame has no PanelDailyRewardScript");
    }
    return *panel;
}

} // namespace

int WindowDailyReward::DayOf(int streak) {
    // The remainder takes the sign of the streak in C++, hence the second step: -1 gives -1, then
    // 6, and stays 6, while 9 gives 2, then 9, and ends at 2.
    return (streak % DAYS + DAYS) % DAYS;
}

void WindowDailyReward::Initialize(int streak) {
    // This also guarantees that the claim handler's index, 0 to 6, lies inside the list.
    if (dailyRewardFrames_.size() < static_cast<std::size_t>(DAYS)) {
        throw std::logic_error("The daily-reward window has " +
                               std::to_string(dailyRewardFrames_.size()) +
                               " day frames; it needs " + std::to_string(DAYS));
    }
    streak_ = DayOf(streak);
    platform::Log::Write("Initialize window");
    for (std::size_t i = 0; i < dailyRewardFrames_.size(); ++i) {
        platform::Log::Write("Initialize window " + std::to_string(i));
        const int day = static_cast<int>(i);
        // A streak of 9 is day 2: frames 0 and 1 are already rewarded, frame 2 is today's and the
        // later ones wait.
        PanelOf(dailyRewardFrames_[i])
            .SetState(day == streak_  ? PanelDailyRewardScript::STATE_REWARDED_NOW
                      : day > streak_ ? PanelDailyRewardScript::STATE_NOT_REWARDED
                                      : PanelDailyRewardScript::STATE_ALREADY_REWARDED);
    }
}

void WindowDailyReward::Start() {
    if (auto* window = GetGameObject().GetComponent<WindowScript>()) {
        window->EnableFade();
    }
    if (buttonClaimReward_) {
        buttonClaimReward_->AddListener([self = platform::Ref<WindowDailyReward>(*this)] {
            if (self) {
                self->OnClickClaimReward();
            }
        });
    }
}

void WindowDailyReward::OnClickClaimReward() {
    // A window on its way out has paid already.
    if (GetGameObject().IsDestroying()) {
        return;
    }
    const PanelDailyRewardScript& today =
        PanelOf(dailyRewardFrames_[static_cast<std::size_t>(streak_)]);
    PlayerData& player = PlayerData::Get();
    if (today.IsLastDayReward()) {
        // The gacha result windows show this reward.
        player.AddGachaCount(PanelDailyRewardScript::LAST_DAY_REWARD_GACHA_COUNT);
    } else {
        const int amount = today.GetCrystalsReward();
        player.AddCurrency(PlayerItem::CURRENCY_CRYSTALS, amount);
        WindowGui::Get().CreateWindowReward(Vocab::GetString("Reward"),
                                            PlayerItem::CURRENCY_CRYSTALS, amount);
    }
    GetScene().Destroy(GetGameObject());
}

} // namespace tapquest
