#pragma once

namespace tapquest {

class StateDump;

// The game's fields of a scenario's `dump`: levels and wave, currencies, the live enemy, the
// boss timer, the windows, the items and abilities, the statistics and the coins waiting to be
// collected, read from the running game session and its scene.
class GameStateDump {
public:
    // Adds the game's fields to `dump`; they read as empty (null enemy, no windows) while the
    // game scene is not loaded yet.
    static void AddTo(StateDump& dump);
};

} // namespace tapquest
