#pragma once

#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/PointerHandler.h"

#include <functional>
#include <vector>

namespace platform {

// A control that runs its click callbacks when it is clicked while interactable. It tints
// the image on its own object: darker while pressed under the pointer, faded while not
// interactable. A button that is not interactable still catches the pointer, so a click on
// it never falls through to what lies behind.
class Button : public Component, public PointerHandler {
public:
    using Listener = std::function<void()>;

    bool interactable = true;
    Color normalTint = Color::White();
    Color pressedTint{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabledTint{0.78f, 0.78f, 0.78f, 0.5f};

    // Adds a callback run on every click, after those added before it.
    void AddListener(Listener listener) { listeners_.push_back(std::move(listener)); }
    void RemoveAllListeners() { listeners_.clear(); }

    // The tint the button's image is drawn with now.
    Color Tint() const;

    unsigned AcceptedPointerEvents() const override { return DOWN | UP | CLICK | ENTER | EXIT; }
    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;
    void OnPointerClick(const PointerEventData& event) override;
    void OnPointerEnter(const PointerEventData& event) override;
    void OnPointerExit(const PointerEventData& event) override;
    // Forgets a press whose release it missed while it was hidden.
    void Update() override;

private:
    std::vector<Listener> listeners_;
    bool pressed_ = false;
    bool hovered_ = false;
};

} // namespace platform
