#include "ui/ButtonShopMultiplier.h"

#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Text.h"

#include <string>

namespace tapquest {

void ButtonShopMultiplier::OnClick() {
    if (isLocked_) {
        return;
    }
    // A value outside the cycle starts it again from the first.
    int next = MULTIPLIERS[0];
    for (std::size_t i = 0; i + 1 < std::size(MULTIPLIERS); ++i) {
        if (currentMultiplier_ == MULTIPLIERS[i]) {
            next = MULTIPLIERS[i + 1];
        }
    }
    SetMultiplier(next);
}

void ButtonShopMultiplier::SetMultiplier(int multiplier) {
    currentMultiplier_ = multiplier;
    if (label_) {
        // Appended rather than concatenated: g++ 12 at -O3 misreads "x" + string as an
        // overlapping copy.
        std::string label = "x";
        label += std::to_string(multiplier);
        label_->SetText(std::move(label));
    }
}

void ButtonShopMultiplier::SetLocked() {
    isLocked_ = true;
    SetMultiplier(1);
    SetInteractable(false);
}

void ButtonShopMultiplier::SetUnlocked() {
    if (!isLocked_) {
        return;
    }
    isLocked_ = false;
    SetInteractable(true);
}

void ButtonShopMultiplier::SetInteractable(bool interactable) {
    if (auto* button = GetGameObject().GetComponent<platform::Button>()) {
        button->interactable = interactable;
    }
}

} // namespace tapquest
