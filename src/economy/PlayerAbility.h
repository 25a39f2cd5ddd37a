#pragma once

#include "core/ClockStart.h"

#include <string>

namespace tapquest {

class AbilityOwner;

// One of the five timed boosts the player switches on from the ability buttons: it unlocks at a
// level, runs for its duration once activated and can be activated again a cooldown after its
// last activation. Only the activation time is stored, so cooldowns survive a restart; a clock
// moved back neither lengthens the boost nor the cooldown.
class PlayerAbility {
public:
    static constexpr int ABILITY_AUTOCLICK = 1;
    static constexpr int ABILITY_CRIT_CHANCE = 2;
    static constexpr int ABILITY_DAMAGE_BOOST = 3;
    static constexpr int ABILITY_COIN_BOOST = 4;
    static constexpr int ABILITY_COIN_CLICK = 5;

    // The game's abilities all run 20 seconds and recharge in 600.
    static constexpr int DURATION_SECONDS = 20;
    static constexpr int COOLDOWN_SECONDS = 600;

    // An ability of `type`, locked, not active and ready at once when unlocked; it unlocks at
    // highest reached level type × 5 − 1.
    PlayerAbility(AbilityOwner& owner, int type, int durationInSeconds, int cooldownInSeconds);

    // Called every frame by the ability's button: unlocks when the level is reached and ends the
    // boost on the first frame after its duration.
    void Update();
    // Called every frame with the wall clock's reading: a clock moved back moves the activation
    // time back as far (ClockStart), and the moved time is stored.
    void FollowWallClock(double now);

    // Unlocks the ability once the highest reached level gets to its unlock level; it then
    // stays unlocked in memory even if that level falls.
    void CheckUnlocked();
    void SetUnlocked() { isLocked_ = false; }
    // Unlocked in memory or by the highest reached level now; does not change the flag.
    bool IsUnlocked() const;
    int GetLevelToUnlock() const { return levelToUnlock_; }

    // Unlocked and a full cooldown since the last activation.
    bool CanActivate() const;
    // Starts the boost now and stores the activation time. The caller checks IsUnlocked() and
    // CanActivate() first.
    void Activate();

    bool IsActive() const { return isActive_; }
    // Whole seconds the boost still runs, 0 when not active.
    int GetActiveTimeLeft() const;
    // Whole seconds until the ability can be activated again, 0 when it can.
    int GetTimeToActivate() const;
    int GetDuration() const;
    int GetCooldown() const;

    double GetLastActiveTime() const { return lastActiveTime_.At(); }
    // Does not store; the load uses it.
    void SetLastActiveTime(double time) { lastActiveTime_.Set(time); }

    int GetAbilityType() const { return abilityType_; }
    // Index of the ability's icon among `iconCount` player-ability icon sprites, or −1 when the
    // array is too short.
    int GetIconIndex(int iconCount) const;
    // The localized text of the ability, or "" for an unknown type.
    std::string GetDescription() const;

private:
    double Elapsed() const;

    AbilityOwner* owner_;
    int abilityType_ = ABILITY_AUTOCLICK;
    bool isActive_ = false;
    ClockStart lastActiveTime_;
    double duration_;
    double cooldown_;
    bool isLocked_ = true;
    int levelToUnlock_;
};

} // namespace tapquest
