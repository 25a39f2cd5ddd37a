/*
 * Fills one shop panel from the pack table and forwards buy clicks. Both labels are written once
 * at start, so the product identifier must be set before then.
 */
#include "services/PanelShopInappScript.h"

#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Text.h"
#include "services/InappApi.h"

#include <string>

namespace tapquest {

void PanelShopInappScript::Start() {
    if (auto* price = buttonBuy_->GetGameObject().GetComponentInChildren<platform::Text>(true)) {
        price->SetText(InappApi::GetInappCost(inappId_));
    }
    // The click acts only while the panel still exists.
    buttonBuy_->AddListener([self = platform::Ref<PanelShopInappScript>(this)] {
        if (self) {
            self->BuyInapp();
        }
    });
    textReward_->SetText(std::to_string(InappApi::GetInappReward(inappId_)));
}

void PanelShopInappScript::BuyInapp() {
    InappApi::BuyInApp(inappId_);
}

} // namespace tapquest
