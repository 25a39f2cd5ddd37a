#include "economy/ItemAbility.h"

#include "economy/Economics.h"
#include "economy/PlayerItem.h"
#include "economy/TextWithNumber.h"
#include "player/Tools.h"
#include "player/Vocab.h"

#include <stdexcept>
#include <string_view>

namespace tapquest {

namespace {

std::string_view DescriptionKey(int type) {
    switch (type) {
    case ItemAbility::TYPE_ABILITY_BONUS_DAMAGE:
        return "ItemAbilityBonusDamage";
    case ItemAbility::TYPE_ABILITY_BONUS_DAMAGE_TO_ALL_ITEMS:
        return "ItemAbilityBonusDamageToAllItems";
    case ItemAbility::TYPE_ABILITY_BONUS_CLICK_DAMAGE_BY_DPS:
        return "TypeAbilityBonusClickDamageByDPS";
    case ItemAbility::TYPE_ABILITY_BONUS_COINS_MODIFIER:
        return "ItemAbilityBonusCoinsModifier";
    case ItemAbility::TYPE_ABILITY_BONUS_CRIT_CHANCE:
        return "ItemAbilityBonusCritChance";
    case ItemAbility::TYPE_ABILITY_BONUS_CRIT_DAMAGE_MULTIPLIER:
        return "ItemAbilityBonusCritDamageMultiplier";
    default:
        return {};
    }
}

} // namespace

ItemAbility::ItemAbility(int type, int levelReq, float effect, int icon)
    : _LevelRequred(levelReq), _Type(type), _EffectValue(effect), _Icon(icon) {}

double ItemAbility::GetCost() const {
    if (_Item == nullptr) {
        throw std::logic_error("An item ability without an item has no price");
    }
    return Economics::CalculateItemAbilityCost(*_Item, _LevelRequred);
}

void ItemAbility::SetBought(bool state, bool save) {
    _Bought = state;
    if (save && _Item != nullptr) {
        _Item->Store();
    }
}

int ItemAbility::GetItemLevel() const {
    return _Item != nullptr ? _Item->GetLevel() : 0;
}

std::string ItemAbility::GetDescription() const {
    const std::string_view key = DescriptionKey(_Type);
    if (key.empty()) {
        return {};
    }
    const float percent = _EffectValue * 100.0f;
    return TextWithNumber::Fill(Vocab::GetString(key), Tools::FloatToShortString(percent));
}

} // namespace tapquest
