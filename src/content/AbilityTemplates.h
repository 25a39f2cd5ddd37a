#pragma once

#include "platform/GameObject.h"

namespace tapquest {

// The templates of the ability column on the 1080×1920 interface reference: the first ability
// button, which the game controller copies one button-height further down for every other
// ability, and the activation panel a button opens.
class AbilityTemplates {
public:
    // The name the game controller finds the first button by.
    static constexpr const char* BUTTON_ABILITY = "ButtonAbility";
    static constexpr const char* PANEL_ACTIVATE_ABILITY = "PanelActivateAbility";

    // "ButtonAbility": a round button at the top of the column on the left edge of `parent`,
    // with the ability's icon and its label.
    static platform::GameObject& ButtonAbility(platform::Scene& scene,
                                               platform::GameObject* parent);
    // The activation panel, anchored at the centre of `parent` so that it can place itself at
    // the height of the tap: description, activate button and close button.
    static platform::GameObject& PanelActivateAbility(platform::Scene& scene,
                                                      platform::GameObject* parent);
};

} // namespace tapquest
