#include "ui/WindowConfirmScript.h"

#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Text.h"
#include "player/Vocab.h"
#include "ui/WindowScript.h"

namespace tapquest {

namespace {

void SetButtonLabel(platform::GameObject& button, const std::string& text) {
    if (auto* label = button.GetComponentInChildren<platform::Text>(true)) {
        label->SetText(text);
    }
}

} // namespace

void WindowConfirmScript::Start() {
    if (_ButtonCancel) {
        if (auto* button = _ButtonCancel->GetComponent<platform::Button>()) {
            button->AddListener([window = platform::Ref<platform::GameObject>(GetGameObject())] {
                if (window) {
                    if (auto* script = window->GetComponent<WindowScript>()) {
                        script->Disappear();
                    }
                }
            });
        }
        SetButtonLabel(*_ButtonCancel, Vocab::GetString("No"));
    }
    if (_ButtonConfirm) {
        SetButtonLabel(*_ButtonConfirm, Vocab::GetString("Yes"));
    }
}

void WindowConfirmScript::SetOnConfirmListener(ButtonScript::OnClickDelegate onClick) {
    if (!_ButtonConfirm) {
        return;
    }
    _ButtonConfirm->AddComponent<ButtonScript>();
    _ButtonConfirm->GetComponent<ButtonScript>()->SetOnClickListener(std::move(onClick));
}

} // namespace tapquest
