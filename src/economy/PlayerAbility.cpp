/*
 * Runs a timed ability through its unlocking, its active time and its cooldown. Activate stamps
 * the owner's wall clock into lastActiveTime_, and both the active time and the cooldown are
 * measured from that one stamp. Update has to be called regularly, as it is what opens the lock
 * and ends the active time. The stamp is stored through the owner on activation and when following
 * the wall clock alters it.
 */
#include "economy/PlayerAbility.h"

#include "core/TextWithNumber.h"
#include "core/Tools.h"
#include "core/Vocab.h"
#include "economy/AbilityOwner.h"

#include <algorithm>

namespace tapquest {

// Type 1 unlocks at level 4, type 2 at level 9 and so on, which are the boss levels of LevelRules.
PlayerAbility::PlayerAbility(AbilityOwner& owner, int type, int durationInSeconds,
                             int cooldownInSeconds)
    : owner_(&owner), abilityType_(type),
      // One cooldown in the past: ready as soon as it unlocks.
      lastActiveTime_(-static_cast<double>(cooldownInSeconds)), duration_(durationInSeconds),
      cooldown_(cooldownInSeconds), levelToUnlock_(type * 5 - 1) {}

void PlayerAbility::Update() {
    CheckUnlocked();
    // The comparison is strict, so the ability still counts as active at exactly its duration.
    if (isActive_ && Elapsed() > duration_) {
        isActive_ = false;
    }
}

void PlayerAbility::FollowWallClock(double now) {
    if (lastActiveTime_.Follow(now)) {
        owner_->StorePlayerAbility(*this);
    }
}

// Unlocking is one-way here: a later drop of the highest reached level does not lock the ability
// again.
void PlayerAbility::CheckUnlocked() {
    if (isLocked_ && owner_->GetMaximumReachedLevel() >= levelToUnlock_) {
        isLocked_ = false;
    }
}

// Also asks the owner, so the answer is right even before the next Update has cleared the flag;
// CanActivate looks at the flag alone.
bool PlayerAbility::IsUnlocked() const {
    return !isLocked_ || owner_->GetMaximumReachedLevel() >= levelToUnlock_;
}

bool PlayerAbility::CanActivate() const {
    if (isLocked_) {
        return false;
    }
    // The cooldown counts from the activation, not from the end of the boost.
    return Elapsed() >= cooldown_;
}

// Does not check the lock or the cooldown, so the caller asks CanActivate first. The time is set
// before the store call, which writes it.
void PlayerAbility::Activate() {
    isActive_ = true;
    lastActiveTime_.Set(owner_->GetTotalSeconds());
    owner_->StorePlayerAbility(*this);
}

int PlayerAbility::GetActiveTimeLeft() const {
    if (!isActive_) {
        return 0;
    }
    return Tools::TruncateToInt(duration_ - Elapsed());
}

int PlayerAbility::GetTimeToActivate() const {
    // The clamp keeps a finished cooldown at 0. Fractions are cut off, so 0 can already show in
    // the last second, while CanActivate is still false.
    return Tools::TruncateToInt(std::max(0.0, cooldown_ - Elapsed()));
}

int PlayerAbility::GetDuration() const {
    return Tools::TruncateToInt(duration_);
}

int PlayerAbility::GetCooldown() const {
    return Tools::TruncateToInt(cooldown_);
}

int PlayerAbility::GetIconIndex(int iconCount) const {
    const int index = abilityType_ - 1;
    // Types start at 1 and icons at 0; a type without a sprite gives -1.
    return index >= 0 && index < iconCount ? index : -1;
}

std::string PlayerAbility::GetDescription() const {
    switch (abilityType_) {
    case ABILITY_AUTOCLICK:
        // The numbers in these texts are literals, not read from the ability's effect, so a change
        // of its strength has to be repeated here.
        return TextWithNumber::Fill(Vocab::GetString("PlayerAbilityAutoClick"), "10");
    case ABILITY_CRIT_CHANCE:
        return Vocab::GetString("PlayerAbilityCritChance");
    case ABILITY_DAMAGE_BOOST:
        return TextWithNumber::Fill(Vocab::GetString("PlayerAbilityDamageBoost"), "100");
    case ABILITY_COIN_BOOST:
        return TextWithNumber::Fill(Vocab::GetString("PlayerAbilityCoinBoost"), "100");
    case ABILITY_COIN_CLICK: {
        // The coin-doubling video doubles the share of a tap's damage paid as coins.
        const bool doubled = owner_->IsX2CoinsRewardedVideoActive();
        return TextWithNumber::Fill(Vocab::GetString("PlayerAbilityCoinClick"),
                                    doubled ? "10" : "5");
    }
    default:
        return {};
    }
}

double PlayerAbility::Elapsed() const {
    return lastActiveTime_.Elapsed(owner_->GetTotalSeconds());
}

} // namespace tapquest
