#pragma once

#include "platform/Affine.h"
#include "platform/Vector2.h"
#include "platform/portable/BitCast.h"

#include <cstdint>

namespace platform {

class GameObject;

// Where a scene object sits relative to its parent: position, rotation (degrees,
// counter-clockwise) and scale. World objects use it as it is; interface elements use the
// RectTransform that derives from it.
//
// The map to the root frame is kept between calls. The placement fields are plain members that
// anything may write, so the kept map is checked, not trusted: it stands while this object's
// fields, its parent and the parent's own kept map are as they were when it was worked out.
// That check climbs the parent chain comparing numbers, where working the map out again would
// multiply matrices, take sines and, for interface elements, size every ancestor again.
class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;
    virtual ~Transform() = default;

    Vector2 localPosition;
    float localRotation = 0.0f;
    Vector2 localScale{1.0f, 1.0f};

    // The map from this object's frame to its parent's frame.
    virtual Affine LocalToParent() const;
    // The map from this object's frame to the root frame: world units for world objects,
    // window pixels for interface elements.
    Affine LocalToWorld() const;

    // The object's origin (its pivot, for interface elements) in the root frame.
    Vector2 Position() const { return LocalToWorld().Apply({}); }
    // Moves the object so that its origin lands on `position` of the root frame.
    void SetPosition(Vector2 position);
    // The scale accumulated down the parent chain (rotation ignored), for drawing.
    Vector2 LossyScale() const;

    GameObject& Owner() const { return owner_; }

protected:
    // Applies a move expressed in the parent's frame.
    virtual void MoveInParent(Vector2 delta) { localPosition += delta; }
    // The map from the frame MoveInParent works in to the root frame.
    virtual Affine ParentToWorld() const;
    const Transform* ParentTransform() const;

    // Brings the kept values of this object and its ancestors up to date.
    void Refresh() const;
    // Whether the fields the kept values were worked out from still hold, and the taking of
    // them. A derived placement adds its own fields.
    virtual bool SameInputs() const;
    virtual void TakeInputs() const;
    // Works the kept values out again; the parent's (`parent`, or null at the root) are
    // current.
    virtual void Recompute(const Transform* parent) const;
    // LocalToParent, for Recompute: the parent's kept values are current.
    virtual Affine LocalToParentOfCurrent() const { return LocalToParent(); }
    // Makes the next Refresh work the values out again, for a change no field shows.
    void Invalidate() const { stamp_ = 0; }
    // A field's bits, for the input checks: equal bits give equal results (NaN included), and
    // comparing them takes no branch per number.
    static std::uint64_t Bits(Vector2 v) { return BitCast::Of<std::uint64_t>(v); }
    static std::uint64_t Bits(float f) { return BitCast::Of<std::uint32_t>(f); }

private:
    GameObject& owner_;

    mutable Affine world_;
    // Names the kept values: a new number each time they are worked out, 0 before the first
    // time. A child keeps the number of the parent values it was worked out against.
    mutable std::uint64_t stamp_ = 0;
    mutable std::uint64_t parentStamp_ = 0;
    mutable const Transform* parent_ = nullptr;
    mutable std::uint64_t takenPosition_ = 0;
    mutable std::uint64_t takenRotation_ = 0;
    mutable std::uint64_t takenScale_ = 0;
};

} // namespace platform
