#pragma once

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/PointerHandler.h"
#include "platform/Rect.h"

#include <optional>

namespace platform {

class GameObject;
class RectTransform;

// A vertical list seen through a viewport, the scroll view's own rectangle: the content moves
// up and down with a drag or the wheel and never past its ends (content shorter than the
// viewport stays at the top). While the scroll view is enabled, what lies under it outside
// the viewport is neither drawn nor reached by the pointer.
class ScrollView : public Component, public PointerHandler {
public:
    // Reference units the content moves for one notch of the wheel.
    float scrollSensitivity = 120.0f;

    // The element that moves; usually a child of the scroll view anchored at its top.
    void SetContent(GameObject& content);
    RectTransform* Content() const;

    // Moves the content up by `distance` reference units of the viewport (down when
    // negative), as far as its ends allow.
    void ScrollBy(float distance);

    unsigned AcceptedPointerEvents() const override { return DRAG | SCROLL; }
    void OnDrag(const PointerEventData& event) override;
    void OnScroll(const PointerEventData& event) override;
    // Keeps the content within its ends as it grows and shrinks.
    void Update() override;

    // The clip rectangle, in window pixels, for the children of `element`: `clip` cut by the
    // viewport when the element carries an enabled scroll view.
    static std::optional<Rect> ClipForChildren(const GameObject& element,
                                               const std::optional<Rect>& clip);

private:
    // Moves the content by `distance` along the viewport's vertical axis, unchecked.
    void Move(RectTransform& content, float distance);
    // The move that brings the content back within its ends; 0 when it is.
    float Overshoot(const RectTransform& content) const;

    Ref<GameObject> content_;
};

} // namespace platform
