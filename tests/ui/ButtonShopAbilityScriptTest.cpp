/*
 * Follows the ability buttons of a shop row through locked, too dear, affordable and bought, as
 * told by the colours of icon and border. A test sets the weapon's level and the player's coins,
 * plays a frame so that the button takes up the change, and then reads the colours. Buying is
 * tried both by a tap and by calling OnClickBuy() directly, and refusals must leave the coins
 * alone.
 */
#include "ui/ButtonShopAbilityScript.h"

#include "economy/ItemAbility.h"
#include "platform/Image.h"
#include "ui/ItemPictures.h"
#include "ui/ShopFixture.h"

#include <gtest/gtest.h>
#include <vector>

namespace tapquest {
namespace {

using platform::Color;

struct ButtonShopAbilityScriptTest : ShopFixture {
    ButtonShopAbilityScriptTest() { LoadShop(); }

    std::vector<ButtonShopAbilityScript*> Buttons(PanelShopItem& row) {
        std::vector<ButtonShopAbilityScript*> buttons;
        row.GetGameObject().GetComponentsInChildren<ButtonShopAbilityScript>(buttons, true);
        return buttons;
    }
    // The button is looked up again on each call, and at(0) throws if the row has none.
    ButtonShopAbilityScript& First() { return *Buttons(Row(0)).at(0); }
    Color IconColor(ButtonShopAbilityScript& button) {
        return button.icon_->GetComponent<platform::Image>()->color;
    }
    Color BorderColor(ButtonShopAbilityScript& button) {
        return button.borderImage_->GetComponent<platform::Image>()->color;
    }
};

TEST_F(ButtonShopAbilityScriptTest, ARowHasOneFadedButtonPerAbilityWithTheAbilitysIcon) {
    const std::vector<ButtonShopAbilityScript*> buttons = Buttons(Row(0));
    std::vector<ItemAbility>& abilities = Weapon(0).GetItemAbilities();
    ASSERT_EQ(buttons.size(), abilities.size());
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        // The button must point at the weapon's own ability, because a purchase has to mark that
        // element as bought and not a copy.
        EXPECT_EQ(buttons[i]->GetItemAbility(), &abilities[i]);
        EXPECT_EQ(buttons[i]->icon_->GetComponent<platform::Image>()->sprite,
                  ItemPictures::GetAbilityIcon(abilities[i]));
        EXPECT_EQ(IconColor(*buttons[i]), ButtonShopAbilityScript::FADED);
        EXPECT_EQ(BorderColor(*buttons[i]), ButtonShopAbilityScript::FADED);
        EXPECT_FLOAT_EQ(buttons[i]->GetTransform().localScale.x, 0.75f);
    }
    EXPECT_GT(buttons[1]->GetTransform().Position().x, buttons[0]->GetTransform().Position().x);
}

TEST_F(ButtonShopAbilityScriptTest, BelowItsLevelTheButtonStaysFadedAndIgnoresClicks) {
    // Level 9 is one short of the level needed, and the coins are plentiful, so only the level can
    // be what blocks the purchase.
    Weapon(0).SetLevel(9);
    Player().SetCurrency(PlayerItem::CURRENCY_COINS, 1e12);
    Frame();
    EXPECT_EQ(BorderColor(First()), ButtonShopAbilityScript::FADED);
    TapObject(First().GetGameObject());
    EXPECT_FALSE(First().GetItemAbility()->IsBought());
    EXPECT_DOUBLE_EQ(Player().GetCoins(), 1e12);
}

TEST_F(ButtonShopAbilityScriptTest, AtItsLevelTheBorderTellsWhetherThePlayerCanPay) {
    Weapon(0).SetLevel(10);
    const double cost = First().GetItemAbility()->GetCost();
    // One coin below the cost is too dear and the exact cost is affordable. Only the border tells
    // this; the icon stays faded until the ability is bought.
    Player().SetCurrency(PlayerItem::CURRENCY_COINS, cost - 1.0);
    Frame();
    EXPECT_EQ(BorderColor(First()), ButtonShopAbilityScript::TOO_DEAR);
    EXPECT_EQ(IconColor(First()), ButtonShopAbilityScript::FADED);
    // The direct call shows that the refusal lies in the handler itself and not just in the look
    // of the button.
    First().OnClickBuy();
    EXPECT_FALSE(First().GetItemAbility()->IsBought());

    Player().SetCurrency(PlayerItem::CURRENCY_COINS, cost);
    Frame();
    EXPECT_EQ(BorderColor(First()), ButtonShopAbilityScript::AFFORDABLE);
}

TEST_F(ButtonShopAbilityScriptTest, AClickBuysTheAbilityWithCoinsOnceAndTheButtonTurnsOpaque) {
    Weapon(0).SetLevel(10);
    const double cost = First().GetItemAbility()->GetCost();
    // The 5 extra coins make the remainder show that exactly the cost was taken.
    Player().SetCurrency(PlayerItem::CURRENCY_COINS, cost + 5.0);
    Frame();
    TapObject(First().GetGameObject());
    EXPECT_TRUE(First().GetItemAbility()->IsBought());
    EXPECT_DOUBLE_EQ(Player().GetCoins(), 5.0);
    EXPECT_DOUBLE_EQ(Player().GetPlayerStat("stat_total_item_abilities_bought"), 1.0);
    EXPECT_EQ(IconColor(First()), Color::White());
    EXPECT_EQ(BorderColor(First()), Color::White());
    const auto sounds = audio->OneShots(std::string(SoundClips::BuyAbility));
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_GE(sounds[0].voice, 3) << "played through the button's own sound source";

    // The coins are refilled to the full cost, so a second purchase can fail only because the
    // ability is already bought. The statistic must stay at 1 as well.
    Player().SetCurrency(PlayerItem::CURRENCY_COINS, cost);
    First().OnClickBuy();
    EXPECT_DOUBLE_EQ(Player().GetCoins(), cost) << "an ability is bought once";
    EXPECT_DOUBLE_EQ(Player().GetPlayerStat("stat_total_item_abilities_bought"), 1.0);
}

} // namespace
} // namespace tapquest
