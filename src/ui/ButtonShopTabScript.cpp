/*
 * Keeps one tab button in step with the item shop. Start records the resting height and picks the
 * icon, Update compares the shop's state with this tab's own state on each call, and a click only
 * changes the shop. The raised look therefore follows whichever tab the shop reports.
 */
#include "ui/ButtonShopTabScript.h"

#include "battle/GameSound.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "ui/ItemShop.h"

#include <exception>
#include <stdexcept>
#include <string>

namespace tapquest {

namespace {

platform::RectTransform& RectOf(const platform::GameObject* object) {
    platform::RectTransform* rect = object == nullptr ? nullptr : object->GetRectTransform();
    if (rect == nullptr) {
        throw std::logic_error("a shop tab and its icon must be interface elements");
    }
    return *rect;
}

} // namespace

void ButtonShopTabScript::Start() {
    startY_ = RectOf(&GetGameObject()).anchoredPosition.y;
    itemShop_ = GetScene().FindObjectOfType<ItemShop>(true);
    const std::string state = std::to_string(itemShopState_);
    platform::Log::Write("ITEM SHOP STATE A " + state);
    try {
        ShowIcon();
    } catch (const std::exception& error) {
        platform::Log::Error(std::string("Exception: ") + error.what());
    }
    platform::Log::Write("ITEM SHOP STATE B " + state);
}

// Throws when the icon object or its image is absent; Start catches that and logs it, so the tab
// still works without a picture.
void ButtonShopTabScript::ShowIcon() {
    auto* image = icon_ ? icon_->GetComponent<platform::Image>() : nullptr;
    if (image == nullptr) {
        throw std::logic_error("the shop tab has no icon image");
    }
    switch (itemShopState_) {
    case ItemShop::STATE_SOULS:
        image->sprite = spriteStateSouls_;
        break;
    case ItemShop::STATE_SUPPORT:
        image->sprite = spriteStateSupport_;
        break;
    // Any state other than souls or support gets the weapons picture.
    default:
        image->sprite = spriteStateWeapons_;
        break;
    }
}

void ButtonShopTabScript::Update() {
    try {
        platform::RectTransform& rect = RectOf(&GetGameObject());
        const float raise = RAISE * rect.Size().y;
        const bool shown = itemShop_ && itemShop_->GetShopState() == itemShopState_;
        // Set from startY_, not added to the current height, so repeated updates do not drift.
        // With a height of 100 the raise is 30: the shown tab sits at startY_ + 30 with its icon
        // at 15, the others at startY_ with their icons at 30.
        rect.anchoredPosition.y = shown ? startY_ + raise : startY_;
        if (icon_) {
            RectOf(icon_.Get()).anchoredPosition = {0.0f, shown ? 0.5f * raise : raise};
        }
    } catch (const std::exception& error) {
        platform::Log::Error(std::string("Exception: ") + error.what());
    }
}

void ButtonShopTabScript::OnClick() {
    if (!itemShop_) {
        return;
    }
    itemShop_->SetShopState(itemShopState_);
    try {
        if (auto* sound = GetScene().FindObjectOfType<GameSound>()) {
            sound->PlaySound(sound->soundOpenWindow_);
        }
    } catch (const std::exception& error) {
        platform::Log::Error(std::string("Tab sound error ") + error.what());
    }
}

} // namespace tapquest
