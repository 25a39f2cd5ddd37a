#pragma once

#include "ui/ButtonScript.h"

#include <string_view>

namespace tapquest {

// The confirmation both rewarded-video buttons ask for before a video: a window that states
// the reward, whose confirm button alone starts the video.
class RewardedVideoOffer {
public:
    // Opens the confirmation titled "VideoReward" with the text `textKey`, its "$" replaced by
    // `amount`; confirming shows a video of kind `videoType`.
    static void Open(std::string_view textKey, int amount, int videoType);

    // The confirm action of a kind of video: made once and shared by every window of that kind.
    // Asks WebApi for the video; a failure on the way is logged as an error.
    static const ButtonScript::OnClickDelegate& ShowVideo(int videoType);
};

} // namespace tapquest
