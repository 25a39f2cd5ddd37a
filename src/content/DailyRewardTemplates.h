#pragma once

#include "platform/GameObject.h"

namespace tapquest {

class WindowPrefabs;

// The daily-reward window on the 1080×1920 interface reference: seven day frames, four on the
// top row and three below with the wide last day, and the claim button.
class DailyRewardTemplates {
public:
    // Crystals paid by the first six days of the cycle; the seventh pays gacha pulls. A week
    // comes to 65 crystals and two pulls.
    static constexpr int DAY_CRYSTALS[] = {5, 5, 10, 10, 15, 20};

    // Registers the daily-reward window.
    static void Register(WindowPrefabs& prefabs);

    // "WindowDailyReward": the title, the day frames "DayFrame1" to "DayFrame7" and the
    // "ButtonClaim" button. It has no close button: the claim is the way out.
    static platform::GameObject& Window(platform::Scene& scene, platform::GameObject* parent);
};

} // namespace tapquest
