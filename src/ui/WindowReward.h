#pragma once

#include "platform/AudioClip.h"
#include "platform/AudioSource.h"
#include "platform/Component.h"
#include "platform/Object.h"

#include <memory>
#include <optional>
#include <string>

namespace platform {
class Image;
class Text;
} // namespace platform

namespace tapquest {

// The reward window: a caption, what the reward is for, the amount with its currency's
// picture and a close button. It only shows the reward; the caller credits it.
class WindowReward : public platform::Component {
public:
    // Fills the window in; with `disableAd` its closing skips the interstitial gate (rewards
    // of purchases and videos). `currency` is a currency id, `value` the amount.
    void Initialize(const std::string& description, int currency, double value, bool disableAd);

    platform::Ref<platform::Text> labelReward_;
    platform::Ref<platform::Text> labelDescription_;
    platform::Ref<platform::Image> imageCurrency_;
    platform::Ref<platform::Text> labelGold_;
    platform::Ref<platform::Text> labelButtonClose_;
    // Played once when the window is filled in, through the window's own sound source.
    std::optional<platform::AudioClip> soundReward_;

private:
    std::unique_ptr<platform::AudioSource> rewardSource_;
};

} // namespace tapquest
