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
    platform::Sprite _CoinsSprite;
    platform::Sprite _DiamondsSprite;
    platform::Sprite _SoulsSprite;
    // Item-ability icons.
    std::vector<platform::Sprite> _IconSprites;
    // Ordinary enemies.
    std::vector<platform::Sprite> _MonsterSprites;
    platform::Sprite _GoldenMonsterSprite;
    // Player-ability icons, by ability type minus 1.
    std::vector<platform::Sprite> _AbilityIconSprites;
    // The click weapon and the automatic-damage items, with their icons.
    std::vector<platform::Sprite> _IconAllies;
    // The soul items, with their icons.
    std::vector<platform::Sprite> _IconReborns;
    // The crystal items.
    std::vector<platform::Sprite> _IconInappItems;
    // The noise texture of the enemy's dissolve effect.
    platform::Sprite _Displacement;
};

} // namespace tapquest
