/*
 * Sells gacha pulls for crystals. The price and the pulls live in public fields that WriteLabels
 * copies to the texts and BuyGacha reads at the click, both through the same cost_ and
 * gachaReward_.
 */
#include "meta/PanelShopGachaScript.h"

#include "economy/PlayerItem.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Text.h"
#include "player/PlayerData.h"

#include <string>

namespace tapquest {

void PanelShopGachaScript::Start() {
    if (buttonBuy_) {
        buttonBuy_->AddListener([self = platform::Ref<PanelShopGachaScript>(this)] {
            if (self) {
                self->BuyGacha();
            }
        });
    }
    WriteLabels();
}

void PanelShopGachaScript::Update() {
    // Written on each frame, so a change to either field shows without any further call.
    WriteLabels();
}

void PanelShopGachaScript::WriteLabels() {
    if (buttonBuy_) {
        if (auto* price =
                buttonBuy_->GetGameObject().GetComponentInChildren<platform::Text>(true)) {
            price->SetText(std::to_string(cost_));
        }
    }
    if (textReward_) {
        textReward_->SetText(std::to_string(gachaReward_));
    }
}

void PanelShopGachaScript::BuyGacha() {
    PlayerData& player = PlayerData::Get();
    // A balance equal to the price is enough: 30 crystals buy an offer of 30 and leave 0.
    if (player.GetCurrency(PlayerItem::CURRENCY_CRYSTALS) < cost_) {
        return;
    }
    player.RemoveCurrency(PlayerItem::CURRENCY_CRYSTALS, cost_);
    player.AddGachaCount(gachaReward_);
}

} // namespace tapquest
