#include "economy/PlayerItemFactory.h"

#include <array>

namespace tapquest {

namespace {

// One item ability of an automatic-attack item: its type and its effect.
struct AbilityCell {
    int type;
    float effect;
};

using AbilityRow = std::array<AbilityCell, 5>;

// The item levels at which the five abilities of a row unlock, in row order.
constexpr std::array<int, 5> ABILITY_LEVELS = {10, 25, 50, 75, 100};

// Rows by power 1 to 25. Most abilities multiply the item's own damage; the others are spread
// over the powers so that each stretch of the game brings a new kind of bonus.
constexpr std::array<AbilityRow, 25> ABILITY_ROWS = {{
    {{{1, 1.0f}, {5, 0.02f}, {1, 1.25f}, {1, 1.5f}, {1, 2.0f}}},
    {{{1, 1.0f}, {1, 1.25f}, {2, 0.1f}, {1, 1.5f}, {1, 2.0f}}},
    {{{1, 1.0f}, {4, 0.2f}, {1, 1.25f}, {1, 1.5f}, {6, 5.0f}}},
    {{{1, 1.0f}, {2, 0.2f}, {1, 1.25f}, {5, 0.01f}, {1, 2.0f}}},
    {{{2, 0.25f}, {4, 0.25f}, {1, 1.5f}, {1, 2.0f}, {6, 5.0f}}},
    {{{1, 1.0f}, {1, 1.25f}, {1, 1.5f}, {1, 1.75f}, {1, 2.0f}}},
    {{{3, 0.01f}, {1, 1.25f}, {1, 1.5f}, {1, 1.75f}, {2, 0.15f}}},
    {{{1, 1.0f}, {4, 0.25f}, {1, 1.5f}, {1, 1.75f}, {1, 2.0f}}},
    {{{1, 1.0f}, {1, 1.25f}, {1, 1.5f}, {1, 1.75f}, {1, 2.0f}}},
    {{{1, 1.0f}, {1, 1.25f}, {1, 1.5f}, {1, 1.75f}, {5, 0.005f}}},
    {{{1, 1.0f}, {1, 1.25f}, {1, 1.5f}, {1, 1.75f}, {2, 0.2f}}},
    {{{1, 1.0f}, {1, 1.25f}, {1, 1.5f}, {1, 1.75f}, {1, 2.0f}}},
    {{{4, 0.1f}, {1, 1.25f}, {1, 1.5f}, {1, 1.75f}, {2, 0.1f}}},
    {{{1, 1.0f}, {1, 1.25f}, {1, 1.5f}, {1, 1.75f}, {1, 2.0f}}},
    {{{1, 1.0f}, {1, 1.25f}, {1, 1.5f}, {1, 1.75f}, {3, 0.005f}}},
    {{{1, 1.0f}, {1, 1.25f}, {1, 1.5f}, {1, 1.75f}, {1, 2.0f}}},
    {{{1, 1.0f}, {4, 0.25f}, {1, 1.5f}, {1, 1.75f}, {2, 0.1f}}},
    {{{1, 1.0f}, {1, 1.25f}, {1, 1.5f}, {1, 1.75f}, {3, 0.005f}}},
    {{{1, 1.0f}, {1, 1.25f}, {1, 1.5f}, {1, 1.75f}, {5, 0.005f}}},
    {{{1, 1.0f}, {1, 1.25f}, {1, 1.5f}, {1, 1.75f}, {1, 2.0f}}},
    {{{1, 1.0f}, {1, 1.25f}, {1, 1.5f}, {1, 1.75f}, {4, 0.2f}}},
    {{{1, 1.0f}, {1, 1.25f}, {1, 1.5f}, {1, 1.75f}, {2, 0.2f}}},
    {{{1, 1.0f}, {1, 1.25f}, {1, 1.5f}, {1, 1.75f}, {1, 2.0f}}},
    {{{1, 1.0f}, {1, 1.25f}, {1, 1.5f}, {1, 1.75f}, {3, 0.005f}}},
    {{{5, 0.01f}, {1, 2.0f}, {4, 0.25f}, {2, 0.25f}, {3, 0.005f}}},
}};

// A power without a row of its own.
constexpr AbilityRow DEFAULT_ROW = {{{1, 1.0f}, {1, 1.25f}, {1, 1.5f}, {1, 1.75f}, {1, 2.0f}}};

} // namespace

std::unique_ptr<PlayerItem> PlayerItemFactory::CreateAutoAttackItem(int power) const {
    auto item = std::make_unique<PlayerItem>(PlayerItem::ID_AUTO_ATTACK_ITEM_A + power,
                                             PlayerItem::TYPE_AUTO_ATTACK);
    item->Initialize(static_cast<float>(power), static_cast<float>(power), power);
    const bool hasRow = power >= 1 && power <= static_cast<int>(ABILITY_ROWS.size());
    const AbilityRow& row =
        hasRow ? ABILITY_ROWS[static_cast<std::size_t>(power - 1)] : DEFAULT_ROW;
    for (std::size_t i = 0; i < row.size(); ++i) {
        item->AddItemAbility(ItemAbility(row[i].type, ABILITY_LEVELS[i], row[i].effect),
                             abilityIconCount_);
    }
    return item;
}

} // namespace tapquest
