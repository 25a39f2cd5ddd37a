/*
 * Checks buying an item's abilities from its full window. The window is opened from the click
 * weapon's shop row, and its panels are compared with the ability data behind them. A panel
 * settles the level requirement when it opens, but checks on each frame whether the ability has
 * been bought and then removes its buy button. The shop row shows the same ability, so a purchase
 * in the window must show there too.
 */
#include "ui/PanelItemAbility.h"

#include "core/Tools.h"
#include "economy/ItemAbility.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Text.h"
#include "ui/ButtonShopAbilityScript.h"
#include "ui/ItemPictures.h"
#include "ui/ShopFixture.h"
#include "ui/WindowGui.h"
#include "ui/WindowItem.h"

#include <gtest/gtest.h>
#include <vector>

namespace tapquest {
namespace {

struct PanelItemAbilityTest : ShopFixture {
    PanelItemAbilityTest() { LoadShop(); }

    // The ability panels of the full window of the click weapon, opened from its shop row.
    std::vector<PanelItemAbility*> OpenPanels() {
        Row(0).AddWindowItem();
        std::vector<PanelItemAbility*> panels;
        // The window just opened is the canvas's last child. Inactive panels are included, so that
        // the index in the list matches the ability's index in the item.
        WindowCanvas().Children().back()->GetComponentsInChildren<PanelItemAbility>(panels, true);
        return panels;
    }
    std::string ButtonText(PanelItemAbility& panel) {
        return panel.buttonBuy_->GetComponentInChildren<platform::Text>(true)->GetText();
    }
    ItemAbility& Ability(std::size_t i) { return Weapon(0).GetItemAbilities().at(i); }
};

TEST_F(PanelItemAbilityTest, AnAbilityAboveTheItemsLevelShowsTheLevelItNeedsOnADisabledButton) {
    // One level short of the 25 needed, with coins in plenty, so the level is the only thing that
    // can disable the button.
    Weapon(0).SetLevel(24);
    Player().SetCurrency(PlayerItem::CURRENCY_COINS, 1e15);
    std::vector<PanelItemAbility*> panels = OpenPanels();
    ASSERT_EQ(panels.size(), 5u);
    EXPECT_EQ(ButtonText(*panels[1]), "Lvl 25");
    auto& button = *panels[1]->buttonBuy_->GetComponent<platform::Button>();
    EXPECT_FALSE(button.interactable);
    EXPECT_EQ(panels[1]->icon_->GetComponent<platform::Image>()->sprite,
              ItemPictures::GetAbilityIcon(Ability(1)));

    // It stays so while the window is open.
    Weapon(0).SetLevel(30);
    Frames(2);
    EXPECT_EQ(ButtonText(*panels[1]), "Lvl 25");
    EXPECT_FALSE(button.interactable);
    TapObject(*panels[1]->buttonBuy_);
    EXPECT_FALSE(Ability(1).IsBought());
}

TEST_F(PanelItemAbilityTest, BuyingFromTheWindowTakesTheCostOnceAndTheButtonGoesOnTheNextFrame) {
    Weapon(0).SetLevel(10);
    const double cost = Ability(0).GetCost();
    // One and a half times the cost pays for a single purchase; half the cost left over shows it
    // was taken once.
    Player().SetCurrency(PlayerItem::CURRENCY_COINS, cost * 1.5);
    std::vector<PanelItemAbility*> panels = OpenPanels();
    EXPECT_EQ(ButtonText(*panels[0]), Tools::NumberToString(cost));
    Frame();
    // Drops the sounds of opening the window, leaving only those of the purchase to count.
    audio->calls.clear();

    // The reference is kept because the button is destroyed after the tap; it turns empty then and
    // can still be tested.
    const platform::Ref<platform::GameObject> button(*panels[0]->buttonBuy_);
    TapObject(*button);
    EXPECT_TRUE(Ability(0).IsBought());
    EXPECT_DOUBLE_EQ(Player().GetCoins(), cost * 0.5);
    EXPECT_DOUBLE_EQ(Player().GetPlayerStat("stat_total_item_abilities_bought"), 1.0);
    EXPECT_EQ(PlayedCount(SoundClips::BuyAbility), 1);
    EXPECT_FALSE(button) << "the buy button is removed once the ability is bought";

    // The same ability's button in the shop row turns opaque.
    std::vector<ButtonShopAbilityScript*> rowButtons;
    Row(0).GetGameObject().GetComponentsInChildren<ButtonShopAbilityScript>(rowButtons, true);
    EXPECT_EQ(rowButtons[0]->borderImage_->GetComponent<platform::Image>()->color,
              platform::Color::White());
}

TEST_F(PanelItemAbilityTest, AnAbilityBoughtBeforeTheWindowOpenedLosesItsButtonOnTheFirstFrame) {
    // Level 30 is enough for the first two abilities, so the panels differ only in that the first
    // is already bought. Its button still exists when the window opens and goes with the first
    // update.
    Weapon(0).SetLevel(30);
    Ability(0).SetBought();
    std::vector<PanelItemAbility*> panels = OpenPanels();
    const platform::Ref<platform::GameObject> bought(*panels[0]->buttonBuy_);
    const platform::Ref<platform::GameObject> open(*panels[1]->buttonBuy_);
    Frame();
    EXPECT_FALSE(bought);
    EXPECT_TRUE(open);
}

} // namespace
} // namespace tapquest
