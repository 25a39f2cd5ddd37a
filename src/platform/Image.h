#pragma once

#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Material.h"
#include "platform/Sprite.h"

#include <memory>
#include <optional>

namespace platform {

// An interface picture filling its RectTransform: a sprite (or a plain colour when there is
// none) tinted by a colour, optionally cut by a fill amount and drawn with a material.
class Image : public Component {
public:
    enum class FillMethod { None, Horizontal, Vertical, Radial360 };

    std::optional<Sprite> sprite;
    Color color;
    FillMethod fillMethod = FillMethod::None;
    // Share of the image drawn, 0 to 1, for the fill methods.
    float fillAmount = 1.0f;
    // Shared so that several images can use, and animate, one material.
    std::shared_ptr<Material> material;
    // Whether the image catches pointer events (and so blocks what lies below it).
    bool raycastTarget = true;
};

} // namespace platform
