/*
 * Finds the element under the pointer once per frame and turns button, movement and wheel state
 * into handler calls. Route drives it all: ElementAt picks the hit element through the recursive
 * Hit, Hover compares its ancestor chain with the previous frame's, and Press, Move and Release
 * run one press as a state machine held in pressed_, dragging_ and clickable_. Press fixes the up,
 * click and drag targets, so later frames deliver to those objects even when the pointer has left
 * them. Route stores lastPosition_ at its end, because the deltas outside Move are measured from
 * it.
 */
#include "platform/PointerRouter.h"

#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/PointerHandler.h"
#include "platform/Scene.h"
#include "platform/ScrollView.h"
#include "platform/Text.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <string>

namespace platform {

namespace {

// With every bit set, the mask test in HandlerFor passes for a handler that accepts at least one
// kind and fails for one that accepts none.
constexpr unsigned ANY_EVENT = ~0u;

bool TakesEvents(const Component& component) {
    return component.IsEnabled() && !component.IsDestroying();
}

// The component as a handler that takes `kind` now, or null.
PointerHandler* HandlerFor(Component& component, unsigned kind) {
    // PointerHandler is not a Component, so this casts across to a sibling base by the runtime
    // type and gives null for components that do not inherit it.
    auto* handler = dynamic_cast<PointerHandler*>(&component);
    if (handler == nullptr || !TakesEvents(component) ||
        (handler->AcceptedPointerEvents() & kind) == 0) {
        return nullptr;
    }
    return handler;
}

bool HasHandler(const GameObject& object, unsigned kind) {
    return std::any_of(object.Components().begin(), object.Components().end(),
                       [kind](const auto& c) { return HandlerFor(*c, kind) != nullptr; });
}

bool CatchesPointer(const GameObject& object) {
    for (const auto& component : object.Components()) {
        if (!TakesEvents(*component)) {
            continue;
        }
        if (const auto* image = dynamic_cast<const Image*>(component.get());
            image != nullptr && image->raycastTarget) {
            return true;
        }
        if (const auto* text = dynamic_cast<const Text*>(component.get());
            text != nullptr && text->raycastTarget) {
            return true;
        }
        if (HandlerFor(*component, ANY_EVENT) != nullptr) {
            return true;
        }
    }
    return false;
}

// The last drawn element of the subtree under `pixel` that catches the pointer.
GameObject* Hit(GameObject& element, Vector2 pixel, const std::optional<Rect>& clip) {
    const RectTransform* rect = element.GetRectTransform();
    // A failure here drops the whole subtree, not just this element: children of a hidden or
    // clipped element are not searched.
    if (!element.ActiveSelf() || element.IsDestroying() || rect == nullptr ||
        (clip && !clip->Contains(pixel))) {
        return nullptr;
    }
    const std::optional<Rect> childClip = ScrollView::ClipForChildren(element, clip);
    const auto& children = element.Children();
    // Children are searched before the element's own rectangle is tested, so a child that sticks
    // out of its parent can still be hit. Reverse order lets the last drawn sibling win.
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (GameObject* hit = Hit(**child, pixel, childClip)) {
            return hit;
        }
    }
    // Null sends the caller on to the siblings drawn earlier and then to the parent itself.
    return CatchesPointer(element) && rect->ContainsScreenPoint(pixel) ? &element : nullptr;
}

// The nearest object, from `from` up, with a handler that takes `kind`.
GameObject* TargetFor(GameObject* from, unsigned kind) {
    // Only handlers count here: an image that stopped the pointer without handling anything still
    // lets the event climb to an ancestor that takes it.
    for (GameObject* object = from; object != nullptr; object = object->Parent()) {
        if (HasHandler(*object, kind)) {
            return object;
        }
    }
    return nullptr;
}

// Calls `event` on every handler of `target` that takes `kind`, in component order.
template <class Event> void Deliver(GameObject* target, unsigned kind, Event event) {
    // A target kept since the press may be gone or hidden by now. The event is then dropped, not
    // passed on to an ancestor.
    if (target == nullptr || target->IsDestroying() || !target->ActiveInHierarchy()) {
        return;
    }
    // Collected first: a handler may add components to its object.
    std::vector<Ref<Component>> handlers;
    for (const auto& component : target->Components()) {
        if (HandlerFor(*component, kind) != nullptr) {
            handlers.emplace_back(component.get());
        }
    }
    for (const Ref<Component>& handle : handlers) {
        // Each handler is looked up and tested again just before its call, as an earlier one may
        // have removed or disabled it or changed the kinds it accepts.
        Component* component = handle.Get();
        PointerHandler* handler = component == nullptr ? nullptr : HandlerFor(*component, kind);
        // An earlier handler may have hidden or destroyed the object.
        if (handler == nullptr || target->IsDestroying() || !target->ActiveInHierarchy()) {
            continue;
        }
        try {
            event(*handler);
        } catch (const std::exception& error) {
            Log::Error("Exception in pointer event of " + target->Name() + ": " + error.what());
        }
    }
}

bool Contains(const std::vector<Ref<GameObject>>& chain, const GameObject* object) {
    return std::any_of(chain.begin(), chain.end(),
                       [object](const Ref<GameObject>& o) { return o.Get() == object; });
}

} // namespace

