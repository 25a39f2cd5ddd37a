#include "platform/RectTransform.h"

#include "platform/GameObject.h"

#include <algorithm>

namespace platform {

const RectTransform* RectTransform::ParentRect() const {
    const GameObject* parent = Owner().Parent();
    return parent == nullptr ? nullptr : parent->GetRectTransform();
}

Vector2 RectTransform::Size() const {
    const RectTransform* parent = ParentRect();
    if (parent == nullptr) {
        return sizeDelta;
    }
    return parent->Size().Scale(anchorMax - anchorMin) + sizeDelta;
}

Rect RectTransform::LocalRect() const {
    const Vector2 size = Size();
    const Vector2 min = (pivot * -1.0f).Scale(size);
    return {min.x, min.y, size.x, size.y};
}

Affine RectTransform::LocalToParent() const {
    const RectTransform* parent = ParentRect();
    if (parent == nullptr) {
        return rootToScreen_ * Affine::TRS(anchoredPosition, localRotation, localScale);
    }
    const Rect parentRect = parent->LocalRect();
    const Vector2 anchor = anchorMin + (anchorMax - anchorMin).Scale(pivot);
    const Vector2 reference = parentRect.Min() + parentRect.Size().Scale(anchor);
    return Affine::TRS(reference + anchoredPosition, localRotation, localScale);
}

Rect RectTransform::ScreenRect() const {
    const Affine toScreen = LocalToWorld();
    const Rect local = LocalRect();
    const Vector2 a = toScreen.Apply(local.Min());
    const Vector2 b = toScreen.Apply(local.Max());
    return Rect::FromMinMax({std::min(a.x, b.x), std::min(a.y, b.y)},
                            {std::max(a.x, b.x), std::max(a.y, b.y)});
}

std::array<Vector2, 4> RectTransform::ScreenCorners() const {
    const Affine toScreen = LocalToWorld();
    const Rect local = LocalRect();
    const Vector2 min = local.Min(), max = local.Max();
    return {toScreen.Apply(min), toScreen.Apply({max.x, min.y}), toScreen.Apply(max),
            toScreen.Apply({min.x, max.y})};
}

bool RectTransform::ContainsScreenPoint(Vector2 pixel) const {
    const Affine toScreen = LocalToWorld();
    if (toScreen.a * toScreen.d - toScreen.b * toScreen.c == 0.0f) {
        return false;
    }
    return LocalRect().Contains(toScreen.Inverse().Apply(pixel));
}

Affine RectTransform::ParentToWorld() const {
    const Affine parentToWorld = Transform::ParentToWorld();
    return ParentRect() == nullptr ? parentToWorld * rootToScreen_ : parentToWorld;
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
