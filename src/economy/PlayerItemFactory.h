#pragma once

#include "economy/PlayerItem.h"

#include <memory>

namespace tapquest {

// Builds the automatic-attack items: their id, power, damage curve and the five item abilities
// of each power.
class PlayerItemFactory {
public:
    // `abilityIconCount` is the number of ability icon sprites the abilities pick theirs from.
    explicit PlayerItemFactory(int abilityIconCount) : abilityIconCount_(abilityIconCount) {}

    // The item of `power` (id 100 + power) with its abilities for levels 10, 25, 50, 75 and 100.
    // Powers 1 to 25 have their own abilities; any other power gets five bonus-damage ones.
    std::unique_ptr<PlayerItem> CreateAutoAttackItem(int power) const;

private:
    int abilityIconCount_;
};

} // namespace tapquest
