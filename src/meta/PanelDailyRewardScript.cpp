/*
 * Draws one day's frame according to a state number that SetState stores. SetState does the
 * one-time work: the sun's visibility, the transparency and the border's material. Update then
 * animates from state_, sending the shimmer phase to the border only while that material is in
 * place.
 */
#include "meta/PanelDailyRewardScript.h"

#include "platform/FrameClock.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Scene.h"
#include "platform/Text.h"

#include <cmath>
#include <string>
#include <vector>

namespace tapquest {

void PanelDailyRewardScript::Start() {
    if (labelReward_) {
        // A last-day frame reads "x2" whatever crystalsReward_ holds.
        const int amount = lastDayReward_ ? LAST_DAY_REWARD_GACHA_COUNT : crystalsReward_;
        labelReward_->SetText("x" + std::to_string(amount));
    }
}

void PanelDailyRewardScript::SetState(int state) {
    const bool now = state == STATE_REWARDED_NOW;
    if (sun_) {
        sun_->SetActive(now);
    }
    std::vector<platform::Image*> images;
    GetGameObject().GetComponentsInChildren<platform::Image>(images, true);
    const float alpha = state == STATE_ALREADY_REWARDED ? 0.5f : 1.0f;
    for (platform::Image* image : images) {
        // Replaces the whole colour, so a tint set on any image in the frame gives way to white.
        image->color = {1.0f, 1.0f, 1.0f, alpha};
    }
    state_ = state;
    if (border_) {
        if (auto* image = border_->GetComponent<platform::Image>()) {
            image->material = now ? materialUIShining_ : nullptr;
        }
    }
}

void PanelDailyRewardScript::Update() {
    const float dt = static_cast<float>(GetScene().Clock().DeltaTime());
    if (sun_) {
        sun_->GetTransform().localRotation -= SUN_DEGREES_PER_SECOND * dt;
    }
    if (state_ != STATE_REWARDED_NOW || !border_) {
        return;
    }
    // At 60 frames a second the phase sweeps from 0 to 1 and back in about 1.7 s each way.
    borderLightDt_ += dt * 60.0f * dtSpeed_;
    // The phase may pass 1 by part of a step before it turns. Testing the sign of the speed as
    // well keeps a short next frame, still above 1, from turning it round again.
    if (dtSpeed_ > 0.0f && borderLightDt_ > 1.0f) {
        dtSpeed_ = -dtSpeed_;
    }
    if (borderLightDt_ <= 0.0f && dtSpeed_ < 0.0f) {
        borderLightDt_ = 0.0f;
        dtSpeed_ = std::fabs(dtSpeed_);
    }
    auto* image = border_->GetComponent<platform::Image>();
    if (image != nullptr && image->material) {
        image->material->SetFloat("dt", borderLightDt_);
        image->material->SetTexture("_NoiseTex", noiseTexture_);
    }
}

} // namespace tapquest
