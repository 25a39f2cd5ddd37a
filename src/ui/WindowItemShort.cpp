/*
 * Shows an item's large picture and makes its height swing slowly. SetUpIcon picks the sprite,
 * centres it and stores the icon's scale; Update then derives each frame's scale from that stored
 * base, so rounding does not build up in the icon. Initialize should come before the first Update,
 * or the base is still 1 by 1.
 */
#include "ui/WindowItemShort.h"

#include "core/Tools.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "ui/ItemPictures.h"

namespace tapquest {

void WindowItemShort::Initialize(PlayerItem& item) {
    SetUpIcon(item);
}

void WindowItemShort::SetUpIcon(const PlayerItem& item) {
    platform::GameObject* icon = iconItem_.Get();
    if (icon == nullptr) {
        return;
    }
    auto* image = icon->GetComponent<platform::Image>();
    if (image != nullptr) {
        image->sprite = ItemPictures::GetSprite(item);
    }
    if (image != nullptr && image->sprite && icon->GetRectTransform() != nullptr) {
        // Pictures whose pivot is off their middle still stand centred in the window.
        const float width = image->sprite->atlasRect.width;
        // A sprite 200 wide with its pivot at 0.3 moves by 100 - 60 = 40 to the right; a pivot of
        // 0.5 moves it by 0. The shift is added to the present position, so a second call would
        // add it again.
        icon->GetRectTransform()->anchoredPosition.x +=
            0.5f * width - image->sprite->pivot.x * width;
    }
    baseScale_ = icon->GetTransform().localScale;
}

void WindowItemShort::Update() {
    baseEffectScale_ += currentEffectScaleSpeed_ * Tools::GetDt();
    // The direction is tested along with the limit. After a long frame the factor may still lie
    // beyond the limit on the next one, and without the sign test the speed would flip back and
    // forth there.
    if ((baseEffectScale_ > 1.0f && currentEffectScaleSpeed_ > 0.0f) ||
        (baseEffectScale_ < minEffectScale_ && currentEffectScaleSpeed_ < 0.0f)) {
        currentEffectScaleSpeed_ = -currentEffectScaleSpeed_;
    }
    currentScaleVector_ = {baseScale_.x, baseEffectScale_ * baseScale_.y * currentScaleCoef_};
    if (iconItem_) {
        iconItem_->GetTransform().localScale = currentScaleVector_;
    }
}

} // namespace tapquest
