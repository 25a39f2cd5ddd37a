#pragma once

#include "platform/Component.h"
#include "platform/Object.h"
#include "ui/ButtonScript.h"

#include <string>

namespace platform {
class GameObject;
}

namespace tapquest {

// The two buttons of a confirm window: cancel closes the window, confirm runs the action the
// window was opened with. Closing after a confirm is the template's own binding.
class WindowConfirmScript : public platform::Component {
public:
    // Labels the buttons "Yes" and "No" and binds cancel to closing the window.
    void Start() override;

    // The window manager calls it right after creating the window: the title and the text go
    // to the window's WindowTextScript, the action to the confirm button. A window without
    // the text part is a template error (std::logic_error naming the template).
    void Initialize(const std::string& title, const std::string& description,
                    ButtonScript::OnClickDelegate onClickConfirm);

    // Hands the confirm button the action to run when it is clicked.
    void SetOnConfirmListener(ButtonScript::OnClickDelegate onClick);

    platform::Ref<platform::GameObject> buttonConfirm_;
    platform::Ref<platform::GameObject> buttonCancel_;
};

} // namespace tapquest
