#pragma once

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/ObjectTemplate.h"

namespace platform {
class GameObject;
}

namespace tapquest {

// The achievements window: one row per achievement, in table order, stacked down from the top
// of the list's area.
class WindowAchievementsScript : public platform::Component {
public:
    // Rows stand this share of a row's height apart.
    static constexpr float ROW_STEP = 1.005f;
    static constexpr float ROW_X = -3.0f;

    // Builds and places a row for every achievement of the player data; the window manager
    // calls it when the window opens.
    void Initialize();

    // Set by the window's template: the container the rows go into (its parent's height is
    // the list's), and the row's template.
    platform::Ref<platform::GameObject> panelAchievements_;
    platform::ObjectTemplate panelAchievement_;
};

} // namespace tapquest
