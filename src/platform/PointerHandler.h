#pragma once

#include "platform/PointerEventData.h"

namespace platform {

// The side of an interface component that takes pointer events. A component inherits it next
// to Component and names the events it takes; the pointer router delivers each event to the
// nearest object, from the element under the pointer up through its ancestors, that has an
// enabled handler taking that event. An element with such a handler also stops the pointer
// from reaching what lies below it.
class PointerHandler {
public:
    // Kinds of event, combined as bits.
    static constexpr unsigned DOWN = 1u << 0;
    static constexpr unsigned UP = 1u << 1;
    static constexpr unsigned CLICK = 1u << 2;
    static constexpr unsigned ENTER = 1u << 3;
    static constexpr unsigned EXIT = 1u << 4;
    // Begin, drag and end of a drag.
    static constexpr unsigned DRAG = 1u << 5;
    static constexpr unsigned SCROLL = 1u << 6;

    virtual ~PointerHandler() = default;

    // The kinds of event this handler takes now; the others pass it by to its ancestors. No
    // kind at all makes the element transparent to the pointer (unless an image blocks it).
    virtual unsigned AcceptedPointerEvents() const = 0;

    // The primary button went down over the element.
    virtual void OnPointerDown(const PointerEventData& /*event*/) {}
    // The button that went down over the element came up, wherever the pointer is now.
    virtual void OnPointerUp(const PointerEventData& /*event*/) {}
    // Down and up over the same handler, without a drag between them.
    virtual void OnPointerClick(const PointerEventData& /*event*/) {}
    virtual void OnPointerEnter(const PointerEventData& /*event*/) {}
    virtual void OnPointerExit(const PointerEventData& /*event*/) {}
    // The pointer moved past the drag threshold while pressed; the press will not click.
    virtual void OnBeginDrag(const PointerEventData& /*event*/) {}
    virtual void OnDrag(const PointerEventData& /*event*/) {}
    virtual void OnEndDrag(const PointerEventData& /*event*/) {}
    // The wheel turned over the element.
    virtual void OnScroll(const PointerEventData& /*event*/) {}
};

} // namespace platform
