/*
 * Turns an item or an ability into a position in the scene's sprite arrays. SpriteOf decides by
 * item type first and then by item id, and items known by neither fall back to the allies rule by
 * power. Only array lengths go in and positions come out, so no sprite is touched here.
 */
#include "economy/ItemSprites.h"

#include "economy/PlayerItem.h"

namespace tapquest {

namespace {

// Power wraps around the complete triples: with 10 sprites there are 3 sets, so power 4 takes set
// 1 and index 4. A negative power is refused because its remainder could be negative as well.
std::optional<ItemSprites::Index> AlliesSetOf(int power, int alliesCount) {
    const int sets = alliesCount / 3;
    if (sets == 0 || power < 0) {
        return std::nullopt;
    }
    return ItemSprites::Index{ItemSprites::Set::Allies, (power % sets) * 3 + 1};
}

} // namespace

std::optional<ItemSprites::Index> ItemSprites::SpriteOf(const PlayerItem& item, int alliesCount) {
    switch (item.GetItemType()) {
    case PlayerItem::TYPE_ATTACK:
        // Index 1 needs at least two elements.
        if (alliesCount < 2) {
            return std::nullopt;
        }
        return Index{Set::Allies, 1};
    case PlayerItem::TYPE_AUTO_ATTACK:
        return AlliesSetOf(item.GetItemPower(), alliesCount);
    default:
        break;
    }
    switch (item.GetId()) {
    case PlayerItem::ID_CRIT_MULTIPLIER_DIAMOND_ITEM:
        return Index{Set::InappItems, 3};
    case PlayerItem::ID_AUTO_CLICK_REWARDED_DIAMOND_ITEM:
        return Index{Set::InappItems, 2};
    case PlayerItem::ID_TOTAL_DAMAGE_DIAMOND_ITEM:
        return Index{Set::InappItems, 0};
    case PlayerItem::ID_CRIT_CHANCE_DIAMOND_ITEM:
        return Index{Set::InappItems, 1};
    case PlayerItem::ID_REINCARNATION_AUTO_ATTACK_DAMAGE_ITEM:
        return Index{Set::Reborns, 1};
    case PlayerItem::ID_REINCARNATION_CLICK_DAMAGE_ITEM:
        return Index{Set::Reborns, 4};
    case PlayerItem::ID_REINCARNATION_CRIT_CHANCE_ITEM:
        return Index{Set::Reborns, 7};
    case PlayerItem::ID_REINCARNATION_ENEMY_REWARD_ITEM:
        return Index{Set::Reborns, 10};
    default:
        return AlliesSetOf(item.GetItemPower(), alliesCount);
    }
}

int ItemSprites::AbilityIconIndex(int power, int abilityCount, int iconCount) {
    if (iconCount <= 0) {
        return -1;
    }
    // Abilities count from 1, hence the - 1: the first one of power 1 gets slot 5. With 12
    // sprites, the third of power 2 gets slot 12 and wraps to 0.
    const int slot = 5 * power + abilityCount - 1;
    return slot < 0 ? -1 : slot % iconCount;
}

} // namespace tapquest
