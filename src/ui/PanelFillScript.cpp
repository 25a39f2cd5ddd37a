#include "ui/PanelFillScript.h"

#include "platform/FrameClock.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Scene.h"
#include "platform/Text.h"

#include <algorithm>

namespace tapquest {

namespace {

// A falling bar closes this share of the gap per 60-Hz frame, and at least the minimum step.
constexpr float DRAIN_DIVISOR = 10.0f;
constexpr float DRAIN_MIN_STEP = 0.001f;
constexpr float REFILL_STEP = 0.05f;

} // namespace

void PanelFillScript::Update() {
    // 1 at 60 frames per second.
    const float frames = static_cast<float>(GetScene().Clock().DeltaTime()) * 60.0f;
    if (_CurrentFill > _TargetFill) {
        const float step = std::max((_CurrentFill - _TargetFill) / (frames * DRAIN_DIVISOR),
                                    frames * DRAIN_MIN_STEP);
        _CurrentFill = std::max(_CurrentFill - step, _TargetFill);
        UpdateFillTexture();
    }
    if (_CurrentFill < _TargetFill) {
        // Divided by the frame length, not multiplied: a slower frame rate climbs slower per
        // second. This is the bar's established feel.
        _CurrentFill = std::min(_CurrentFill + REFILL_STEP / frames, _TargetFill);
        UpdateFillTexture();
    }
}

void PanelFillScript::SetText(const std::string& text) {
    if (_Text) {
        if (auto* label = _Text->GetComponent<platform::Text>()) {
            label->SetText(text);
        }
    }
}

void PanelFillScript::SetFillCoef(float coef) {
    _TargetFill = coef;
}

void PanelFillScript::UpdateFillTexture() {
    if (_Fill) {
        if (auto* image = _Fill->GetComponent<platform::Image>()) {
            image->fillAmount = _CurrentFill;
        }
    }
}

} // namespace tapquest
