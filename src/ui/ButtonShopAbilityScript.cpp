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
    _ParentPanelShopItem = panelShopItem;
    _ItemAbility = &ability;
    if (platform::Image* icon = ImageOf(_Icon)) {
        icon->sprite = ItemPictures::GetAbilityIcon(ability);
        // Without a picture the image would draw a plain square.
        icon->SetEnabled(icon->sprite.has_value());
    }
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
    return _ParentPanelShopItem &&
           _ParentPanelShopItem->GetItemLevel() >= _ItemAbility->GetLevelRequired();
}

void ButtonShopAbilityScript::Update() {
    if (_ItemAbility == nullptr || !IsUnlocked()) {
        return;
    }
    if (_ItemAbility->IsBought()) {
        SetColors(platform::Color::White(), platform::Color::White());
        return;
    }
    const bool affordable = PlayerData::Get().GetCoins() >= _ItemAbility->GetCost();
    SetColors(FADED, affordable ? AFFORDABLE : TOO_DEAR);
}

void ButtonShopAbilityScript::OnClickBuy() {
    if (_ItemAbility == nullptr || _ItemAbility->IsBought() || !IsUnlocked()) {
        return;
    }
    PlayerData& player = PlayerData::Get();
    const double cost = _ItemAbility->GetCost();
    if (player.GetCoins() < cost) {
        return;
    }
    player.IncreasePlayerStat("stat_total_item_abilities_bought", 1.0);
    _ItemAbility->SetBought();
    player.RemoveCoins(cost);
    if (_SoundBuy.name.empty()) {
        return;
    }
    if (_SoundSource == nullptr) {
        _SoundSource = GetScene().GetEngine().Audio().CreateSource();
    }
    _SoundSource->PlayOneShot(_SoundBuy, 1.0f);
}

void ButtonShopAbilityScript::SetColors(platform::Color icon, platform::Color border) {
    if (platform::Image* image = ImageOf(_Icon)) {
        image->color = icon;
    }
    if (platform::Image* image = ImageOf(_BorderImage)) {
        image->color = border;
    }
}

} // namespace tapquest
