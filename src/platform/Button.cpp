#include "platform/Button.h"

#include "platform/Input.h"
#include "platform/Scene.h"

namespace platform {

Color Button::Tint() const {
    if (!interactable) {
        return disabledTint;
    }
    return pressed_ && hovered_ ? pressedTint : normalTint;
}

void Button::OnPointerDown(const PointerEventData& /*event*/) {
    pressed_ = true;
    hovered_ = true;
}

void Button::OnPointerUp(const PointerEventData& /*event*/) {
    pressed_ = false;
}

void Button::OnPointerClick(const PointerEventData& /*event*/) {
    if (!interactable) {
        return;
    }
    // A callback may add or remove callbacks; this click runs the ones there were.
    const std::vector<Listener> listeners = listeners_;
    for (const Listener& listener : listeners) {
        listener();
    }
}

void Button::OnPointerEnter(const PointerEventData& /*event*/) {
    hovered_ = true;
}

void Button::OnPointerExit(const PointerEventData& /*event*/) {
    hovered_ = false;
}

void Button::Update() {
    if (!GetScene().GetInput().GetButton(Input::PRIMARY)) {
        pressed_ = false;
    }
}

} // namespace platform
