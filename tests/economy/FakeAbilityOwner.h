#pragma once

#include "economy/AbilityOwner.h"
#include "economy/PlayerAbility.h"

#include <vector>

namespace tapquest {

// Player data as a timed ability sees it: a level and a clock the test moves, and the
// activation times written to the store.
class FakeAbilityOwner : public AbilityOwner {
public:
    int GetMaximumReachedLevel() override { return maximumReachedLevel; }
    double GetTotalSeconds() override { return now; }
    void StorePlayerAbility(const PlayerAbility& ability) override {
        stored.push_back(ability.GetLastActiveTime());
    }
    bool IsX2CoinsRewardedVideoActive() override { return videoActive; }

    int maximumReachedLevel = 0;
    double now = 1.0e9;
    bool videoActive = false;
    std::vector<double> stored;
};

} // namespace tapquest
