/*
 * Shows one item ability in a shop row and sells it for coins. Initialize binds the row and the
 * ability, Update recolours the button from the item's level and the player's coins, and
 * OnClickBuy repeats those checks before it charges. A purchase changes only the ability and the
 * player data; the next Update shows the result.
 */
#include "ui/ButtonShopAbilityScript.h"

#include "economy/ItemAbility.h"
#include "platform/AudioDevice.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Scene.h"
#include "player/PlayerData.h"
#include "ui/ItemPictures.h"
#include "ui/PanelShopItem.h"

namespace tapquest {

namespace {

platform::Image* ImageOf(const platform::Ref<platform::GameObject>& object) {
    return object ? object->GetComponent<platform::Image>() : nullptr;
}

} // namespace

void ButtonShopAbilityScript::Initialize(PanelShopItem& panelShopItem, ItemAbility& ability) {
    parentPanelShopItem_ = panelShopItem;
    itemAbility_ = &ability;
    if (platform::Image* icon = ImageOf(icon_)) {
        icon->sprite = ItemPictures::GetAbilityIcon(ability);
        // Without a picture the image would draw a plain square.
        icon->SetEnabled(icon->sprite.has_value());
    }
    // Faded here because Update leaves the colours alone while the item is below the required
    // level.
    if (!ability.IsBought()) {
        SetColors(FADED, FADED);
    }
}

void ButtonShopAbilityScript::Start() {
    if (auto* button = GetGameObject().GetComponent<platform::Button>()) {
        button->AddListener([self = platform::Ref<ButtonShopAbilityScript>(this)] {
            if (self) {
                self->OnClickBuy();
            }
        });
    }
}

bool ButtonShopAbilityScript::IsUnlocked() const {
    // Without a live row the ability counts as locked. The ability itself is not checked, so
    // callers must test itemAbility_ for null first, as both do.
    return parentPanelShopItem_ &&
           parentPanelShopItem_->GetItemLevel() >= itemAbility_->GetLevelRequired();
}

void ButtonShopAbilityScript::Update() {
    if (itemAbility_ == nullptr || !IsUnlocked()) {
        return;
    }
    if (itemAbility_->IsBought()) {
        SetColors(platform::Color::White(), platform::Color::White());
        return;
    }
    // Coins equal to the cost are enough, matching the strict comparison in OnClickBuy: 50 coins
    // buy an ability that costs 50.
    const bool affordable = PlayerData::Get().GetCoins() >= itemAbility_->GetCost();
    SetColors(FADED, affordable ? AFFORDABLE : TOO_DEAR);
}

void ButtonShopAbilityScript::OnClickBuy() {
    if (itemAbility_ == nullptr || itemAbility_->IsBought() || !IsUnlocked()) {
        return;
    }
    PlayerData& player = PlayerData::Get();
    const double cost = itemAbility_->GetCost();
    if (player.GetCoins() < cost) {
        return;
    }
    player.IncreasePlayerStat("stat_total_item_abilities_bought", 1.0);
    itemAbility_->SetBought();
    player.RemoveCoins(cost);
    // The purchase is complete by now; a clip without a name only means that it makes no sound.
    if (soundBuy_.name.empty()) {
        return;
    }
    // Created on demand and kept, so later sounds reuse the same source.
    if (soundSource_ == nullptr) {
        soundSource_ = GetScene().GetEngine().Audio().CreateSource();
    }
    soundSource_->PlayOneShot(soundBuy_, 1.0f);
}

void ButtonShopAbilityScript::SetColors(platform::Color icon, platform::Color border) {
    if (platform::Image* image = iconImage_.Of(icon_)) {
        image->color = icon;
    }
    if (platform::Image* image = borderImageComponent_.Of(borderImage_)) {
        image->color = border;
    }
}

} // namespace tapquest
