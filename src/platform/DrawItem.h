#pragma once

#include "platform/Color.h"
#include "platform/Image.h"
#include "platform/Material.h"
#include "platform/Object.h"
#include "platform/Rect.h"
#include "platform/Sprite.h"
#include "platform/Text.h"
#include "platform/Vector2.h"

#include <array>
#include <memory>
#include <optional>
#include <string>

namespace platform {

class GameObject;

// One thing to draw this frame, in window pixels: a world sprite, an interface image or a
// text label. It holds copies, not pointers into the scene, so it may outlive the frame.
struct DrawItem {
    enum class Kind { Sprite, Image, Text };

    Kind kind = Kind::Image;
    // Where the picture's bottom left, bottom right, top right and top left corners land, in
    // that order, after rotation, scale and (for sprites) the horizontal flip.
    std::array<Vector2, 4> corners{};
    // The picture; none draws a plain rectangle of the colour (images) or nothing (labels).
    std::optional<Sprite> sprite;
    Color color;
    Image::FillMethod fillMethod = Image::FillMethod::None;
    float fillAmount = 1.0f;
    std::shared_ptr<const Material> material;

    // Labels only: the text, its line height in window pixels and its layout.
    std::string text;
    float fontPixels = 0.0f;
    Text::Alignment alignment = Text::Alignment::Center;
    bool bold = false;
    bool bestFit = false;
    // The label's revision, so a renderer can keep the drawn text until it changes.
    unsigned textRevision = 0;

    // Window pixels outside this rectangle are not drawn (a scroll view's viewport).
    std::optional<Rect> clip;
    Ref<GameObject> object;

    // The axis-aligned bounds of the corners.
    Rect Bounds() const;
    // The bounds cut by the clip rectangle; empty when nothing of the item shows.
    std::optional<Rect> VisibleBounds() const;
};

} // namespace platform
