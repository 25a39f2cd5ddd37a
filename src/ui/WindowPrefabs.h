#pragma once

#include "platform/Component.h"
#include "platform/ObjectTemplate.h"

namespace tapquest {

// The registry of window templates, one slot per kind of window. The game scene holds one; it
// hands itself to the window manager when it starts. An empty slot is a window the game does
// not have yet: asking the manager for it is an error.
class WindowPrefabs : public platform::Component {
public:
    // Registers this registry with the window manager.
    void Start() override;

    platform::ObjectTemplate WindowItem;
    platform::ObjectTemplate WindowItemShort;
    platform::ObjectTemplate WindowReward;
    platform::ObjectTemplate WindowShop;
    platform::ObjectTemplate WindowDailyRewards;
    platform::ObjectTemplate WindowAchievements;
    platform::ObjectTemplate WindowText;
    platform::ObjectTemplate WindowConfirm;
    platform::ObjectTemplate WindowSettings;
    platform::ObjectTemplate WindowGachaGain;
    platform::ObjectTemplate TutorialOverlay;
};

} // namespace tapquest
