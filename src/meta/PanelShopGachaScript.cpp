#include "meta/PanelShopGachaScript.h"

#include "economy/PlayerItem.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Text.h"
#include "player/PlayerData.h"

#include <string>

namespace tapquest {

void PanelShopGachaScript::Start() {
    if (_ButtonBuy) {
        _ButtonBuy->AddListener([self = platform::Ref<PanelShopGachaScript>(this)] {
            if (self) {
                self->BuyGacha();
            }
        });
    }
    WriteLabels();
}

void PanelShopGachaScript::Update() {
    WriteLabels();
}

void PanelShopGachaScript::WriteLabels() {
    if (_ButtonBuy) {
        if (auto* price =
                _ButtonBuy->GetGameObject().GetComponentInChildren<platform::Text>(true)) {
            price->SetText(std::to_string(_Cost));
        }
    }
    if (_TextReward) {
        _TextReward->SetText(std::to_string(_GachaReward));
    }
}

void PanelShopGachaScript::BuyGacha() {
    PlayerData& player = PlayerData::Get();
    if (player.GetCurrency(PlayerItem::CURRENCY_CRYSTALS) < _Cost) {
        return;
    }
    player.RemoveCurrency(PlayerItem::CURRENCY_CRYSTALS, _Cost);
    player.AddGachaCount(_GachaReward);
}

} // namespace tapquest
