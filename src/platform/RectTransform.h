#pragma once

#include "platform/Rect.h"
#include "platform/Transform.h"

#include <array>
#include <cstdint>

namespace platform {

// The placement of an interface element inside its parent's rectangle: anchors (fractions of
// the parent's size), pivot (fraction of its own size), anchored position of the pivot from
// the anchors, and the size added to the anchored span. Units are interface reference units;
// a canvas maps its root to window pixels. The size is kept with the map to the window, and
// checked the same way.
class RectTransform : public Transform {
public:
    explicit RectTransform(GameObject& owner) : Transform(owner) {}

    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition;
    Vector2 sizeDelta{100.0f, 100.0f};

    // Width and height in reference units, after stretching between the anchors.
    Vector2 Size() const;
    // The element's rectangle in its own frame (the pivot is the origin).
    Rect LocalRect() const;
    // The map to window pixels and the rectangle in the element's own frame, for a caller
    // that needs both: the kept values are brought up to date once for the two.
    struct Placement {
        Affine toScreen;
        Rect local;
    };
    Placement ScreenPlacement() const;
    // The element's rectangle in window pixels, as drawn, ignoring rotation.
    Rect ScreenRect() const;
    // Where the element's corners land in window pixels, rotation and scale included: its
    // bottom left, bottom right, top right and top left as it stands upright.
    std::array<Vector2, 4> ScreenCorners() const;
    // Whether a window pixel lies on the element as drawn, rotation included; edges count as
    // inside. An element scaled to nothing contains no point.
    bool ContainsScreenPoint(Vector2 pixel) const;

    // Places both anchors at `anchor` and sets the size, the common case of a fixed-size
    // element.
    void SetFixed(Vector2 anchor, Vector2 size, Vector2 position = {});
    // Stretches the element over its whole parent.
    void SetStretch();

    Affine LocalToParent() const override;

    // For the root of a canvas: the map from the canvas frame to window pixels and the
    // canvas size in reference units, both set by the canvas every frame.
    void SetRootPlacement(const Affine& toScreen, Vector2 size);

protected:
    void MoveInParent(Vector2 delta) override { anchoredPosition += delta; }
    // A root element's anchored position lives in the canvas frame, not in window pixels.
    Affine ParentToWorld() const override;
    bool SameInputs() const override;
    void TakeInputs() const override;
    void Recompute(const Transform* parent) const override;
    Affine LocalToParentOfCurrent() const override { return PlacedIn(ParentRect()); }

private:
    const RectTransform* ParentRect() const;
    // The rectangle of the kept size.
    Rect KeptLocalRect() const;
    // The map to the parent, from the parent's kept size (null: a root).
    Affine PlacedIn(const RectTransform* parent) const;

    Affine rootToScreen_;
    mutable Vector2 size_;
    mutable std::uint64_t takenAnchorMin_ = 0;
    mutable std::uint64_t takenAnchorMax_ = 0;
    mutable std::uint64_t takenPivot_ = 0;
    mutable std::uint64_t takenAnchoredPosition_ = 0;
    mutable std::uint64_t takenSizeDelta_ = 0;
};

} // namespace platform
