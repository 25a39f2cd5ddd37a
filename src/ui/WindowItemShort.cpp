#include "ui/WindowItemShort.h"

#include "platform/GameObject.h"
#include "platform/Image.h"
#include "player/Tools.h"
#include "ui/ItemPictures.h"

namespace tapquest {

void WindowItemShort::Initialize(PlayerItem& item) {
    SetUpIcon(item);
}

void WindowItemShort::SetUpIcon(const PlayerItem& item) {
    platform::GameObject* icon = _IconItem.Get();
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
        icon->GetRectTransform()->anchoredPosition.x +=
            0.5f * width - image->sprite->pivot.x * width;
    }
    _BaseScale = icon->GetTransform().localScale;
}

void WindowItemShort::Update() {
    _BaseEffectScale += _CurrentEffectScaleSpeed * Tools::GetDt();
    if ((_BaseEffectScale > 1.0f && _CurrentEffectScaleSpeed > 0.0f) ||
        (_BaseEffectScale < _MinEffectScale && _CurrentEffectScaleSpeed < 0.0f)) {
        _CurrentEffectScaleSpeed = -_CurrentEffectScaleSpeed;
    }
    _CurrentScaleVector = {_BaseScale.x, _BaseEffectScale * _BaseScale.y * _CurrentScaleCoef};
    if (_IconItem) {
        _IconItem->GetTransform().localScale = _CurrentScaleVector;
    }
}

} // namespace tapquest
