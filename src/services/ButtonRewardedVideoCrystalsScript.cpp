/*
 * Takes both the caption and the confirmation's amount from the WebApi constant that is also
 * credited after the video, so the number promised and the number paid can't drift apart.
 */
#include "services/ButtonRewardedVideoCrystalsScript.h"

#include "platform/GameObject.h"
#include "platform/Text.h"
#include "services/RewardedVideoOffer.h"
#include "services/WebApi.h"

#include <string>

namespace tapquest {

void ButtonRewardedVideoCrystalsScript::Start() {
    if (auto* caption = labelReward_->GetComponentInChildren<platform::Text>(true)) {
        caption->SetText("+" + std::to_string(WebApi::CRYSTALS_FOR_VIDEO));
    }
}

void ButtonRewardedVideoCrystalsScript::OnClick() {
    RewardedVideoOffer::Open("CrystalsForVideoReward", WebApi::CRYSTALS_FOR_VIDEO,
                             WebApi::REWARDED_VIDEO_CRYSTALS);
}

} // namespace tapquest
