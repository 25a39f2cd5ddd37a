#include "economy/PlayerItem.h"

#include "economy/Economics.h"
#include "economy/ItemOwner.h"
#include "economy/ItemSprites.h"
#include "economy/PlayerAbility.h"
#include "economy/TextWithNumber.h"
#include "player/Tools.h"
#include "player/Vocab.h"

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

PlayerItem::PlayerItem(int id, int type) : _Id(id), _Type(type) {}

void PlayerItem::SetCost(int cost, int costIncrement) {
    _Cost = cost;
    _CostIncrement = costIncrement;
}

void PlayerItem::Initialize(float effectValue, float effectValueInc, int power) {
    _EffectValue = effectValue;
    _EffectValueIncrement = effectValueInc;
    _Power = power;
}

std::string PlayerItem::GetKey() const {
    return "playeritem" + std::to_string(_Id);
}

bool PlayerItem::IsAtMaxLevel() const {
    return _MaxLevel > 0 && _Level >= _MaxLevel;
}

void PlayerItem::IncreaseLevels(int count) {
    Owner().IncreasePlayerStat("stat_total_item_level_ups", count);
    _Level += count;
    Store();
}

void PlayerItem::IncreaseRank(int count) {
    _Rank += count;
    Store();
}

void PlayerItem::Reset() {
    _Level = 0;
    for (ItemAbility& ability : _Abilities) {
        ability.SetBought(false, false);
    }
    Store();
}

void PlayerItem::Store() const {
    Owner().StorePlayerItem(*this);
}

void PlayerItem::AddItemAbility(ItemAbility ability, int iconSpriteCount) {
    _Abilities.push_back(ability);
    ItemAbility& added = _Abilities.back();
    added.SetItem(this);
    const int icon =
        ItemSprites::AbilityIconIndex(_Power, static_cast<int>(_Abilities.size()), iconSpriteCount);
    if (icon != ItemAbility::NO_ICON) {
        added.SetIcon(icon);
    }
}

double PlayerItem::CalculateEffectValue(int forLevel) const {
    if (forLevel == 0) {
        return 0.0;
    }
    double base = 0.0;
    if (_Type == TYPE_AUTO_ATTACK) {
        base = Economics::CalculateAutoAttackItemDamage(_Power, forLevel);
    } else {
        // The linear curve is computed in single precision, as the effect values are floats.
        const float linear = _EffectValue + _EffectValueIncrement * static_cast<float>(forLevel);
        base = static_cast<double>(linear);
    }
    if (_Type == TYPE_ATTACK || _Type == TYPE_AUTO_ATTACK) {
        return ApplyBonusDamageModifiers(base);
    }
    return base;
}

double PlayerItem::ApplyBonusDamageModifiers(double baseValue) const {
    ItemOwner& owner = Owner();
    double value = baseValue;
    for (const ItemAbility& ability : _Abilities) {
        if (ability.GetAbilityType() == ItemAbility::TYPE_ABILITY_BONUS_DAMAGE &&
            ability.IsBought()) {
            value *= static_cast<double>(ability.GetEffectValue() + 1.0f);
        }
    }
    if (_Type == TYPE_AUTO_ATTACK) {
        value *= owner.CalculateTotalDamageToAutoAttackItemsMultiplier();
    }
    const float rankFactor = static_cast<float>(_Rank) * DAMAGE_PER_RANK_INCREMENT_COEF + 1.0f;
    value *= static_cast<double>(rankFactor);
    value *= owner.CalculateTotalDamageToAllItemsByItemAbilityMultiplier();
    value *= owner.CalculateTotalDamageMultiplier();
    if (owner.IsPlayerAbilityActive(PlayerAbility::ABILITY_DAMAGE_BOOST)) {
        value *= owner.CalculateAbilityDamageBoostCoef();
    }
    return value;
}

double PlayerItem::CalculateTotalItemAbilityEffectMultiplied(int itemAbilityType) const {
    double product = 1.0;
    for (const ItemAbility& ability : _Abilities) {
        if (ability.GetAbilityType() == itemAbilityType && ability.IsBought()) {
            product *= static_cast<double>(ability.GetEffectValue() + 1.0f);
        }
    }
    return product;
}

double PlayerItem::CalculateTotalItemAbilityEffectSum(int itemAbilityType) const {
    double sum = 0.0;
    for (const ItemAbility& ability : _Abilities) {
        if (ability.GetAbilityType() == itemAbilityType && ability.IsBought()) {
            sum += static_cast<double>(ability.GetEffectValue());
        }
    }
    return sum;
}

double PlayerItem::CalculateCost(int level) const {
    if (_Cost != 0) {
        // In 64 bits: a stored level far out of range must not wrap the price around.
        return static_cast<double>(static_cast<std::int64_t>(_Cost) +
                                   static_cast<std::int64_t>(level) * _CostIncrement);
    }
    if (_Type == TYPE_AUTO_ATTACK) {
        return Economics::CalculateAutoAttackItemCost(_Power, level);
    }
    return Economics::CalculateClickAttackItemCost(level);
}

double PlayerItem::CalculateCostOfLevels(int fromLevel, int count) const {
    double sum = 0.0;
    if (_Cost == 0 && _Type == TYPE_AUTO_ATTACK) {
        // The base term is the same for every level; computing it once halves the work of a
        // large multiple without changing a bit of any level's price.
        const double base = Economics::CalculateAutoAttackItemBaseCost(_Power);
        for (int k = 0; k < count; ++k) {
            sum += Economics::CalculateAutoAttackItemCost(base, fromLevel + k);
        }
    } else {
        for (int k = 0; k < count; ++k) {
            sum += CalculateCost(fromLevel + k);
        }
    }
    return std::floor(sum);
}

int PlayerItem::LimitLevelsToBuy(int count) const {
    if (_MaxLevel > 0) {
        count = std::min(count, _MaxLevel - _Level);
    }
    return std::max(count, 0);
}

std::string PlayerItem::GetDescription() const {
    const std::optional<DescriptionRule> rule = DescriptionOf(_Type);
    if (!rule) {
        return "error_get_description_player_item";
    }
    const double effect = CalculateEffectValue(_Level != 0 ? _Level : 1);
    // The percentage types have single-precision effects (0.02 is 0.0199999995...); rounding
    // the percentage back to single precision keeps the shown whole number from dropping to 1.
    const double shown =
        rule->percent ? static_cast<double>(static_cast<float>(effect * 100.0)) : effect;
    return TextWithNumber::Fill(Vocab::GetString(rule->key), Tools::NumberToString(shown));
}

ItemOwner& PlayerItem::Owner() const {
    if (_Owner == nullptr) {
        throw std::logic_error("Item " + GetKey() + " belongs to no player data");
    }
    return *_Owner;
}

} // namespace tapquest
