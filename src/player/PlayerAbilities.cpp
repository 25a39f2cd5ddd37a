/*
 * Holds the five timed abilities in a fixed array, restores their activation times from the store
 * and answers whether one of a given type is running. Load and FollowWallClock change the
 * abilities in place, so pointers to them survive.
 */
#include "player/PlayerAbilities.h"

#include "economy/AbilityOwner.h"
#include "player/ProgressStore.h"

namespace tapquest {

namespace {

PlayerAbility MakeAbility(AbilityOwner& owner, int type) {
    return PlayerAbility(owner, type, PlayerAbility::DURATION_SECONDS,
                         PlayerAbility::COOLDOWN_SECONDS);
}

} // namespace

// The order here is the position the ability buttons rely on, so it must stay the type order.
PlayerAbilities::PlayerAbilities(AbilityOwner& owner, ProgressStore& store)
    : abilities_{{
          MakeAbility(owner, PlayerAbility::ABILITY_AUTOCLICK),
          MakeAbility(owner, PlayerAbility::ABILITY_CRIT_CHANCE),
          MakeAbility(owner, PlayerAbility::ABILITY_DAMAGE_BOOST),
          MakeAbility(owner, PlayerAbility::ABILITY_COIN_BOOST),
          MakeAbility(owner, PlayerAbility::ABILITY_COIN_CLICK),
      }},
      owner_(owner), store_(store) {}

void PlayerAbilities::Load() {
    // Read once, so that all five stored times are held against the same moment.
    const double now = owner_.GetTotalSeconds();
    for (PlayerAbility& ability : abilities_) {
        store_.LoadPlayerAbility(ability, now);
    }
}

void PlayerAbilities::FollowWallClock(double now) {
    for (PlayerAbility& ability : abilities_) {
        ability.FollowWallClock(now);
    }
}

bool PlayerAbilities::IsActive(int type) const {
    for (const PlayerAbility& ability : abilities_) {
        if (ability.IsActive() && ability.GetAbilityType() == type) {
            return true;
        }
    }
    return false;
}

} // namespace tapquest
