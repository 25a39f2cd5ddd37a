#pragma once

#include "content/ShopTemplates.h"
#include "content/SoundClips.h"
#include "economy/PlayerItem.h"
#include "platform/Button.h"
#include "platform/Text.h"
#include "player/PlayerData.h"
#include "ui/ButtonShopMultiplier.h"
#include "ui/ItemShop.h"
#include "ui/PanelShopItem.h"
#include "ui/UiFixture.h"
#include "ui/WindowPrefabs.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace tapquest {

// The game screen with the item shop at its bottom and the item windows registered, the
// purchase clips on the sound player, and the weapons tab shown, in a 540×960 window.
struct ShopFixture : UiFixture {
    ItemShop* shop = nullptr;

    // Builds the scene and shows the weapons tab.
    void LoadShop() {
        Load([this](platform::Scene& scene) {
            shop = &ShopTemplates::Build(*gameCanvas);
            ShopTemplates::Register(*scene.FindObjectOfType<WindowPrefabs>(true));
        });
        sound->soundBuyByCoins_ = {std::string(SoundClips::BuyCoins)};
        sound->soundBuyByCrystals_ = {std::string(SoundClips::BuyCrystals)};
        sound->soundBuyAbilities_ = {std::string(SoundClips::BuyAbility)};
        shop->Initialize();
        Frame();
        audio->calls.clear();
    }

    PlayerData& Player() { return PlayerData::Get(); }
    PlayerItem& Weapon(std::size_t i) { return *Player().GetWeaponItems().at(i); }
    PlayerItem& Item(int id) {
        PlayerItem* item = Player().FindItem(id);
        if (item == nullptr) {
            throw std::logic_error("no item " + std::to_string(id));
        }
        return *item;
    }

    std::vector<PanelShopItem*> Rows() const { return shop->GetCurrentPanelShopItems(); }
    PanelShopItem& Row(std::size_t i) { return *Rows().at(i); }
    // The ids of the items listed, in order.
    std::vector<int> ListedIds() const {
        std::vector<int> ids;
        for (const PanelShopItem* row : Rows()) {
            ids.push_back(row->GetPlayerItem()->GetId());
        }
        return ids;
    }

    ButtonShopMultiplier& Multiplier() {
        return *Object(ShopTemplates::MULTIPLIER).GetComponent<ButtonShopMultiplier>();
    }
    platform::Button& BuyButton(PanelShopItem& row) {
        return *row.buttonBuy_->GetComponent<platform::Button>();
    }
    std::string BuyLabel(PanelShopItem& row) {
        return row.buttonBuy_->GetComponentInChildren<platform::Text>(true)->GetText();
    }
    platform::Text& Description(PanelShopItem& row) {
        return *row.labelDescription_->GetComponent<platform::Text>();
    }
    // Shows the tab `state` as a click on its tab button does.
    void ClickTab(int state) { TapObject(ShopTemplates::TAB_NAMES[state]); }
};

} // namespace tapquest
