#pragma once

#include "platform/Component.h"
#include "platform/Material.h"
#include "platform/Object.h"
#include "platform/ObjectTemplate.h"

#include <memory>
#include <vector>

namespace platform {
class GameObject;
}

namespace tapquest {

class PlayerItem;

// The picture frame of a gacha result: of its pictures, one per weapon item, it shows the one
// of the item whose rank rose, with a shimmer, lighting it up from black while a burst of star
// particles flies off.
class GachaFrameScript : public platform::Component {
public:
    // Stars in one burst.
    static constexpr int STAR_COUNT = 20;
    // The picture goes from black to full colour in 1 / BRIGHTEN_PER_SECOND seconds.
    static constexpr float BRIGHTEN_PER_SECOND = 2.0f;

    // Shows the picture whose sprite is `playerItem`'s and hides the others; with no match
    // every picture is hidden.
    void InitializePlayerItem(PlayerItem& playerItem);
    // Darkens the picture to black, to light up from there, and sets off the star burst.
    void ShowAppearAnimation();
    // Lights the picture up and runs its shimmer.
    void Update() override;

    // Scene data, set by the frame's template.
    std::vector<platform::Ref<platform::GameObject>> gachaImages_;
    platform::Ref<platform::GameObject> gachaBackground_;
    std::shared_ptr<platform::Material> gachaMaterial_;
    platform::ObjectTemplate starParticle_;

    // The item shown; it belongs to the player data, which outlives the window.
    PlayerItem* playerItem_ = nullptr;
    // The picture shown, none until initialized or when no picture matches.
    platform::Ref<platform::GameObject> gachaObject_;
    // Brightness of the picture.
    float colorDt_ = 1.0f;
};

} // namespace tapquest
