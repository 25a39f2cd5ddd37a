#pragma once

#include "economy/PlayerItem.h"

#include <memory>
#include <optional>
#include <vector>

namespace tapquest {

class ItemOwner;

// The fixed list of everything the player can upgrade, built in code at every load and never
// changed afterwards, with the views the shop tabs list. Owns the items.
class ItemCatalogue {
public:
    // Builds the click weapon, the 24 automatic-attack items, the crystal items and the soul
    // items, in that order, all owned by `owner`; item abilities pick their icons among
    // `abilityIconCount` sprites. Levels, ranks and bought flags are left for the load to read.
    ItemCatalogue(ItemOwner& owner, int abilityIconCount);
    ItemCatalogue(const ItemCatalogue&) = delete;
    ItemCatalogue& operator=(const ItemCatalogue&) = delete;

    // The whole catalogue in catalogue order.
    const std::vector<PlayerItem*>& GetPlayerItems() const { return playerItems_; }
    // The coin items (the weapons tab); built on the first call and kept.
    const std::vector<PlayerItem*>& GetWeaponItems();
    // The crystal items (the support tab); built on the first call and kept.
    const std::vector<PlayerItem*>& GetSupportItems();
    // The soul items (the souls tab); a new list on every call.
    std::vector<PlayerItem*> GetReincarnationItems() const;

    // The item with `id`, or nullptr.
    PlayerItem* FindItem(int id) const;

private:
    std::vector<PlayerItem*> ItemsBoughtWith(int currency) const;
    void Append(std::unique_ptr<PlayerItem> item, ItemOwner& owner);

    std::vector<std::unique_ptr<PlayerItem>> owned_;
    std::vector<PlayerItem*> playerItems_;
    std::optional<std::vector<PlayerItem*>> cachedWeaponItems_;
    std::optional<std::vector<PlayerItem*>> cachedSupportItems_;
};

} // namespace tapquest
