/*
 * Tests a button that takes a price in one currency and then runs a callback. MakeButton() sets up
 * the script with a callback that counts in bought, so a test can compare purchases with the
 * balance left. Tests either tap the control or call OnBuyListener() directly, which does not pass
 * through the control's interactable state.
 */
#include "ui/ButtonBuyScript.h"

#include "content/InterfaceBuilder.h"
#include "ui/ShopFixture.h"

#include <gtest/gtest.h>

namespace tapquest {
namespace {

struct ButtonBuyScriptTest : ShopFixture {
    // The shop is loaded here because MakeButton() needs gameCanvas to exist.
    ButtonBuyScriptTest() { LoadShop(); }

    int bought = 0;

    ButtonBuyScript& MakeButton(int currency, double price) {
        platform::GameObject& element = InterfaceBuilder::LabelledButton(
            *gameCanvas, "PayButton", "ButtonGreen", InterfaceBuilder::TOP, {300, 120}, {0, -400});
        auto& script = element.AddComponent<ButtonBuyScript>();
        script.Initialize(currency, price, [this] { ++bought; });
        return script;
    }
    platform::Button& ControlOf(ButtonBuyScript& script) {
        return *script.GetGameObject().GetComponent<platform::Button>();
    }
};

TEST_F(ButtonBuyScriptTest, AClickTakesThePriceAndThenActs) {
    ButtonBuyScript& pay = MakeButton(PlayerItem::CURRENCY_CRYSTALS, 30.0);
    ASSERT_TRUE(pay.IsInitialized());
    Player().SetCurrency(PlayerItem::CURRENCY_CRYSTALS, 45.0);
    // The frame lets the button react to the new balance before the tap.
    Frame();
    TapObject(pay.GetGameObject());
    EXPECT_EQ(bought, 1);
    EXPECT_DOUBLE_EQ(Player().GetCurrency(PlayerItem::CURRENCY_CRYSTALS), 15.0);

    // The direct call shows that the script checks the balance itself and does not rely on a
    // disabled button.
    pay.OnBuyListener();
    EXPECT_EQ(bought, 1) << "15 crystals do not pay 30";
    EXPECT_DOUBLE_EQ(Player().GetCurrency(PlayerItem::CURRENCY_CRYSTALS), 15.0);
}

TEST_F(ButtonBuyScriptTest, TheButtonIsEnabledExactlyWhileThePlayerCanPayAndItIsAllowed) {
    ButtonBuyScript& pay = MakeButton(PlayerItem::CURRENCY_COINS, 100.0);
    Player().SetCurrency(PlayerItem::CURRENCY_COINS, 99.0);
    Frame();
    EXPECT_FALSE(ControlOf(pay).interactable);
    // A balance equal to the price is enough: 99 disables the button and 100 enables it.
    Player().SetCurrency(PlayerItem::CURRENCY_COINS, 100.0);
    Frame();
    EXPECT_TRUE(ControlOf(pay).interactable);
    pay.SetInteractable(false);
    Frame();
    EXPECT_FALSE(ControlOf(pay).interactable);
}

// The first object has neither a parent nor a button, the second has a parent but no button.
// Initialize() must leave both uninitialized.
TEST_F(ButtonBuyScriptTest, WithoutAParentOrAButtonTheScriptStaysIdle) {
    auto& loose = Scene().CreateInterfaceObject("Loose").AddComponent<ButtonBuyScript>();
    loose.Initialize(PlayerItem::CURRENCY_COINS, 1.0, [this] { ++bought; });
    EXPECT_FALSE(loose.IsInitialized());
    auto& plain =
        Scene().CreateInterfaceObject("Plain", gameCanvas).AddComponent<ButtonBuyScript>();
    plain.Initialize(PlayerItem::CURRENCY_COINS, 1.0, [this] { ++bought; });
    EXPECT_FALSE(plain.IsInitialized());
}

TEST_F(ButtonBuyScriptTest, WithoutACallbackNothingIsTaken) {
    ButtonBuyScript& pay = MakeButton(PlayerItem::CURRENCY_COINS, 10.0);
    // The callback is cleared after Initialize(), so the listener has to look for it before it
    // takes any coins.
    pay.onBuyListener_ = nullptr;
    Player().SetCurrency(PlayerItem::CURRENCY_COINS, 50.0);
    pay.OnBuyListener();
    EXPECT_DOUBLE_EQ(Player().GetCoins(), 50.0);
}

} // namespace
} // namespace tapquest
