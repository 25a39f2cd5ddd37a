/*
 * Creates the game's upgradable items from constant tables and hands out views of them by
 * currency. The constructor sets up each item completely and passes it to Append, which gives it
 * its owner and files it twice: as an owning pointer and as a plain pointer in catalogue order.
 * The views filter the plain pointers, so they keep that order and own nothing. Two of the views
 * are cached, which relies on no item being added and no currency changing after construction.
 */
#include "economy/ItemCatalogue.h"

#include "economy/PlayerItemFactory.h"

#include <array>

namespace tapquest {

namespace {

constexpr int AUTO_ATTACK_ITEM_COUNT = 24;

// The click weapon's abilities: required level, type, effect.
struct ClickAbility {
    // The order here is level, then type, while the ItemAbility constructor takes type first. Both
    // are ints, so the compiler would not notice a swap.
    int level;
    int type;
    float effect;
};

constexpr std::array<ClickAbility, 5> CLICK_WEAPON_ABILITIES = {{
    {10, ItemAbility::TYPE_ABILITY_BONUS_DAMAGE, 1.0f},
    {25, ItemAbility::TYPE_ABILITY_BONUS_DAMAGE, 1.0f},
    {50, ItemAbility::TYPE_ABILITY_BONUS_CLICK_DAMAGE_BY_DPS, 0.01f},
    {75, ItemAbility::TYPE_ABILITY_BONUS_DAMAGE, 1.5f},
    {100, ItemAbility::TYPE_ABILITY_BONUS_DAMAGE, 2.0f},
}};

// An item bought with crystals or souls: no abilities, a linear effect, and either a fixed
// price (cost, increment) or, with cost 0, the click-weapon price curve.
struct PlainItem {
    int id;
    int type;
    int currency;
    float effectValue;
    float effectValueIncrement;
    // The crystal items carry a fixed price, such as 50 with an increment of 15, and the soul
    // items carry 0 and 0 to select the curve.
    int cost;
    int costIncrement;
    int maxLevel;
};

// The row order is the order of the crystal and soul views, so moving a row moves the item in
// those lists.
constexpr std::array<PlainItem, 8> PLAIN_ITEMS = {{
    {PlayerItem::ID_AUTO_CLICK_REWARDED_DIAMOND_ITEM, PlayerItem::TYPE_AUTO_CLICK,
     PlayerItem::CURRENCY_CRYSTALS, 0.0f, 1.0f, 50, 15, 30},
    {PlayerItem::ID_TOTAL_DAMAGE_DIAMOND_ITEM, PlayerItem::TYPE_TOTAL_DAMAGE,
     PlayerItem::CURRENCY_CRYSTALS, 0.0f, 0.25f, 40, 10, 40},
    {PlayerItem::ID_CRIT_CHANCE_DIAMOND_ITEM, PlayerItem::TYPE_CRIT_CHANCE,
     PlayerItem::CURRENCY_CRYSTALS, 0.01f, 0.01f, 50, 50, 5},
    {PlayerItem::ID_CRIT_MULTIPLIER_DIAMOND_ITEM, PlayerItem::TYPE_CRIT_DAMAGE_MULTIPLIER,
     PlayerItem::CURRENCY_CRYSTALS, 0.0f, 5.0f, 30, 5, 10},
    {PlayerItem::ID_REINCARNATION_AUTO_ATTACK_DAMAGE_ITEM,
     PlayerItem::TYPE_TOTAL_AUTO_ATTACK_DAMAGE_MULTIPLIER, PlayerItem::CURRENCY_SOULS, 0.0f, 1.0f,
     0, 0, 0},
    {PlayerItem::ID_REINCARNATION_CLICK_DAMAGE_ITEM, PlayerItem::TYPE_TOTAL_CLICK_ATTACK_DAMAGE,
     PlayerItem::CURRENCY_SOULS, 0.0f, 2.5f, 0, 0, 0},
    {PlayerItem::ID_REINCARNATION_CRIT_CHANCE_ITEM, PlayerItem::TYPE_CRIT_CHANCE,
     PlayerItem::CURRENCY_SOULS, 0.01f, 0.01f, 0, 0, 10},
    {PlayerItem::ID_REINCARNATION_ENEMY_REWARD_ITEM, PlayerItem::TYPE_ENEMY_REWARD,
     PlayerItem::CURRENCY_SOULS, 0.5f, 0.5f, 0, 0, 0},
}};

} // namespace

// Only the order of the Append calls decides the catalogue order: 1 click weapon, 24
// automatic-attack items and 8 plain items make 33.
ItemCatalogue::ItemCatalogue(ItemOwner& owner, int abilityIconCount) {
    auto weapon = std::make_unique<PlayerItem>(PlayerItem::ID_DAMAGE_ITEM, PlayerItem::TYPE_ATTACK);
    weapon->Initialize(0.0f, 1.0f, 1);
    for (const ClickAbility& ability : CLICK_WEAPON_ABILITIES) {
        weapon->AddItemAbility(ItemAbility(ability.type, ability.level, ability.effect),
                               abilityIconCount);
    }
    Append(std::move(weapon), owner);

    const PlayerItemFactory factory(abilityIconCount);
    // Powers run from 1 to 24 inclusive, and the factory gets nothing but the power to tell the
    // items apart.
    for (int power = 1; power <= AUTO_ATTACK_ITEM_COUNT; ++power) {
        Append(factory.CreateAutoAttackItem(power), owner);
    }

    for (const PlainItem& plain : PLAIN_ITEMS) {
        auto item = std::make_unique<PlayerItem>(plain.id, plain.type);
        item->Initialize(plain.effectValue, plain.effectValueIncrement, 1);
        item->SetCurrency(plain.currency);
        item->SetCost(plain.cost, plain.costIncrement);
        item->SetMaxLevel(plain.maxLevel);
        Append(std::move(item), owner);
    }
}

const std::vector<PlayerItem*>& ItemCatalogue::GetWeaponItems() {
    // The optional tells "not built yet" from "built and empty", so an empty list would not be
    // searched for again.
    if (!cachedWeaponItems_) {
        cachedWeaponItems_ = ItemsBoughtWith(PlayerItem::CURRENCY_COINS);
    }
    return *cachedWeaponItems_;
}

const std::vector<PlayerItem*>& ItemCatalogue::GetSupportItems() {
    if (!cachedSupportItems_) {
        cachedSupportItems_ = ItemsBoughtWith(PlayerItem::CURRENCY_CRYSTALS);
    }
    return *cachedSupportItems_;
}

// Returned by value, so a caller that loops over it must keep one result rather than call again
// for the end iterator.
std::vector<PlayerItem*> ItemCatalogue::GetReincarnationItems() const {
    return ItemsBoughtWith(PlayerItem::CURRENCY_SOULS);
}

// A linear search in which the first match wins, so a second item with the same id could never be
// found here.
PlayerItem* ItemCatalogue::FindItem(int id) const {
    for (PlayerItem* item : playerItems_) {
        if (item->GetId() == id) {
            return item;
        }
    }
    return nullptr;
}

std::vector<PlayerItem*> ItemCatalogue::ItemsBoughtWith(int currency) const {
    std::vector<PlayerItem*> items;
    for (PlayerItem* item : playerItems_) {
        if (item->GetCurrency() == currency) {
            items.push_back(item);
        }
    }
    return items;
}

void ItemCatalogue::Append(std::unique_ptr<PlayerItem> item, ItemOwner& owner) {
    item->SetOwner(owner);
    // The plain pointer has to be taken before the move below, which leaves `item` null. It stays
    // valid when owned_ grows, because the vector then moves the unique_ptrs and not the items
    // they point to.
    playerItems_.push_back(item.get());
    owned_.push_back(std::move(item));
}

} // namespace tapquest
