#include "ui/ButtonBuyScript.h"

#include "platform/Button.h"
#include "platform/GameObject.h"
#include "player/PlayerData.h"

namespace tapquest {

void ButtonBuyScript::Initialize(int currency, double price, OnBuyDelegate onBuyListener) {
    _Currency = currency;
    _Price = price;
    _OnBuyListener = std::move(onBuyListener);
    auto* button = GetGameObject().GetComponent<platform::Button>();
    if (GetGameObject().Parent() == nullptr || button == nullptr) {
        return;
    }
    _Initialized = true;
    button->AddListener([self = platform::Ref<ButtonBuyScript>(this)] {
        if (self) {
            self->OnBuyListener();
        }
    });
}

void ButtonBuyScript::OnBuyListener() {
    PlayerData& player = PlayerData::Get();
    if (!_OnBuyListener || !player.EnoughCurrency(_Currency, _Price)) {
        return;
    }
    player.RemoveCurrency(_Currency, _Price);
    _OnBuyListener();
}

void ButtonBuyScript::Update() {
    if (!_Initialized) {
        return;
    }
    if (auto* button = GetGameObject().GetComponent<platform::Button>()) {
        button->interactable = PlayerData::Get().EnoughCurrency(_Currency, _Price) && _Interactable;
    }
}

} // namespace tapquest
