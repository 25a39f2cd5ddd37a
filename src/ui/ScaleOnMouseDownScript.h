#pragma once

#include "platform/Component.h"
#include "platform/PointerHandler.h"

namespace tapquest {

// Press feedback for a control: it shrinks while pressed and springs back when released or
// when the pointer leaves it. Only interface elements take it.
class ScaleOnMouseDownScript : public platform::Component, public platform::PointerHandler {
public:
    static constexpr float PRESSED_SCALE = 0.75f;
    static constexpr float DURATION = 0.08f;

    unsigned AcceptedPointerEvents() const override { return DOWN | UP | EXIT; }
    void OnPointerDown(const platform::PointerEventData& event) override;
    void OnPointerUp(const platform::PointerEventData& event) override;
    void OnPointerExit(const platform::PointerEventData& event) override;

private:
    // Starts a scale tween of the control to `scale`; each event starts its own.
    void ScaleTo(float scale);
};

} // namespace tapquest
