#pragma once

#include "platform/Component.h"
#include "platform/Object.h"

namespace platform {
class Text;
}

namespace tapquest {

// The shop's multiplier button: each shop purchase buys this many levels at once, 1, 10, 100
// or 1000, and a click steps to the next value. The crystal tab locks it at 1.
class ButtonShopMultiplier : public platform::Component {
public:
    // The multipliers a click steps through, in order; the last one wraps to the first.
    static constexpr int MULTIPLIERS[] = {1, 10, 100, 1000};

    // Bound to the button: the next multiplier, unless the button is locked.
    void OnClick();
    // Sets the multiplier and shows it as "x" and the number.
    void SetMultiplier(int multiplier);
    // The crystal tab buys one level at a time: back to x1, and the button is disabled.
    void SetLocked();
    // Enables the button again, keeping its value.
    void SetUnlocked();
    int GetCurrentMultiplier() const { return currentMultiplier_; }
    bool IsLocked() const { return isLocked_; }

    int currentMultiplier_ = 1;
    platform::Ref<platform::Text> label_;

private:
    void SetInteractable(bool interactable);

    bool isLocked_ = false;
};

} // namespace tapquest
