#include "economy/PlayerAbility.h"

#include "economy/AbilityOwner.h"
#include "economy/TextWithNumber.h"
#include "player/Tools.h"
#include "player/Vocab.h"

#include <algorithm>

namespace tapquest {

PlayerAbility::PlayerAbility(AbilityOwner& owner, int type, int durationInSeconds,
                             int cooldownInSeconds)
    : _Owner(&owner), _AbilityType(type),
      // One cooldown in the past: ready as soon as it unlocks.
      _LastActiveTime(-static_cast<double>(cooldownInSeconds)), _Duration(durationInSeconds),
      _Cooldown(cooldownInSeconds), _LevelToUnlock(type * 5 - 1) {}

void PlayerAbility::Update() {
    CheckUnlocked();
    if (_IsActive && Elapsed() > _Duration) {
        _IsActive = false;
    }
}

void PlayerAbility::CheckUnlocked() {
    if (_IsLocked && _Owner->GetMaximumReachedLevel() >= _LevelToUnlock) {
        _IsLocked = false;
    }
}

bool PlayerAbility::IsUnlocked() const {
    return !_IsLocked || _Owner->GetMaximumReachedLevel() >= _LevelToUnlock;
}

bool PlayerAbility::CanActivate() const {
    if (_IsLocked) {
        return false;
    }
    // The cooldown counts from the activation, not from the end of the boost.
    return Elapsed() >= _Cooldown;
}

void PlayerAbility::Activate() {
    _IsActive = true;
    _LastActiveTime = _Owner->GetTotalSeconds();
    _Owner->StorePlayerAbility(*this);
}

int PlayerAbility::GetActiveTimeLeft() const {
    if (!_IsActive) {
        return 0;
    }
    return Tools::TruncateToInt(_Duration - Elapsed());
}

int PlayerAbility::GetTimeToActivate() const {
    return Tools::TruncateToInt(std::max(0.0, _Cooldown - Elapsed()));
}

int PlayerAbility::GetDuration() const {
    return Tools::TruncateToInt(_Duration);
}

int PlayerAbility::GetCooldown() const {
    return Tools::TruncateToInt(_Cooldown);
}

int PlayerAbility::GetIconIndex(int iconCount) const {
    const int index = _AbilityType - 1;
    return index >= 0 && index < iconCount ? index : -1;
}

std::string PlayerAbility::GetDescription() const {
    switch (_AbilityType) {
    case ABILITY_AUTOCLICK:
        return TextWithNumber::Fill(Vocab::GetString("PlayerAbilityAutoClick"), "10");
    case ABILITY_CRIT_CHANCE:
        return Vocab::GetString("PlayerAbilityCritChance");
    case ABILITY_DAMAGE_BOOST:
        return TextWithNumber::Fill(Vocab::GetString("PlayerAbilityDamageBoost"), "100");
    case ABILITY_COIN_BOOST:
        return TextWithNumber::Fill(Vocab::GetString("PlayerAbilityCoinBoost"), "100");
    case ABILITY_COIN_CLICK: {
        // The coin-doubling video doubles the share of a tap's damage paid as coins.
        const bool doubled = _Owner->IsX2CoinsRewardedVideoActive();
        return TextWithNumber::Fill(Vocab::GetString("PlayerAbilityCoinClick"),
                                    doubled ? "10" : "5");
    }
    default:
        return {};
    }
}

double PlayerAbility::Elapsed() const {
    return _Owner->GetTotalSeconds() - _LastActiveTime;
}

} // namespace tapquest
