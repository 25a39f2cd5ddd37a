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
    _StartY = RectOf(&GetGameObject()).anchoredPosition.y;
    _ItemShop = GetScene().FindObjectOfType<ItemShop>(true);
    const std::string state = std::to_string(_ItemShopState);
    platform::Log::Write("ITEM SHOP STATE A " + state);
    try {
        ShowIcon();
    } catch (const std::exception& error) {
        platform::Log::Write(std::string("Exception: ") + error.what());
    }
    platform::Log::Write("ITEM SHOP STATE B " + state);
}

void ButtonShopTabScript::ShowIcon() {
    auto* image = _Icon ? _Icon->GetComponent<platform::Image>() : nullptr;
    if (image == nullptr) {
        throw std::logic_error("the shop tab has no icon image");
    }
    switch (_ItemShopState) {
    case ItemShop::STATE_SOULS:
        image->sprite = _SpriteStateSouls;
        break;
    case ItemShop::STATE_SUPPORT:
        image->sprite = _SpriteStateSupport;
        break;
    default:
        image->sprite = _SpriteStateWeapons;
        break;
    }
}

void ButtonShopTabScript::Update() {
    try {
        platform::RectTransform& rect = RectOf(&GetGameObject());
        const float raise = RAISE * rect.Size().y;
        const bool shown = _ItemShop && _ItemShop->GetShopState() == _ItemShopState;
        rect.anchoredPosition.y = shown ? _StartY + raise : _StartY;
        if (_Icon) {
            RectOf(_Icon.Get()).anchoredPosition = {0.0f, shown ? 0.5f * raise : raise};
        }
    } catch (const std::exception& error) {
        platform::Log::Write(std::string("Exception: ") + error.what());
    }
}

void ButtonShopTabScript::OnClick() {
    if (!_ItemShop) {
        return;
    }
    _ItemShop->SetShopState(_ItemShopState);
    try {
        if (auto* sound = GetScene().FindObjectOfType<GameSound>()) {
            sound->PlaySound(sound->_SoundOpenWindow);
        }
    } catch (const std::exception& error) {
        platform::Log::Write(std::string("Tab sound error ") + error.what());
    }
}

} // namespace tapquest
