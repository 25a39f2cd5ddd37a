#pragma once

#include "economy/PlayerAbility.h"

#include <array>

namespace tapquest {

class AbilityOwner;
class ProgressStore;

// The five timed abilities, in type order 1 to 5 (ABILITY_AUTOCLICK to ABILITY_COIN_CLICK); the
// ability buttons are bound to them by position. Each keeps its last activation time in the
// store's ability record.
class PlayerAbilities {
public:
    static constexpr int COUNT = PlayerAbility::ABILITY_COIN_CLICK;
    using List = std::array<PlayerAbility, COUNT>;

    // The abilities of `owner`, locked and never activated until Load() reads their times.
    PlayerAbilities(AbilityOwner& owner, ProgressStore& store);
    PlayerAbilities(const PlayerAbilities&) = delete;
    PlayerAbilities& operator=(const PlayerAbilities&) = delete;

    // Reads every ability's last activation time into the existing objects; a missing time
    // reads as 0, one after now as now. Nothing else of an ability changes, so a second load
    // (after imported progress replaced the stored times) keeps a running boost and what was
    // unlocked.
    void Load();
    // Every frame, with the wall clock's reading: see PlayerAbility::FollowWallClock.
    void FollowWallClock(double now);

    List& All() { return abilities_; }
    const List& All() const { return abilities_; }

    // Whether an ability of `type` is running now; false for a type outside 1 to 5.
    bool IsActive(int type) const;

private:
    // Built once with the five abilities and never resized or reassigned: the interface keeps
    // pointers to them (ButtonAbilityScript, PanelActivateAbilityScript), which stay valid for
    // the whole session, across any reload, because a fixed array never moves its elements.
    List abilities_;
    AbilityOwner& owner_;
    ProgressStore& store_;
};

} // namespace tapquest
