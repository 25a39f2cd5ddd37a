#pragma once

#include "platform/Affine.h"
#include "platform/Vector2.h"

namespace platform {

class GameObject;

// Where a scene object sits relative to its parent: position, rotation (degrees,
// counter-clockwise) and scale. World objects use it as it is; interface elements use the
// RectTransform that derives from it.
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

private:
    GameObject& owner_;
};

} // namespace platform
