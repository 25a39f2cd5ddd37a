/*
 * Sells one action for a price: Initialize stores the terms and wires the click, Update keeps the
 * button's state in step with the player's balance, and OnBuyListener takes the payment.
 */
#include "ui/ButtonBuyScript.h"

#include "platform/Button.h"
#include "platform/GameObject.h"
#include "player/PlayerData.h"

namespace tapquest {

void ButtonBuyScript::Initialize(int currency, double price, OnBuyDelegate onBuyListener) {
    currency_ = currency;
    price_ = price;
    onBuyListener_ = std::move(onBuyListener);
    auto* button = GetGameObject().GetComponent<platform::Button>();
    if (GetGameObject().Parent() == nullptr || button == nullptr) {
        return;
    }
    initialized_ = true;
    button->AddListener([self = platform::Ref<ButtonBuyScript>(this)] {
        if (self) {
            self->OnBuyListener();
        }
    });
}

void ButtonBuyScript::OnBuyListener() {
    PlayerData& player = PlayerData::Get();
    // The balance is checked again here because it may have changed since the last Update.
    if (!onBuyListener_ || !player.EnoughCurrency(currency_, price_)) {
        return;
    }
    // Payment comes first, so the callback already sees the reduced balance.
    player.RemoveCurrency(currency_, price_);
    onBuyListener_();
}

void ButtonBuyScript::Update() {
    if (!initialized_) {
        return;
    }
    if (auto* button = GetGameObject().GetComponent<platform::Button>()) {
        button->interactable = PlayerData::Get().EnoughCurrency(currency_, price_) && interactable_;
    }
}

} // namespace tapquest
