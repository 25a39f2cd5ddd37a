#pragma once

namespace tapquest {

class PlayerAbility;

// What a timed player ability needs of the player data that owns it: the progress that unlocks
// it, the wall clock its cooldown counts on, and the store its activation time survives in.
// PlayerData implements it; tests use a small fake.
class AbilityOwner {
public:
    virtual ~AbilityOwner() = default;

    // The highest level entered since the last reincarnation.
    virtual int GetMaximumReachedLevel() = 0;
    // Wall-clock seconds since the game's epoch, as every stored time is counted.
    virtual double GetTotalSeconds() = 0;
    // Writes the ability's last activation time at once.
    virtual void StorePlayerAbility(const PlayerAbility& ability) = 0;
    // Whether the coin-doubling video reward is running.
    virtual bool IsX2CoinsRewardedVideoActive() = 0;
};

} // namespace tapquest
