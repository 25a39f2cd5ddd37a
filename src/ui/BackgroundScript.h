#pragma once

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Sprite.h"

#include <vector>

namespace platform {
class GameObject;
}

namespace tapquest {

// The picture behind the enemy, one per level in turn, drawn as two world sprites: an outer
// layer scaled to cover the whole view of the main camera and an inner one in front, scaled to
// fit it with a little overscan, or to cover it on a screen too tall for the picture. It refits
// only after the screen size or the picture changed (and on its first two fits).
class BackgroundScript : public platform::Component {
public:
    // The inner layer stands this far above the centre of the view, leaving the bottom of the
    // screen, under the shop, to the outer layer.
    static constexpr float INNER_Y = 1.52f;
    // Overscan of the inner layer.
    static constexpr float INNER_MARGIN = 1.01f;

    // Fits the layers; an empty sprite list is reported and the component stops.
    void Start() override;
    // Follows the level's picture, then refits if needed.
    void Update() override;

    // The pictures, one per level in turn; must not be empty.
    std::vector<platform::Sprite> backgroundSprites_;
    // Objects with sprite renderers: the fitted front layer and the covering back layer.
    platform::Ref<platform::GameObject> innerBackground_;
    platform::Ref<platform::GameObject> outerBackground_;
    int currentBackgroundSpriteId_ = 0;
    int cached_w_ = -1;
    int cached_h_ = -1;
    // Fits still forced whatever the cache says.
    int first_frames_ = 3;

private:
    void Fit();
    // Fits the inner layer to the view centred on `centre` with half-size (cx, cy).
    void FitInner(platform::Vector2 centre, float cx, float cy);
};

} // namespace tapquest
