#pragma once

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Vector2.h"

namespace platform {
class GameObject;
}

namespace tapquest {

class PlayerItem;

// The short item window, opened from a shop row of a crystal or soul item: the item's large
// picture, breathing slowly in height. The full item window builds on it.
class WindowItemShort : public platform::Component {
public:
    // The breathing factor turns back upwards below this.
    static constexpr float MIN_EFFECT_SCALE = 0.99f;
    // Change of the breathing factor per 60-Hz frame; it starts downwards.
    static constexpr float EFFECT_SCALE_SPEED = -0.0002f;

    // The window manager calls it right after creating the window, with the item to show.
    virtual void Initialize(PlayerItem& item);
    // The breathing: the picture's height swings between 99 % and 100 % of its base.
    void Update() override;

    // Scene data, set by the window template: the image of the large picture.
    platform::Ref<platform::GameObject> iconItem_;

protected:
    // Shows the item's large picture with its pivot moved to the picture's middle, and keeps
    // its scale as the base of the breathing.
    void SetUpIcon(const PlayerItem& item);

private:
    // The icon's scale after set-up (a 2D scale: the depth of a scale has no meaning here).
    platform::Vector2 baseScale_{1.0f, 1.0f};
    float currentScaleCoef_ = 1.0f;
    float baseEffectScale_ = 1.0f;
    float minEffectScale_ = MIN_EFFECT_SCALE;
    float currentEffectScaleSpeed_ = EFFECT_SCALE_SPEED;
    platform::Vector2 currentScaleVector_{1.0f, 1.0f};
};

} // namespace tapquest
