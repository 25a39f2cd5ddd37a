#pragma once

#include "player/PlayerData.h"

namespace testsupport {

// Puts the player at `wave` of the current level the way the frame loop gets there: back to
// the first wave, then one wave at a time. Waves are never stored, so nothing is written.
inline void GoToWave(tapquest::PlayerData& player, int wave) {
    player.ResetWave();
    for (int i = 0; i < wave; ++i) {
        player.IncrementWave();
    }
}

} // namespace testsupport
