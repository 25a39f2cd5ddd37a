/*
 * Works out an element's size and placement from its anchors, pivot and parent rectangle, and
 * keeps the size beside the map that Transform keeps. SameInputs, TakeInputs and Recompute extend
 * the base class's check, so a new field that affects placement must be added to both SameInputs
 * and TakeInputs. KeptLocalRect reads size_ unchecked and needs Refresh or LocalToWorld to run
 * first; Size works from the fields instead.
 */
#include "platform/RectTransform.h"

#include "platform/GameObject.h"

#include <algorithm>

namespace platform {

const RectTransform* RectTransform::ParentRect() const {
    // A parent without a rectangle also gives null, and the element is then laid out as a root.
    const GameObject* parent = Owner().Parent();
    return parent == nullptr ? nullptr : parent->GetRectTransform();
}

bool RectTransform::SameInputs() const {
    return Transform::SameInputs() &&
           ((Bits(anchorMin) ^ takenAnchorMin_) | (Bits(anchorMax) ^ takenAnchorMax_) |
            (Bits(pivot) ^ takenPivot_) | (Bits(anchoredPosition) ^ takenAnchoredPosition_) |
            (Bits(sizeDelta) ^ takenSizeDelta_)) == 0;
}

void RectTransform::TakeInputs() const {
    Transform::TakeInputs();
    takenAnchorMin_ = Bits(anchorMin);
    takenAnchorMax_ = Bits(anchorMax);
    takenPivot_ = Bits(pivot);
    takenAnchoredPosition_ = Bits(anchoredPosition);
    takenSizeDelta_ = Bits(sizeDelta);
}

void RectTransform::Recompute(const Transform* parent) const {
    const RectTransform* parentRect = ParentRect();
    // The parent's kept size is read directly, so it must be current by now. In a 1000 by 600
    // parent, anchors (0, 0) to (1, 0.5) and a sizeDelta of (-20, 10) give 980 by 310.
    size_ = parentRect == nullptr ? sizeDelta
                                  : parentRect->size_.Scale(anchorMax - anchorMin) + sizeDelta;
    Transform::Recompute(parent);
}

Vector2 RectTransform::Size() const {
    // The size hangs on the anchors and sizes up the chain alone, so it is worked out here,
    // the same sums as the kept one, without checking the placements the kept map also needs.
    const RectTransform* parent = ParentRect();
    return parent == nullptr ? sizeDelta : parent->Size().Scale(anchorMax - anchorMin) + sizeDelta;
}

Rect RectTransform::KeptLocalRect() const {
    const Vector2 min = (pivot * -1.0f).Scale(size_);
    return {min.x, min.y, size_.x, size_.y};
}

Rect RectTransform::LocalRect() const {
    Refresh();
    return KeptLocalRect();
}

Affine RectTransform::PlacedIn(const RectTransform* parent) const {
    if (parent == nullptr) {
        return rootToScreen_ * Affine::TRS(anchoredPosition, localRotation, localScale);
    }
    const Rect parentRect = parent->KeptLocalRect();
    // The pivot picks a point within the anchored span. For a parent reaching from x -100 to 100,
    // anchors 0.25 to 0.75 and a pivot of 0 give 0.25, hence a reference of -50.
    const Vector2 anchor = anchorMin + (anchorMax - anchorMin).Scale(pivot);
    const Vector2 reference = parentRect.Min() + parentRect.Size().Scale(anchor);
    return Affine::TRS(reference + anchoredPosition, localRotation, localScale);
}

Affine RectTransform::LocalToParent() const {
    const RectTransform* parent = ParentRect();
    if (parent != nullptr) {
        parent->Refresh();
    }
    return PlacedIn(parent);
}

RectTransform::Placement RectTransform::ScreenPlacement() const {
    // Must come before KeptLocalRect, as it brings size_ up to date; the methods below keep the
    // same order.
    const Affine toScreen = LocalToWorld();
    return {toScreen, KeptLocalRect()};
}

Rect RectTransform::ScreenRect() const {
    const Affine toScreen = LocalToWorld();
    const Rect local = KeptLocalRect();
    const Vector2 a = toScreen.Apply(local.Min());
    const Vector2 b = toScreen.Apply(local.Max());
    // A negative scale swaps the mapped corners; sorting them keeps width and height from going
    // negative.
    return Rect::FromMinMax({std::min(a.x, b.x), std::min(a.y, b.y)},
                            {std::max(a.x, b.x), std::max(a.y, b.y)});
}

std::array<Vector2, 4> RectTransform::ScreenCorners() const {
    const Affine toScreen = LocalToWorld();
    const Rect local = KeptLocalRect();
    const Vector2 min = local.Min(), max = local.Max();
    return {toScreen.Apply(min), toScreen.Apply({max.x, min.y}), toScreen.Apply(max),
            toScreen.Apply({min.x, max.y})};
}

bool RectTransform::ContainsScreenPoint(Vector2 pixel) const {
    const Affine toScreen = LocalToWorld();
    // A scale of zero on either axis leaves no inverse to map the pixel back with.
    if (toScreen.a * toScreen.d - toScreen.b * toScreen.c == 0.0f) {
        return false;
    }
    return KeptLocalRect().Contains(toScreen.Inverse().Apply(pixel));
}

Affine RectTransform::ParentToWorld() const {
    const Affine parentToWorld = Transform::ParentToWorld();
    return ParentRect() == nullptr ? parentToWorld * rootToScreen_ : parentToWorld;
}

void RectTransform::SetRootPlacement(const Affine& toScreen, Vector2 size) {
    // The canvas sets it every frame; only a change is news to the kept values.
    if (!(toScreen == rootToScreen_)) {
        rootToScreen_ = toScreen;
        // SameInputs does not compare rootToScreen_, so its change has to be announced. It does
        // compare sizeDelta, for which the plain assignment below is enough.
        Invalidate();
    }
    sizeDelta = size;
}

void RectTransform::SetFixed(Vector2 anchor, Vector2 size, Vector2 position) {
    anchorMin = anchorMax = anchor;
    sizeDelta = size;
    anchoredPosition = position;
}

void RectTransform::SetStretch() {
    anchorMin = {0.0f, 0.0f};
    anchorMax = {1.0f, 1.0f};
    sizeDelta = {0.0f, 0.0f};
    anchoredPosition = {0.0f, 0.0f};
}

} // namespace platform