GameObject* PointerRouter::ElementAt(const Scene& scene, Vector2 pixel) {
    const std::vector<Canvas*> canvases = Canvas::InDrawOrder(scene);
    // The first hit ends the search, so a canvas is looked at only when those drawn above it gave
    // nothing. Each search starts without a clip; Hit narrows it on the way down.
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        if (GameObject* hit = Hit((*canvas)->GetGameObject(), pixel, std::nullopt)) {
            return hit;
        }
    }
    return nullptr;
}

void PointerRouter::Route(const Scene& scene, const Input& input) {
    const Vector2 position = input.PointerPosition();
    // Without a pointer over the window, and once its exits are delivered, nothing can be hit:
    // a headless run or an untouched phone skips the search of the whole interface.
    if (!input.HasPointer() && hovered_.empty() && !pressed_ &&
        !input.GetButtonDown(Input::PRIMARY) && !input.GetButtonUp(Input::PRIMARY) &&
        input.ScrollDelta() == 0.0f) {
        overInterface_ = false;
        // Recorded on idle frames too, so the first delta afterwards does not span the whole idle
        // stretch.
        lastPosition_ = position;
        return;
    }
    // Searched once, before any handler runs, so hover, press, release and wheel work from the
    // same element even if a handler changes the interface.
    GameObject* hit = ElementAt(scene, position);
    overInterface_ = hit != nullptr;
    Hover(hit, position);
    const bool down = input.GetButtonDown(Input::PRIMARY);
    const bool up = input.GetButtonUp(Input::PRIMARY);
    const bool held = input.GetButton(Input::PRIMARY);
    // The down and up flags do not tell their order. The button still being held shows that the
    // press came last.
    if (down && up && held) {
        // Released, then pressed again, within the frame.
        Release(hit, position);
        Press(hit, position);
    } else {
        // Here a press precedes its release. A tap within one frame has down and up set but held
        // clear, so it is pressed and released in this call and can still click.
        if (down) {
            Press(hit, position);
        }
        if (held) {
            Move(position);
        }
        if (up) {
            Release(hit, position);
        }
    }
    if (const float scroll = input.ScrollDelta(); scroll != 0.0f) {
        const PointerEventData event{position, position - lastPosition_, pressPosition_, scroll};
        Deliver(TargetFor(hit, PointerHandler::SCROLL), PointerHandler::SCROLL,
                [&event](PointerHandler& h) { h.OnScroll(event); });
    }
    lastPosition_ = position;
}

void PointerRouter::Hover(GameObject* hit, Vector2 position) {
    std::vector<Ref<GameObject>> chain;
    for (GameObject* object = hit; object != nullptr; object = object->Parent()) {
        chain.emplace_back(object);
    }
    const PointerEventData event{position, position - lastPosition_, pressPosition_};
    // Leaving a child for its parent exits only the child; the parent is still under the
    // pointer.
    for (const Ref<GameObject>& left : hovered_) {
        if (GameObject* object = left.Get(); object != nullptr && !Contains(chain, object)) {
            Deliver(object, PointerHandler::EXIT,
                    [&event](PointerHandler& h) { h.OnPointerExit(event); });
        }
    }
    // Enters run from the outermost object inwards, exits from the innermost outwards. Moving from
    // child A to its sibling B under parent P exits A and enters B, while P, being in both chains,
    // gets neither. An entry whose object an exit handler destroyed comes back null, which Deliver
    // ignores.
    for (auto entered = chain.rbegin(); entered != chain.rend(); ++entered) {
        if (GameObject* object = entered->Get(); !Contains(hovered_, object)) {
            Deliver(object, PointerHandler::ENTER,
                    [&event](PointerHandler& h) { h.OnPointerEnter(event); });
        }
    }
    // Replaced only now, because both loops compare against the old chain.
    hovered_ = std::move(chain);
}

