/*
 * Turns pointer events into short scale tweens: a press goes to PRESSED_SCALE, and a release or an
 * exit goes back to 1.
 */
#include "ui/ScaleOnMouseDownScript.h"

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/TweenService.h"

namespace tapquest {

void ScaleOnMouseDownScript::OnPointerDown(const platform::PointerEventData& /*event*/) {
    ScaleTo(PRESSED_SCALE);
}

void ScaleOnMouseDownScript::OnPointerUp(const platform::PointerEventData& /*event*/) {
    ScaleTo(1.0f);
}

// Leaving the control restores its size without waiting for the release.
void ScaleOnMouseDownScript::OnPointerExit(const platform::PointerEventData& /*event*/) {
    ScaleTo(1.0f);
}

void ScaleOnMouseDownScript::ScaleTo(float scale) {
    platform::GameObject& object = GetGameObject();
    // No tween is started on an object that is being destroyed or that has no RectTransform.
    if (object.IsDestroying() || object.GetRectTransform() == nullptr) {
        return;
    }
    GetScene().Tweens().Scale(object.GetTransform(), {scale, scale}, DURATION);
}

} // namespace tapquest
