/*
 * Prices an item ability, keeps its bought flag and writes its description. An ability starts
 * without an item; once SetItem has linked one, the price and level are read from that item and a
 * purchase is saved through it. The description joins a localized text, chosen by type, with the
 * effect as a percentage.
 */
#include "economy/ItemAbility.h"

#include "core/TextWithNumber.h"
#include "core/Tools.h"
#include "core/Vocab.h"
#include "economy/Economics.h"
#include "economy/PlayerItem.h"

#include <stdexcept>
#include <string_view>

namespace tapquest {

namespace {

// An empty key marks an unknown type, which GetDescription turns into an empty description rather
// than a look-up.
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
    : levelRequred_(levelReq), type_(type), effectValue_(effect), icon_(icon) {}

double ItemAbility::GetCost() const {
    if (item_ == nullptr) {
        throw std::logic_error("An item ability without an item has no price");
    }
    // The price depends on the item's power and the ability's required level, not on the item's
    // current level, so it stays put while the item is upgraded.
    return Economics::CalculateItemAbilityCost(*item_, levelRequred_);
}

void ItemAbility::SetBought(bool state, bool save) {
    bought_ = state;
    // The flag is already set when Store runs. Without an item the flag still changes, but nothing
    // is saved.
    if (save && item_ != nullptr) {
        item_->Store();
    }
}

int ItemAbility::GetItemLevel() const {
    return item_ != nullptr ? item_->GetLevel() : 0;
}

std::string ItemAbility::GetDescription() const {
    const std::string_view key = DescriptionKey(type_);
    if (key.empty()) {
        return {};
    }
    // An effect of 0.01 is shown as 1 and one of 1.5 as 150; a percent sign has to come from the
    // localized text.
    const float percent = effectValue_ * 100.0f;
    return TextWithNumber::Fill(Vocab::GetString(key), Tools::FloatToShortString(percent));
}

} // namespace tapquest
