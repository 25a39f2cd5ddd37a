#pragma once

#include "soundgen/Signal.h"

// The game's sound effects, each a short mono clip that starts and ends in silence.
namespace soundgen::effects {

// A button press: a small, dry tick.
Signal Click();
// A tap landing on the enemy: a punchy thump with a smack on top; heard on every tap, so
// it stays soft at the edges.
Signal Hit();
// An ordinary enemy vanishing: three variations so a run of kills does not repeat one sound.
Signal DeathPoof();
Signal DeathTumble();
Signal DeathPop();
// The golden piggy bank: a squeal and a burst of coins.
Signal DeathGolden();
// A coin collected: the two-note ding.
Signal Gold();
// A new level reached: a rising arpeggio into a bright chord.
Signal NewLevel();
Signal WindowOpen();
Signal WindowClose();
// Bought with coins: the till's clunk and the ring of coins.
Signal BuyCoins();
// Bought with crystals: a rising run of glassy bells.
Signal BuyCrystals();
// An item ability bought: a power-up sweep landing on a chord.
Signal BuyAbility();
// A player ability set off: a rising rush ending in a hit and bells.
Signal UseAbility();
// An achievement: a short fanfare.
Signal Achievement();

} // namespace soundgen::effects
