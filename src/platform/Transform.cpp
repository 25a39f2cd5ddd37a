/*
 * Works out where an object sits in the root frame by chaining its parent's map with its own, and
 * keeps the result until an input changes. Refresh climbs to the root first and compares stamps
 * and field bits on the way back down. An ancestor that changed takes a new stamp, which makes its
 * descendants recompute when they are next asked.
 */
#include "platform/Transform.h"

#include "platform/GameObject.h"

#include <atomic>

namespace platform {

namespace {

// Unique across every transform, so that a parent freed and another made in its place never
// passes for the one a child was worked out against.
std::uint64_t NextStamp() {
    // Starts at 1 because 0 marks a transform with nothing kept. Relaxed order is enough, as the
    // numbers need only be distinct.
    static std::atomic<std::uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

} // namespace

const Transform* Transform::ParentTransform() const {
    const GameObject* parent = owner_.Parent();
    return parent == nullptr ? nullptr : &parent->GetTransform();
}

Affine Transform::LocalToParent() const {
    return Affine::TRS(localPosition, localRotation, localScale);
}

void Transform::Refresh() const {
    const Transform* parent = ParentTransform();
    std::uint64_t parentStamp = 0;
    if (parent != nullptr) {
        // The parent goes first, since its stamp may change here and its world_ is read by
        // Recompute.
        parent->Refresh();
        parentStamp = parent->stamp_;
    }
    if (stamp_ != 0 && parent == parent_ && parentStamp == parentStamp_ && SameInputs()) {
        return;
    }
    Recompute(parent);
    TakeInputs();
    parent_ = parent;
    parentStamp_ = parentStamp;
    stamp_ = NextStamp();
}

bool Transform::SameInputs() const {
    // XOR leaves zero for equal bits, so the OR of all three is zero when no field changed.
    return ((Bits(localPosition) ^ takenPosition_) | (Bits(localRotation) ^ takenRotation_) |
            (Bits(localScale) ^ takenScale_)) == 0;
}

void Transform::TakeInputs() const {
    takenPosition_ = Bits(localPosition);
    takenRotation_ = Bits(localRotation);
    takenScale_ = Bits(localScale);
}

void Transform::Recompute(const Transform* parent) const {
    const Affine local = LocalToParentOfCurrent();
    world_ = parent == nullptr ? local : parent->world_ * local;
}

Affine Transform::LocalToWorld() const {
    Refresh();
    return world_;
}

Affine Transform::ParentToWorld() const {
    const Transform* parent = ParentTransform();
    return parent == nullptr ? Affine{} : parent->LocalToWorld();
}

void Transform::SetPosition(Vector2 position) {
    // Both points are taken into the parent's frame and their difference is the move. Under a
    // parent scaled by 2, going from 10 to 14 moves the object by 2 locally.
    const Affine worldToParent = ParentToWorld().Inverse();
    MoveInParent(worldToParent.Apply(position) - worldToParent.Apply(Position()));
}

Vector2 Transform::LossyScale() const {
    const Transform* parent = ParentTransform();
    return parent == nullptr ? localScale : parent->LossyScale().Scale(localScale);
}

} // namespace platform
