#pragma once

#include "Artwork.h"

namespace artgen {

// The currencies and the battle effects: coin, crystal and soul, the burst shown where the
// enemy is hit, the enemy's ground shadow, and the noise texture its dissolve reads.
class EffectArt {
public:
    static Artwork Coin();
    static Artwork Crystal();
    static Artwork Soul();
    static Artwork HitEffect();
    static Artwork EnemyShadow();
    // Greyscale value noise, smooth at several scales, that tiles; the dissolve effect hides
    // pixels whose noise lies below its fade.
    static Artwork Displacement();
};

} // namespace artgen
