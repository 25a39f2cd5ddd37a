/*
 * Connects the object's button to the settings window: Start adds a listener that calls
 * OnClickSettings through a handle, and an object without a button is left unwired.
 */
#include "ui/ButtonSettingsScript.h"

#include "platform/Button.h"
#include "platform/GameObject.h"
#include "ui/WindowGui.h"

namespace tapquest {

void ButtonSettingsScript::Start() {
    if (auto* button = GetGameObject().GetComponent<platform::Button>()) {
        button->AddListener([self = platform::Ref<ButtonSettingsScript>(this)] {
            if (self) {
                self->OnClickSettings();
            }
        });
    }
}

void ButtonSettingsScript::OnClickSettings() {
    WindowGui::Get().CreateWindowSettings();
}

} // namespace tapquest
