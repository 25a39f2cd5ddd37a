/*
 * Slides one content element along the viewport's vertical axis and pulls it back when it passes
 * an end. Drag, wheel and the per-frame update all go through ScrollBy, which applies the move
 * first, then measures the overshoot and takes it back. Distances are in the scroll view's own
 * frame and become a window vector just before the position changes. ClipForChildren stands apart
 * and only computes the rectangle that limits an element's children.
 */
#include "platform/ScrollView.h"

#include "platform/GameObject.h"

#include <algorithm>

namespace platform {

void ScrollView::SetContent(GameObject& content) {
    content_ = Ref<GameObject>(content);
}

// Content that is being destroyed counts as none, so callers need only the null check.
RectTransform* ScrollView::Content() const {
    GameObject* content = content_.Get();
    return content == nullptr || content->IsDestroying() ? nullptr : content->GetRectTransform();
}

void ScrollView::Move(RectTransform& content, float distance) {
    const Vector2 inWindow = GetTransform().LocalToWorld().ApplyVector({0.0f, distance});
    content.SetPosition(content.Position() + inWindow);
}

float ScrollView::Overshoot(const RectTransform& content) const {
    RectTransform* viewport = GetGameObject().GetRectTransform();
    if (viewport == nullptr) {
        return 0.0f;
    }
    // The content's vertical extent in the viewport's frame.
    const RectTransform::Placement viewed = viewport->ScreenPlacement();
    const RectTransform::Placement held = content.ScreenPlacement();
    const Affine toViewport = viewed.toScreen.Inverse() * held.toScreen;
    const Rect local = held.local;
    // All four corners are mapped, because a rotation or flip between the two frames can make any
    // of them the highest or lowest.
    float bottom = toViewport.Apply(local.Min()).y, top = bottom;
    for (const Vector2 corner : {Vector2{local.x + local.width, local.y}, local.Max(),
                                 Vector2{local.x, local.y + local.height}}) {
        bottom = std::min(bottom, toViewport.Apply(corner).y);
        top = std::max(top, toViewport.Apply(corner).y);
    }
    const Rect view = viewed.local;
    const float viewBottom = view.y, viewTop = view.y + view.height;
    // Y grows upwards here. With a view from 0 to 100, content from -50 to 90 gets +10 and content
    // from 10 to 130 gets -10.
    if (top - bottom <= view.height || top < viewTop) {
        return viewTop - top;
    }
    if (bottom > viewBottom) {
        return viewBottom - bottom;
    }
    return 0.0f;
}

void ScrollView::ScrollBy(float distance) {
    RectTransform* content = Content();
    if (content == nullptr) {
        return;
    }
    // Each frame checks the ends; a list at rest within them is not moved at all.
    if (distance != 0.0f) {
        Move(*content, distance);
    }
    if (const float back = Overshoot(*content); back != 0.0f) {
        Move(*content, back);
    }
}

void ScrollView::OnDrag(const PointerEventData& event) {
    // The content follows the pointer: a window-pixel move seen in the viewport's frame.
    ScrollBy(GetTransform().LocalToWorld().Inverse().ApplyVector(event.delta).y);
}

void ScrollView::OnScroll(const PointerEventData& event) {
    // Turning the wheel away from the user brings the top of the list into view.
    ScrollBy(-event.scrollDelta * scrollSensitivity);
}

void ScrollView::Update() {
    ScrollBy(0.0f);
}

std::optional<Rect> ScrollView::ClipForChildren(const GameObject& element,
                                                const std::optional<Rect>& clip) {
    const ScrollView* scroll = element.GetComponent<ScrollView>();
    const RectTransform* viewport = element.GetRectTransform();
    if (scroll == nullptr || !scroll->IsEnabled() || viewport == nullptr) {
        return clip;
    }
    const Rect view = viewport->ScreenRect();
    // Nested scroll views narrow the clip step by step; with no outer clip the viewport alone is
    // the limit.
    return clip ? clip->Intersect(view) : view;
}

} // namespace platform
