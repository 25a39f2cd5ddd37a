/*
 * Builds the confirmation window for a rewarded video and supplies its confirm action. The action
 * is chosen by kind from two shared delegates, each of which forwards to WebApi when clicked.
 */
#include "services/RewardedVideoOffer.h"

#include "core/TextWithNumber.h"
#include "core/Vocab.h"
#include "platform/Log.h"
#include "services/WebApi.h"
#include "ui/WindowGui.h"

#include <exception>
#include <stdexcept>
#include <string>

namespace tapquest {

namespace {

ButtonScript::OnClickDelegate MakeShowVideo(int videoType) {
    // Captures the kind by value, so the delegate doesn't depend on the caller's variables.
    // Exceptions, such as a missing scene, end in the log instead of reaching the button's click
    // handling.
    return [videoType] {
        try {
            WebApi::ShowRewardedVideo(videoType);
        } catch (const std::exception& error) {
            platform::Log::Error(std::string("Error: ") + error.what());
        }
    };
}

} // namespace

void RewardedVideoOffer::Open(std::string_view textKey, int amount, int videoType) {
    WindowGui::Get().CreateWindowConfirm(
        Vocab::GetString("VideoReward"),
        TextWithNumber::Fill(Vocab::GetString(textKey), std::to_string(amount)),
        ShowVideo(videoType));
}

const ButtonScript::OnClickDelegate& RewardedVideoOffer::ShowVideo(int videoType) {
    // Static locals are built on the first call and live until the program ends, which keeps the
    // returned references valid.
    static const ButtonScript::OnClickDelegate crystals =
        MakeShowVideo(WebApi::REWARDED_VIDEO_CRYSTALS);
    static const ButtonScript::OnClickDelegate x2Coins =
        MakeShowVideo(WebApi::REWARDED_VIDEO_X2_COINS);
    switch (videoType) {
    case WebApi::REWARDED_VIDEO_CRYSTALS:
        return crystals;
    case WebApi::REWARDED_VIDEO_X2_COINS:
        return x2Coins;
    default:
        throw std::invalid_argument("no rewarded video of kind " + std::to_string(videoType));
    }
}

} // namespace tapquest
