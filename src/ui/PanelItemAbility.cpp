/*
 * Shows one item ability in a row with its description, icon and buy button. Initialize decides
 * once between a disabled button that names the required level and a working one that shows the
 * cost. A purchase comes back through OnBought, which marks the ability as bought, and Update then
 * removes the button when it sees that mark.
 */
#include "ui/PanelItemAbility.h"

#include "battle/GameSound.h"
#include "core/Tools.h"
#include "core/Vocab.h"
#include "economy/ItemAbility.h"
#include "economy/PlayerItem.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/Text.h"
#include "player/PlayerData.h"
#include "ui/ButtonBuyScript.h"
#include "ui/ItemPictures.h"

#include <exception>
#include <string>

namespace tapquest {

void PanelItemAbility::Initialize(ItemAbility& ability) {
    ability_ = &ability;
    if (textDescription_) {
        if (auto* text = textDescription_->GetComponent<platform::Text>()) {
            text->SetText(ability.GetDescription());
        }
    }
    if (icon_) {
        if (auto* image = icon_->GetComponent<platform::Image>()) {
            image->sprite = ItemPictures::GetAbilityIcon(ability);
            // Without a picture the image would draw a plain square.
            image->SetEnabled(image->sprite.has_value());
        }
    }
    platform::GameObject* button = buttonBuy_.Get();
    if (button == nullptr) {
        return;
    }
    auto* label = button->GetComponentInChildren<platform::Text>(true);
    // For a required level of 25, an item at level 24 gets the disabled button labelled with 25,
    // and one at level 25 gets the price. The early return also means that no buy script is
    // attached to a disabled button.
    if (ability.GetItemLevel() < ability.GetLevelRequired()) {
        // The panel does not follow the item's level while the window is open.
        if (auto* control = button->GetComponent<platform::Button>()) {
            control->interactable = false;
        }
        if (label != nullptr) {
            label->SetText(Vocab::GetString("Lvl") + " " +
                           std::to_string(ability.GetLevelRequired()));
        }
        return;
    }
    const double cost = ability.GetCost();
    if (label != nullptr) {
        label->SetText(Tools::NumberToString(cost));
    }
    button->AddComponent<ButtonBuyScript>().Initialize(
        PlayerItem::CURRENCY_COINS, cost, [self = platform::Ref<PanelItemAbility>(this)] {
            if (self) {
                self->OnBought();
            }
        });
}

void PanelItemAbility::OnBought() {
    // The level is tested again because the callback runs later than the check in Initialize.
    if (ability_ == nullptr || ability_->GetItemLevel() < ability_->GetLevelRequired()) {
        return;
    }
    ability_->SetBought();
    // A sound failure is caught here so that the purchase is still counted in the statistics
    // below.
    try {
        if (auto* sound = GetScene().FindObjectOfType<GameSound>()) {
            sound->PlaySound(sound->soundBuyAbilities_);
        }
    } catch (const std::exception& error) {
        platform::Log::Error(std::string("Buy ability sound error ") + error.what());
    }
    PlayerData::Get().IncreasePlayerStat("stat_total_item_abilities_bought", 1.0);
}

void PanelItemAbility::Update() {
    // Testing the ability itself also covers one that was already bought when the panel was made:
    // its button goes at the first update.
    if (buttonBuy_ && ability_ != nullptr && ability_->IsBought()) {
        GetScene().Destroy(*buttonBuy_);
        // Emptying the reference keeps later updates from destroying the same button again.
        buttonBuy_.Reset();
    }
}

} // namespace tapquest
