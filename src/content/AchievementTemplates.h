#pragma once

#include "platform/GameObject.h"

namespace tapquest {

class WindowPrefabs;

// The achievements window on the 1080×1920 interface reference: its frame with the list of
// eleven rows, the row, the level badges drawn over a row's medal, and the main screen's
// button that opens it.
class AchievementTemplates {
public:
    // Names scenarios and look-ups find the pieces by.
    static constexpr const char* WINDOW = "WindowAchievements";
    static constexpr const char* BUTTON = "ButtonAchievements";
    static constexpr const char* ROW = "PanelAchievement";
    // One badge template (and one medal) per number of claimed levels, 0 to 8.
    static constexpr int BADGES = 9;
    // A row's height; the list is as tall as eleven rows with their gaps.
    static constexpr float ROW_HEIGHT = 128.0f;

    // Registers the achievements window.
    static void Register(WindowPrefabs& prefabs);
    // The achievements button, beside the level panel's back arrow on the game canvas.
    static platform::GameObject& BuildMainScreenButton(platform::GameObject& canvas);

    // "WindowAchievements": the title, a close button and the list the rows go into.
    static platform::GameObject& WindowAchievements(platform::Scene& scene,
                                                    platform::GameObject* parent);
    // "PanelAchievement": the medal with its holder, the description, the claim button with
    // its crystal, and the medals and badges the row picks from.
    static platform::GameObject& PanelAchievement(platform::Scene& scene,
                                                  platform::GameObject* parent);
    // "AchievementNum" + `claimed`: the rosette with the number of claimed levels on it.
    static platform::GameObject& Badge(platform::Scene& scene, platform::GameObject* parent,
                                       int claimed);
};

} // namespace tapquest
