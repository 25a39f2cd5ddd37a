/*
 * Wires a yes/no window in two independent steps: Start labels the buttons and binds cancel, while
 * Initialize fills in the texts and passes the action to the confirm button. Neither step relies
 * on the other having run.
 */
#include "ui/WindowConfirmScript.h"

#include "core/Vocab.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Text.h"
#include "ui/WindowScript.h"
#include "ui/WindowTextScript.h"

#include <stdexcept>
#include <utility>

namespace tapquest {

namespace {

void SetButtonLabel(platform::GameObject& button, const std::string& text) {
    if (auto* label = button.GetComponentInChildren<platform::Text>(true)) {
        label->SetText(text);
    }
}

} // namespace

void WindowConfirmScript::Start() {
    if (buttonCancel_) {
        if (auto* button = buttonCancel_->GetComponent<platform::Button>()) {
            // The listener keeps a Ref to the window object and looks up WindowScript at the
            // click, so it does nothing once the window is gone.
            button->AddListener([window = platform::Ref<platform::GameObject>(GetGameObject())] {
                if (window) {
                    if (auto* script = window->GetComponent<WindowScript>()) {
                        script->Disappear();
                    }
                }
            });
        }
        SetButtonLabel(*buttonCancel_, Vocab::GetString("No"));
    }
    if (buttonConfirm_) {
        SetButtonLabel(*buttonConfirm_, Vocab::GetString("Yes"));
    }
}

void WindowConfirmScript::Initialize(const std::string& title, const std::string& description,
                                     ButtonScript::OnClickDelegate onClickConfirm) {
    auto* text = GetGameObject().GetComponent<WindowTextScript>();
    // Checked before anything is set, so a failed call leaves the texts and the confirm action
    // untouched.
    if (text == nullptr) {
        throw std::logic_error("Window template " + GetGameObject().Name() +
                               " has no WindowTextScript");
    }
    text->SetTitle(title);
    text->SetDescription(description);
    SetOnConfirmListener(std::move(onClickConfirm));
}

void WindowConfirmScript::SetOnConfirmListener(ButtonScript::OnClickDelegate onClick) {
    // Without a confirm button the action is dropped and no error is raised.
    if (!buttonConfirm_) {
        return;
    }
    // The component is added first so that the lookup on the next line has one to find.
    buttonConfirm_->AddComponent<ButtonScript>();
    buttonConfirm_->GetComponent<ButtonScript>()->SetOnClickListener(std::move(onClick));
}

} // namespace tapquest
