/*
 * Stores a callback and runs it from the button's click, looking it up at click time, so replacing
 * onClickListener_ changes what later clicks do.
 */
#include "ui/ButtonScript.h"

#include "platform/Button.h"
#include "platform/GameObject.h"

namespace tapquest {

void ButtonScript::SetOnClickListener(OnClickDelegate onClick) {
    platform::GameObject& object = GetGameObject();
    auto* button = object.GetComponent<platform::Button>();
    // Returning before the assignment leaves any callback given earlier in place.
    if (object.Parent() == nullptr || button == nullptr) {
        return;
    }
    onClickListener_ = std::move(onClick);
    // The button may outlive this component; the handle tells.
    button->AddListener([self = platform::Ref<ButtonScript>(this)] {
        if (self) {
            self->OnClickListener();
        }
    });
}

void ButtonScript::OnClickListener() {
    if (onClickListener_) {
        onClickListener_();
    }
}

} // namespace tapquest
