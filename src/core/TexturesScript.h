#pragma once

#include "platform/Component.h"
#include "platform/Sprite.h"

#include <vector>

namespace tapquest {

// The one holder of the game's sprite sets: currency pictures, item and ability icons,
// monsters and the enemy's dissolve noise. It has no behaviour; the scene fills it and the
// parts that draw items, abilities, currencies and enemies read it. The indexing rules of each
// array belong to the part that reads it.
class TexturesScript : public platform::Component {
public:
    platform::Sprite coinsSprite_;
    platform::Sprite diamondsSprite_;
    platform::Sprite soulsSprite_;
    // Item-ability icons.
    std::vector<platform::Sprite> iconSprites_;
    // Ordinary enemies.
    std::vector<platform::Sprite> monsterSprites_;
    platform::Sprite goldenMonsterSprite_;
    // Player-ability icons, by ability type minus 1.
    std::vector<platform::Sprite> abilityIconSprites_;
    // The click weapon and the automatic-damage items, with their icons.
    std::vector<platform::Sprite> iconAllies_;
    // The soul items, with their icons.
    std::vector<platform::Sprite> iconReborns_;
    // The crystal items.
    std::vector<platform::Sprite> iconInappItems_;
    // The noise texture of the enemy's dissolve effect.
    platform::Sprite displacement_;
};

} // namespace tapquest
