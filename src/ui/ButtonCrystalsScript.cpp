/*
 * Turns a click on the object's button into a request for the shop window, asking WindowGui at the
 * moment of the click whether anything is already open.
 */
#include "ui/ButtonCrystalsScript.h"

#include "platform/Button.h"
#include "platform/GameObject.h"
#include "ui/WindowGui.h"

namespace tapquest {

void ButtonCrystalsScript::Start() {
    if (auto* button = GetGameObject().GetComponent<platform::Button>()) {
        button->AddListener([self = platform::Ref<ButtonCrystalsScript>(this)] {
            if (self) {
                self->ShowCrystalShop();
            }
        });
    }
}

void ButtonCrystalsScript::ShowCrystalShop() {
    if (WindowGui::Get().IsEmpty()) {
        WindowGui::Get().CreateWindowShop();
    }
}

} // namespace tapquest
