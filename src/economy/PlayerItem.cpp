/*
 * Works out an upgradable item's effect, damage, prices and effect text from its current level,
 * rank and bought abilities, and passes changes of that state to its owner for storing.
 * CalculateEffectValue picks a curve by type and sends the two damage types on through
 * ApplyBonusDamageModifiers; ShownEffect and GetDescription build on the same result. Prices start
 * at CalculateCost, which chooses between a fixed price and the economy formulas, and
 * CalculateCostOfLevels adds them up. No result is cached here, so a changed level, rank or owner
 * bonus shows in the next call. The owner has to be set before anything is stored or damage is
 * computed.
 */
#include "economy/PlayerItem.h"

#include "core/TextWithNumber.h"
#include "core/Tools.h"
#include "core/Vocab.h"
#include "economy/Economics.h"
#include "economy/ItemOwner.h"
#include "economy/ItemSprites.h"
#include "economy/PlayerAbility.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string_view>

namespace tapquest {

namespace {

// Text key of an item type's description; the percentage types show their effect × 100.
struct DescriptionRule {
    std::string_view key;
    bool percent;
};

// An empty result makes ShownEffect return nothing and GetDescription return its error text, so a
// new item type needs a case here before it can show a number.
std::optional<DescriptionRule> DescriptionOf(int type) {
    switch (type) {
    case PlayerItem::TYPE_ATTACK:
        return DescriptionRule{"ItemAttackDescription", false};
    case PlayerItem::TYPE_AUTO_ATTACK:
        return DescriptionRule{"ItemAutoAttackDescription", false};
    case PlayerItem::TYPE_AUTO_CLICK:
        return DescriptionRule{"ItemAutoClick", false};
    case PlayerItem::TYPE_AUTO_ATTACK_SPEED:
        return DescriptionRule{"ItemAutoAttackSpeedDescription", true};
    case PlayerItem::TYPE_CRIT_DAMAGE_MULTIPLIER:
        return DescriptionRule{"ItemCritDamageMultiplierDescription", true};
    case PlayerItem::TYPE_TOTAL_DAMAGE:
        return DescriptionRule{"ItemTotalDamage", true};
    case PlayerItem::TYPE_TOTAL_AUTO_ATTACK_DAMAGE_MULTIPLIER:
        return DescriptionRule{"ItemReincarnationAutoAttackDamage", true};
    case PlayerItem::TYPE_TOTAL_CLICK_ATTACK_DAMAGE:
        return DescriptionRule{"ItemReincarnationClickDamage", true};
    case PlayerItem::TYPE_CRIT_CHANCE:
        return DescriptionRule{"ItemCritChance", true};
    case PlayerItem::TYPE_ENEMY_REWARD:
        return DescriptionRule{"ItemEnemyReward", true};
    default:
        return std::nullopt;
    }
}

} // namespace

PlayerItem::PlayerItem(int id, int type) : id_(id), type_(type) {}

void PlayerItem::SetCost(int cost, int costIncrement) {
    cost_ = cost;
    costIncrement_ = costIncrement;
}

void PlayerItem::Initialize(float effectValue, float effectValueInc, int power) {
    effectValue_ = effectValue;
    effectValueIncrement_ = effectValueInc;
    power_ = power;
}

std::string PlayerItem::GetKey() const {
    return "playeritem" + std::to_string(id_);
}

bool PlayerItem::IsAtMaxLevel() const {
    // The test for a maximum comes first: without it an item with no maximum (0) would count as
    // full already at level 0.
    return maxLevel_ > 0 && level_ >= maxLevel_;
}

void PlayerItem::IncreaseLevels(int count) {
    // Owner() throws when there is no owner, so in that case the level below stays as it was.
    Owner().IncreasePlayerStat("stat_total_item_level_ups", count);
    level_ += count;
    Store();
}

void PlayerItem::IncreaseRank(int count) {
    rank_ += count;
    Store();
}

void PlayerItem::Reset() {
    level_ = 0;
    for (ItemAbility& ability : abilities_) {
        ability.SetBought(false, false);
    }
    // Stored once, after the level and all abilities are cleared, so the owner is handed the
    // finished state.
    Store();
}

void PlayerItem::Store() const {
    Owner().StorePlayerItem(*this);
}

void PlayerItem::AddItemAbility(ItemAbility ability, int iconSpriteCount) {
    abilities_.push_back(ability);
    // The list holds its own copy, so the item and icon must be set on that element and not on the
    // parameter.
    ItemAbility& added = abilities_.back();
    added.SetItem(this);
    // The list already contains the new ability, so its size is the ability's position counted
    // from 1.
    const int icon =
        ItemSprites::AbilityIconIndex(power_, static_cast<int>(abilities_.size()), iconSpriteCount);
    if (icon != ItemAbility::NO_ICON) {
        added.SetIcon(icon);
    }
}

double PlayerItem::CalculateEffectValue(int forLevel) const {
    // Level 0 has to leave early: the linear curve would otherwise give effectValue_ to an item
    // not bought yet.
    if (forLevel == 0) {
        return 0.0;
    }
    double base = 0.0;
    if (type_ == TYPE_AUTO_ATTACK) {
        base = Economics::CalculateAutoAttackItemDamage(power_, forLevel);
    } else {
        // The linear curve is computed in single precision, as the effect values are floats.
        const float linear = effectValue_ + effectValueIncrement_ * static_cast<float>(forLevel);
        base = static_cast<double>(linear);
    }
    // The other types are bonuses themselves and return their bare curve value; with a start of 1
    // and an increment of 0.5, level 4 gives 3.
    if (type_ == TYPE_ATTACK || type_ == TYPE_AUTO_ATTACK) {
        return ApplyBonusDamageModifiers(base);
    }
    return base;
}

double PlayerItem::ApplyBonusDamageModifiers(double baseValue) const {
    ItemOwner& owner = Owner();
    double value = baseValue;
    for (const ItemAbility& ability : abilities_) {
        if (ability.GetAbilityType() == ItemAbility::TYPE_ABILITY_BONUS_DAMAGE &&
            ability.IsBought()) {
            // Effects are shares added to 1 and they compound: bought abilities of 1.0 and 1.25
            // give 2 × 2.25 = 4.5 times the damage.
            value *= static_cast<double>(ability.GetEffectValue() + 1.0f);
        }
    }
    if (type_ == TYPE_AUTO_ATTACK) {
        value *= owner.CalculateTotalDamageToAutoAttackItemsMultiplier();
    }
    // Rank 0 leaves the damage unchanged, and rank 3 gives 3 × 0.2 + 1 = 1.6.
    const float rankFactor = static_cast<float>(rank_) * DAMAGE_PER_RANK_INCREMENT_COEF + 1.0f;
    value *= static_cast<double>(rankFactor);
    value *= owner.CalculateTotalDamageToAllItemsByItemAbilityMultiplier();
    value *= owner.CalculateTotalDamageMultiplier();
    // Asked on each call, so the damage rises and falls with the boost without any change to the
    // item.
    if (owner.IsPlayerAbilityActive(PlayerAbility::ABILITY_DAMAGE_BOOST)) {
        value *= owner.CalculateAbilityDamageBoostCoef();
    }
    return value;
}

double PlayerItem::CalculateTotalItemAbilityEffectMultiplied(int itemAbilityType) const {
    double product = 1.0;
    for (const ItemAbility& ability : abilities_) {
        if (ability.GetAbilityType() == itemAbilityType && ability.IsBought()) {
            product *= static_cast<double>(ability.GetEffectValue() + 1.0f);
        }
    }
    return product;
}

double PlayerItem::CalculateTotalItemAbilityEffectSum(int itemAbilityType) const {
    double sum = 0.0;
    for (const ItemAbility& ability : abilities_) {
        if (ability.GetAbilityType() == itemAbilityType && ability.IsBought()) {
            // Unlike the product above, the bare effect is added without the 1, so 0.02 and 0.01
            // give about 0.03.
            sum += static_cast<double>(ability.GetEffectValue());
        }
    }
    return sum;
}

double PlayerItem::CalculateCost(int level) const {
    // The level is the one already owned: with a cost of 50 and an increment of 25, the first
    // purchase at level 0 costs 50 and the one at level 3 costs 125.
    if (cost_ != 0) {
        // In 64 bits: a stored level far out of range must not wrap the price around.
        return static_cast<double>(static_cast<std::int64_t>(cost_) +
                                   static_cast<std::int64_t>(level) * costIncrement_);
    }
    if (type_ == TYPE_AUTO_ATTACK) {
        return Economics::CalculateAutoAttackItemCost(power_, level);
    }
    return Economics::CalculateClickAttackItemCost(level);
}

double PlayerItem::CalculateCostOfLevels(int fromLevel, int count) const {
    double sum = 0.0;
    // This condition mirrors the choice made in CalculateCost; if one changes, the other must too,
    // or a multiple purchase would no longer cost the sum of its single levels.
    if (cost_ == 0 && type_ == TYPE_AUTO_ATTACK) {
        // The base term is the same for every level; computing it once halves the work of a
        // large multiple without changing a bit of any level's price.
        const double base = Economics::CalculateAutoAttackItemBaseCost(power_);
        for (int k = 0; k < count; ++k) {
            sum += Economics::CalculateAutoAttackItemCost(base, fromLevel + k);
        }
    } else {
        for (int k = 0; k < count; ++k) {
            sum += CalculateCost(fromLevel + k);
        }
    }
    // Rounded down once, after the sum: three levels at 10.4 cost 31, while rounding each would
    // give 30. A count of 0 or less gives 0.
    return std::floor(sum);
}

int PlayerItem::LimitLevelsToBuy(int count) const {
    if (maxLevel_ > 0) {
        // With a maximum of 10 and level 8, a request for 5 becomes 2; a level above the maximum
        // makes this negative, which the last line turns into 0.
        count = std::min(count, maxLevel_ - level_);
    }
    return std::max(count, 0);
}

std::string PlayerItem::GetDescription() const {
    const std::optional<DescriptionRule> rule = DescriptionOf(type_);
    const std::optional<double> shown = ShownEffect();
    if (!rule || !shown) {
        return "error_get_description_player_item";
    }
    return TextWithNumber::Fill(Vocab::GetString(rule->key), Tools::NumberToString(*shown));
}

std::optional<double> PlayerItem::ShownEffect() const {
    const std::optional<DescriptionRule> rule = DescriptionOf(type_);
    if (!rule) {
        return std::nullopt;
    }
    // For the damage types this includes the owner's bonuses and the rank, so the shown number can
    // change while the level stays the same.
    const double effect = CalculateEffectValue(level_ != 0 ? level_ : 1);
    // The percentage types have single-precision effects (0.05 comes out as 0.0499999970...);
    // the percentage is rounded to a thousandth before it is cut to a whole number, so the text
    // shows the bonus the rules give and not one point less.
    return rule->percent ? std::round(effect * 100.0 * 1000.0) / 1000.0 : effect;
}

// Const methods such as Store can still get a changeable owner, because the item's constness does
// not reach through the pointer.
ItemOwner& PlayerItem::Owner() const {
    if (owner_ == nullptr) {
        throw std::logic_error("Item " + GetKey() + " belongs to no player data");
    }
    return *owner_;
}

} // namespace tapquest
