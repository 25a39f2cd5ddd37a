/*
 * Turns a click on its object's button into opening the achievements window.
 */
#include "meta/ButtonAchievementsScript.h"

#include "meta/WindowAchievementsScript.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "ui/WindowGui.h"

namespace tapquest {

void ButtonAchievementsScript::Start() {
    if (auto* button = GetGameObject().GetComponent<platform::Button>()) {
        // The listener holds a checked reference, so a click after this component is gone does
        // nothing.
        button->AddListener([self = platform::Ref<ButtonAchievementsScript>(this)] {
            if (self) {
                self->OnClick();
            }
        });
    }
}

void ButtonAchievementsScript::OnClick() {
    WindowGui::Get().Open<WindowAchievementsScript>();
}

} // namespace tapquest
