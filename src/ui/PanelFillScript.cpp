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
    if (currentFill_ > targetFill_) {
        const float step = std::max((currentFill_ - targetFill_) / (frames * DRAIN_DIVISOR),
                                    frames * DRAIN_MIN_STEP);
        currentFill_ = std::max(currentFill_ - step, targetFill_);
        UpdateFillTexture();
    }
    if (currentFill_ < targetFill_) {
        // Divided by the frame length, not multiplied: a slower frame rate climbs slower per
        // second. This is the bar's established feel.
        currentFill_ = std::min(currentFill_ + REFILL_STEP / frames, targetFill_);
        UpdateFillTexture();
    }
}

void PanelFillScript::SetText(const std::string& text) {
    if (text_) {
        if (auto* label = text_->GetComponent<platform::Text>()) {
            label->SetText(text);
        }
    }
}

void PanelFillScript::SetFillCoef(float coef) {
    targetFill_ = coef;
}

void PanelFillScript::UpdateFillTexture() {
    if (fill_) {
        if (auto* image = fill_->GetComponent<platform::Image>()) {
            image->fillAmount = currentFill_;
        }
    }
}

} // namespace tapquest
