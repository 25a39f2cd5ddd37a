#include "platform/Transform.h"

#include "platform/GameObject.h"

namespace platform {

const Transform* Transform::ParentTransform() const {
    const GameObject* parent = owner_.Parent();
    return parent == nullptr ? nullptr : &parent->GetTransform();
}

Affine Transform::LocalToParent() const {
    return Affine::TRS(localPosition, localRotation, localScale);
}

Affine Transform::LocalToWorld() const {
    const Transform* parent = ParentTransform();
    return parent == nullptr ? LocalToParent() : parent->LocalToWorld() * LocalToParent();
}

Affine Transform::ParentToWorld() const {
    const Transform* parent = ParentTransform();
    return parent == nullptr ? Affine{} : parent->LocalToWorld();
}

void Transform::SetPosition(Vector2 position) {
    const Affine worldToParent = ParentToWorld().Inverse();
    MoveInParent(worldToParent.Apply(position) - worldToParent.Apply(Position()));
}

Vector2 Transform::LossyScale() const {
    const Transform* parent = ParentTransform();
    return parent == nullptr ? localScale : parent->LossyScale().Scale(localScale);
}

} // namespace platform
