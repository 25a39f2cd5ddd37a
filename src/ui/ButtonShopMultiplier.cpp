#include "ui/ButtonShopMultiplier.h"

#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Text.h"

#include <string>

namespace tapquest {

void ButtonShopMultiplier::OnClick() {
    if (_IsLocked) {
        return;
    }
    // A value outside the cycle starts it again from the first.
    int next = MULTIPLIERS[0];
    for (std::size_t i = 0; i + 1 < std::size(MULTIPLIERS); ++i) {
        if (_CurrentMultiplier == MULTIPLIERS[i]) {
            next = MULTIPLIERS[i + 1];
        }
    }
    SetMultiplier(next);
}

void ButtonShopMultiplier::SetMultiplier(int multiplier) {
    _CurrentMultiplier = multiplier;
    if (_Label) {
        // Appended rather than concatenated: g++ 12 at -O3 misreads "x" + string as an
        // overlapping copy.
        std::string label = "x";
        label += std::to_string(multiplier);
        _Label->SetText(std::move(label));
    }
}

void ButtonShopMultiplier::SetLocked() {
    _IsLocked = true;
    SetMultiplier(1);
    SetInteractable(false);
}

void ButtonShopMultiplier::SetUnlocked() {
    if (!_IsLocked) {
        return;
    }
    _IsLocked = false;
    SetInteractable(true);
}

void ButtonShopMultiplier::SetInteractable(bool interactable) {
    if (auto* button = GetGameObject().GetComponent<platform::Button>()) {
        button->interactable = interactable;
    }
}

} // namespace tapquest
