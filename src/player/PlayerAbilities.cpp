#include "player/PlayerAbilities.h"

#include "player/ProgressStore.h"

namespace tapquest {

namespace {

PlayerAbility MakeAbility(AbilityOwner& owner, int type) {
    return PlayerAbility(owner, type, PlayerAbility::DURATION_SECONDS,
                         PlayerAbility::COOLDOWN_SECONDS);
}

} // namespace

PlayerAbilities::PlayerAbilities(AbilityOwner& owner, ProgressStore& store)
    : abilities_{{
          MakeAbility(owner, PlayerAbility::ABILITY_AUTOCLICK),
          MakeAbility(owner, PlayerAbility::ABILITY_CRIT_CHANCE),
          MakeAbility(owner, PlayerAbility::ABILITY_DAMAGE_BOOST),
          MakeAbility(owner, PlayerAbility::ABILITY_COIN_BOOST),
          MakeAbility(owner, PlayerAbility::ABILITY_COIN_CLICK),
      }},
      store_(store) {}

void PlayerAbilities::Load() {
    for (PlayerAbility& ability : abilities_) {
        store_.LoadPlayerAbility(ability);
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