void PointerRouter::Press(GameObject* hit, Vector2 position) {
    pressed_ = true;
    dragging_ = false;
    clickable_ = true;
    pressPosition_ = lastDragPosition_ = position;
    // Each target is resolved on its own: an element that takes clicks but not drags gets the
    // click, while a parent that takes drags gets the drag. This happens before OnPointerDown is
    // delivered, so that handler cannot change the choice.
    upTarget_ = Ref<GameObject>(TargetFor(hit, PointerHandler::UP));
    clickTarget_ = Ref<GameObject>(TargetFor(hit, PointerHandler::CLICK));
    dragTarget_ = Ref<GameObject>(TargetFor(hit, PointerHandler::DRAG));
    const PointerEventData event{position, position - lastPosition_, position};
    Deliver(TargetFor(hit, PointerHandler::DOWN), PointerHandler::DOWN,
            [&event](PointerHandler& h) { h.OnPointerDown(event); });
}

void PointerRouter::Move(Vector2 position) {
    if (!pressed_) {
        return;
    }
    if (!dragging_) {
        // Without a drag target the press never becomes a drag and can still click, however far
        // the pointer has moved. With the default threshold of 10 and a press at (100, 100),
        // moving to (106, 106) is about 8.5 pixels and does nothing; (108, 106) is exactly 10 and
        // begins the drag. OnBeginDrag and the OnDrag right after it both report (8, 6), measured
        // from the press.
        if (!dragTarget_ || (position - pressPosition_).Length() < dragThreshold) {
            return;
        }
        dragging_ = true;
        clickable_ = false;
        const PointerEventData event{position, position - lastDragPosition_, pressPosition_};
        Deliver(dragTarget_.Get(), PointerHandler::DRAG,
                [&event](PointerHandler& h) { h.OnBeginDrag(event); });
    }
    if (position != lastDragPosition_) {
        const PointerEventData event{position, position - lastDragPosition_, pressPosition_};
        lastDragPosition_ = position;
        Deliver(dragTarget_.Get(), PointerHandler::DRAG,
                [&event](PointerHandler& h) { h.OnDrag(event); });
    }
}

void PointerRouter::Release(GameObject* hit, Vector2 position) {
    if (!pressed_) {
        return;
    }
    // A swipe that ends in the frame it moves is still a drag.
    Move(position);
    // Cleared only after Move, which does nothing once pressed_ is false.
    pressed_ = false;
    const PointerEventData event{position, position - lastPosition_, pressPosition_};
    Deliver(upTarget_.Get(), PointerHandler::UP,
            [&event](PointerHandler& h) { h.OnPointerUp(event); });
    GameObject* clickTarget = clickTarget_.Get();
    // The objects that handle the click are compared, not the elements hit: pressing on one child
    // of a button and releasing on another still clicks, if neither child takes clicks itself.
    if (clickable_ && clickTarget != nullptr &&
        TargetFor(hit, PointerHandler::CLICK) == clickTarget) {
        Deliver(clickTarget, PointerHandler::CLICK,
                [&event](PointerHandler& h) { h.OnPointerClick(event); });
    }
    // The drag ends after OnPointerUp, and goes to the object chosen at the press wherever the
    // pointer is now.
    if (dragging_) {
        dragging_ = false;
        Deliver(dragTarget_.Get(), PointerHandler::DRAG,
                [&event](PointerHandler& h) { h.OnEndDrag(event); });
    }
    upTarget_.Reset();
    clickTarget_.Reset();
    dragTarget_.Reset();
}

} // namespace platform
