#pragma once

#include "platform/Component.h"

#include <cstddef>

namespace tapquest {

// The game's keys, each doing what the player's tap on the screen would. Esc closes the top
// window as its close button does (not the daily reward, which is only claimed), closes an open
// ability panel, or opens the settings when nothing is open; while a tutorial is shown it waits
// for the tutorial's own tap or skip. 1 to 5 tap the ability buttons from the top, and the same
// digit again on the panel it opened presses the panel's activate button. Space taps the enemy.
// Digits and Space do nothing while a window or a tutorial covers the game, as taps would find
// the window in the way; and while the simulated video plays no key reaches the game. Runs on
// the game controller's object, which adds it.
class KeyboardShortcuts : public platform::Component {
public:
    void Update() override;

private:
    void Escape();
    void Ability(std::size_t index);
    void TapEnemy();
};

} // namespace tapquest
