#pragma once

#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Vector2.h"

namespace platform {
class Image;
}

namespace tapquest {

// One star of the burst around a gacha result's picture: it flies off in a random direction
// under a light gravity, fades in, lives a random while, fades out and removes itself, growing
// and spinning a little on every frame.
class StarParticleScript : public platform::Component {
public:
    static constexpr int STATE_FADING_IN = 0;
    static constexpr int STATE_LIVING = 1;
    static constexpr int STATE_FADING_OUT = 2;
    static constexpr int STATE_FINISHED = 4;

    // Picks the star's life, direction, speed and size, and moves it a little along its way.
    void Start() override;
    void Update() override;

    // Scene data: the star's own image.
    platform::Ref<platform::Image> image_;

    int state_ = STATE_FADING_IN;
    // White with the current alpha.
    platform::Color color_ = platform::Color::White();
    // Life left in 1/60-second ticks.
    float lifetime_ = 30.0f;
    // Interface units per 1/60 second.
    platform::Vector2 moveSpeed_;

private:
    void ShowAlpha();
};

} // namespace tapquest
