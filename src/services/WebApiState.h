#pragma once

#include "platform/ServiceSettings.h"

#include <string>

namespace tapquest {

// What the service facade remembers during one run: the kind of the rewarded video asked for
// last, the pacing gate's clock, the launch's language and the service settings. It belongs to
// the game session, so every run, and every test, starts from the start values.
struct WebApiState {
    // Decides what the next rewarded video pays.
    int lastRewardedVideoType_ = 0;
    // Game-epoch seconds when the interstitial gate last opened; 0 until the first call at a
    // level high enough for it.
    double lastInterstitialTime_ = 0.0;
    // "ru" or "en".
    std::string language_ = "en";
    platform::ServiceSettings settings_;
};

} // namespace tapquest
