/*
 * Polls the player's bonus every frame and switches the button between a locked countdown and an
 * idle look. The countdown text is rewritten on each active frame, while the idle look is applied
 * once and then skipped through the cached flag. Clicking only opens the offer; the change of look
 * follows from the player data.
 */
#include "services/ButtonRewardedVideoX2CoinsScript.h"

#include "core/Tools.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Text.h"
#include "player/PlayerData.h"
#include "services/RewardedVideoOffer.h"
#include "services/WebApi.h"

#include <string>

namespace tapquest {

void ButtonRewardedVideoX2CoinsScript::Start() {
    // The caption stays while the bonus runs too, a bonus the game was restarted during included.
    if (auto* caption = labelReward_->GetComponentInChildren<platform::Text>(true)) {
        caption->SetText("x2");
    }
    if (auto* button = GetGameObject().GetComponent<platform::Button>()) {
        // The listener holds a weak handle, so a click after this component is gone does nothing.
        button->AddListener([self = platform::Ref<ButtonRewardedVideoX2CoinsScript>(this)] {
            if (self) {
                self->OnClick();
            }
        });
    }
}

void ButtonRewardedVideoX2CoinsScript::Update() {
    platform::Button* button = button_.Of(GetGameObject());
    PlayerData& player = PlayerData::Get();
    if (player.IsX2CoinsRewardedVideoActive()) {
        // Clearing the flag here makes the first frame after the bonus restore the idle look.
        cachedx2 = false;
        if (button != nullptr) {
            button->interactable = false;
        }
        labelTimer_->SetText(Tools::GetTimeString(player.GetX2CoinsRewardedVideoTimeLeft()));
        return;
    }
    if (cachedx2) {
        return;
    }
    // The flag starts false, so the first idle frame also passes through here.
    cachedx2 = true;
    if (button != nullptr) {
        button->interactable = true;
    }
    labelTimer_->SetText("");
}

void ButtonRewardedVideoX2CoinsScript::OnClick() {
    RewardedVideoOffer::Open("X2CoinsForRewardedVideo", WebApi::X2_COINS_MINUTES,
                             WebApi::REWARDED_VIDEO_X2_COINS);
}

} // namespace tapquest
