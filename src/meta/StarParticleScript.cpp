#include "meta/StarParticleScript.h"

#include "core/Tools.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Scene.h"
#include "platform/Screen.h"

namespace tapquest {

namespace {

constexpr float LIFETIME_SPREAD = 30.0f;
// Speeds and gravity are shares of the screen height, so the burst looks the same on every
// screen.
constexpr float SPEED_MINIMUM = 0.25f;
constexpr float SPEED_PER_HEIGHT = 0.001f;
constexpr float GRAVITY_PER_HEIGHT = 0.000001f;
constexpr float SCALE_MINIMUM = 0.04f;
constexpr float SCALE_MAXIMUM = 0.08f;
// The star starts this many ticks of flight away from the centre of the burst.
constexpr float HEAD_START_TICKS = 10.0f;
constexpr float FADE_IN_PER_TICK = 0.05f;
constexpr float FADE_OUT_PER_TICK = 0.02f;
// Growth and spin are per frame, not per tick.
constexpr float GROWTH_PER_FRAME = 0.0001f;

// A speed along one axis: a random size, and a random sign.
float RandomSpeed(float height) {
    const float size = (Tools::GetRandom() + SPEED_MINIMUM) * height * SPEED_PER_HEIGHT;
    return Tools::GetRandom() > 0.5f ? size : -size;
}

} // namespace

void StarParticleScript::Start() {
    color_ = platform::Color::Clear();
    ShowAlpha();
    lifetime_ += Tools::GetRandom() * LIFETIME_SPREAD;

    const auto height = static_cast<float>(GetScene().GetScreen().Height());
    moveSpeed_.x = RandomSpeed(height);
    moveSpeed_.y = RandomSpeed(height);

    platform::Transform& transform = GetTransform();
    const float scaleX = Tools::GetRandom(SCALE_MINIMUM, SCALE_MAXIMUM);
    const float scaleY = Tools::GetRandom(SCALE_MINIMUM, SCALE_MAXIMUM);
    // The third draw is the depth scale, which a flat interface has no use for; it is still
    // drawn so the stars of a burst come out as they would with one.
    static_cast<void>(Tools::GetRandom(SCALE_MINIMUM, SCALE_MAXIMUM));
    transform.localScale = {scaleX, scaleY};
    if (platform::RectTransform* rect = GetGameObject().GetRectTransform()) {
        rect->anchoredPosition += moveSpeed_ * HEAD_START_TICKS;
    }
}

void StarParticleScript::Update() {
    const float ticks = Tools::GetDt();
    switch (state_) {
    case STATE_FADING_IN:
        color_.a += ticks * FADE_IN_PER_TICK;
        if (color_.a >= 1.0f) {
            color_.a = 1.0f;
            state_ = STATE_LIVING;
        }
        ShowAlpha();
        break;
    case STATE_LIVING:
        lifetime_ -= ticks;
        if (lifetime_ <= 0.0f) {
            state_ = STATE_FADING_OUT;
        }
        break;
    case STATE_FADING_OUT:
        color_.a -= ticks * FADE_OUT_PER_TICK;
        if (color_.a <= 0.0f) {
            color_.a = 0.0f;
            GetScene().Destroy(GetGameObject());
            state_ = STATE_FINISHED;
        }
        ShowAlpha();
        break;
    default:
        break;
    }

    const auto height = static_cast<float>(GetScene().GetScreen().Height());
    if (platform::RectTransform* rect = GetGameObject().GetRectTransform()) {
        rect->anchoredPosition += moveSpeed_ * ticks;
    }
    moveSpeed_.y -= height * GRAVITY_PER_HEIGHT * ticks;
    platform::Transform& transform = GetTransform();
    transform.localScale += {GROWTH_PER_FRAME, GROWTH_PER_FRAME};
    // Turns by the horizontal speed's number of degrees, the way the burst was tuned.
    transform.localRotation += moveSpeed_.x;
}

void StarParticleScript::ShowAlpha() {
    if (image_) {
        image_->color = color_;
    }
}

} // namespace tapquest
