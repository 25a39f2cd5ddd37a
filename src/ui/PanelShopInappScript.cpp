/*
 * Fills in one pack's price and reward once, in Start, and passes buy clicks on to InappApi, with
 * _InappId as the key throughout.
 */
#include "ui/PanelShopInappScript.h"

#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Text.h"
#include "services/InappApi.h"

#include <string>

namespace tapquest {

void PanelShopInappScript::Start() {
    if (auto* price = _ButtonBuy->GetGameObject().GetComponentInChildren<platform::Text>(true)) {
        price->SetText(InappApi::GetInappCost(_InappId));
    }
    // The listener holds a Ref and tests it, so a click after the panel is gone does nothing.
    _ButtonBuy->AddListener([self = platform::Ref<PanelShopInappScript>(this)] {
        if (self) {
            self->BuyInapp();
        }
    });
    _TextReward->SetText(std::to_string(InappApi::GetInappReward(_InappId)));
}

void PanelShopInappScript::BuyInapp() {
    InappApi::BuyInApp(_InappId);
}

} // namespace tapquest
