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

void Transform::SetPosition(Vector2 position) {
    const Transform* parent = ParentTransform();
    const Affine parentToWorld = parent == nullptr ? Affine{} : parent->LocalToWorld();
    const Affine worldToParent = parentToWorld.Inverse();
    MoveInParent(worldToParent.Apply(position) - worldToParent.Apply(Position()));
}

Vector2 Transform::LossyScale() const {
    const Transform* parent = ParentTransform();
    return parent == nullptr ? localScale : parent->LossyScale().Scale(localScale);
}

} // namespace platform
