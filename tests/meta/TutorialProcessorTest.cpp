/*
 * Plays the game scene to see which tutorial starts, when it starts and what ends it. Each test
 * first marks the tutorials it does not want as shown, then loads the game, creates the condition
 * for one tutorial and counts frames until it appears. The processor looks for a due tutorial
 * every thirty frames, which is why most waits are limited to 31. A tutorial is recorded as shown
 * as soon as it appears. Most tests then act on the highlighted object itself and check both the
 * game's reaction and the end of the tutorial.
 */
#include "meta/TutorialProcessor.h"

#include "battle/GoldCoinScript.h"
#include "economy/PlayerItem.h"
#include "meta/TutorialFixture.h"
#include "support/LogCapture.h"
#include "ui/ItemShop.h"
#include "ui/PanelShopItem.h"
#include "ui/WindowGui.h"
#include "ui/WindowScript.h"

namespace tapquest {
namespace {

using TP = TutorialProcessor;

struct TutorialProcessorTest : TutorialFixture {
    PlayerItem& Weapon(int index) { return *Player().GetWeaponItems()[index]; }
    // The shop's rows are looked up on each call, because the list grows when a weapon unlocks and
    // a kept row could be out of date.
    PanelShopItem& Row(int index) {
        return *Scene().FindObjectOfType<ItemShop>()->GetCurrentPanelShopItems()[index];
    }
};

TEST_F(TutorialProcessorTest, AFreshGameShowsTheAttackTutorialUntilTheEnemyFalls) {
    testsupport::LogCapture log;
    LoadGame();
    // The controller starts on the first frame and the processor on the second; its first
    // pass comes 30 frames later.
    EXPECT_EQ(FramesUntilShown(30), 30);
    EXPECT_EQ(Shown(), TP::TUTORIAL_ATTACK);
    EXPECT_TRUE(log.Contains("CREATE TUTORIAL True"));
    // The tutorial counts as shown from the moment it appears, not when the player finishes it.
    EXPECT_TRUE(Player().CheckPlayerTutorial(TP::TUTORIAL_ATTACK));
    EXPECT_EQ(Overlay()->GetTargetObject(), &Enemy().GetGameObject());

    // Each tap on the highlighted enemy is one real hit; the overlay stays while it lives.
    const double health = Enemy().GetHealth();
    Tap(EnemyOnScreen());
    EXPECT_EQ(Enemy().GetHealth(), health - 1.0);
    Play(2.0);
    ASSERT_EQ(Shown(), TP::TUTORIAL_ATTACK);
    // The enemy's place is worked out again for every tap, so the hits land even if its sprite
    // moves.
    while (Enemy().GetHealth() > 0.0) {
        Tap(EnemyOnScreen());
    }
    Frame();
    EXPECT_EQ(Shown(), std::nullopt);
    EXPECT_EQ(Overlay(), nullptr);
}

TEST_F(TutorialProcessorTest, NoTutorialStartsBehindAWindow) {
    LoadGame();
    platform::GameObject& settings = WindowGui::Get().CreateWindowSettings();
    // Enough for several passes of thirty frames, so the open window must be what holds the
    // tutorial back.
    Frames(120);
    EXPECT_EQ(Shown(), std::nullopt);
    // A tutorial held back must not be marked as shown, or it would never appear once the window
    // closes.
    EXPECT_FALSE(Player().CheckPlayerTutorial(TP::TUTORIAL_ATTACK));
    settings.GetComponent<WindowScript>()->Disappear();
    EXPECT_GT(FramesUntilShown(60), 0);
    EXPECT_EQ(Shown(), TP::TUTORIAL_ATTACK);
}

TEST_F(TutorialProcessorTest, TheCoinsTutorialWaitsForACoinAndATapCollectsIt) {
    Complete({TP::TUTORIAL_ATTACK});
    LoadGame();
    // Three passes go by without a coin in the scene, and the tutorial stays both hidden and
    // unrecorded.
    Frames(90);
    EXPECT_EQ(Shown(), std::nullopt);
    EXPECT_FALSE(Player().CheckPlayerTutorial(TP::TUTORIAL_COINS));

    Kill();
    // The kill can fall anywhere between two passes, so a full interval of thirty frames may be
    // needed, plus one to spare.
    ASSERT_GT(FramesUntilShown(31), 0);
    EXPECT_EQ(Shown(), TP::TUTORIAL_COINS);
    auto* coin = Overlay()->GetTargetObject()->GetComponent<GoldCoinScript>();
    ASSERT_NE(coin, nullptr);
    const double coins = Player().GetCurrency(PlayerItem::CURRENCY_COINS);
    Tap(coin->GetGameObject().GetRectTransform()->ScreenRect().Center());
    // Checked straight after the tap, before another frame can remove the coin.
    EXPECT_TRUE(coin->IsCollected());
    EXPECT_GT(Player().GetCurrency(PlayerItem::CURRENCY_COINS), coins);
    Frame();
    EXPECT_EQ(Shown(), std::nullopt);
}

TEST_F(TutorialProcessorTest, ATapOnTheHighlightedBuyButtonBuysTheWeapon) {
    Complete({TP::TUTORIAL_ATTACK, TP::TUTORIAL_COINS});
    LoadGame();
    Frames(90);
    EXPECT_EQ(Shown(), std::nullopt);
    // Exactly the price of the next level: the tutorial is due as soon as the weapon can be paid
    // for, and the purchase uses that sum.
    Player().AddCoins(Weapon(0).CalculateCost(Weapon(0).GetLevel()), false);
    ASSERT_GT(FramesUntilShown(31), 0);
    EXPECT_EQ(Shown(), TP::TUTORIAL_UPGRADE_CLICK_ATTACK);
    EXPECT_EQ(Overlay()->GetTargetObject(), Row(0).buttonBuy_.Get());
    const int level = Weapon(0).GetLevel();
    TapObject(Row(0).buttonBuy_->Name());
    EXPECT_EQ(Weapon(0).GetLevel(), level + 1);
    Frame();
    EXPECT_EQ(Shown(), std::nullopt);
}

TEST_F(TutorialProcessorTest, TheAutoAttackTutorialWaitsForTheSecondWeaponToUnlock) {
    Complete({TP::TUTORIAL_ATTACK, TP::TUTORIAL_COINS, TP::TUTORIAL_UPGRADE_CLICK_ATTACK,
              TP::TUTORIAL_PLAYER_DAMAGE});
    LoadGame();
    // Coins for the second weapon, which the shop does not list below the first's level 5.
    Player().AddCoins(1000.0 * Weapon(1).CalculateCost(Weapon(1).GetLevel()), false);
    Frames(120);
    EXPECT_EQ(Shown(), std::nullopt);
    EXPECT_FALSE(Player().CheckPlayerTutorial(TP::TUTORIAL_UPGRADE_AUTO_ATTACK));

    Weapon(0).SetLevel(ItemShop::SECOND_WEAPON_UNLOCK_LEVEL);
    // Raising the first weapon's level is the only change here, which shows that the unlock
    // triggers the tutorial. `Row(1)` may be used only from this point on.
    ASSERT_GT(FramesUntilShown(31), 0);
    EXPECT_EQ(Shown(), TP::TUTORIAL_UPGRADE_AUTO_ATTACK);
    EXPECT_EQ(Overlay()->GetTargetObject(), Row(1).buttonBuy_.Get());
    EXPECT_EQ(Row(1).GetPlayerItem()->GetItemType(), PlayerItem::TYPE_AUTO_ATTACK);
}

TEST_F(TutorialProcessorTest, TwoDueTutorialsComeInCheckOrderAtLeastThirtyFramesApart) {
    // Both the item window tutorial and the damage bar tutorial are due.
    Complete({TP::TUTORIAL_ATTACK, TP::TUTORIAL_COINS, TP::TUTORIAL_UPGRADE_CLICK_ATTACK,
              TP::TUTORIAL_UPGRADE_AUTO_ATTACK});
    LoadGame();
    ASSERT_GT(FramesUntilShown(31), 0);
    EXPECT_EQ(Shown(), TP::TUTORIAL_WINDOW_ITEM_ABILITIES);
    EXPECT_EQ(Overlay()->GetTargetObject(), Row(0).GetIcon());
    // The second due tutorial is left unrecorded while the first is on screen, so it keeps its
    // turn.
    EXPECT_FALSE(Player().CheckPlayerTutorial(TP::TUTORIAL_PLAYER_DAMAGE));

    Play(2.0);
    TapObject("ButtonSkip");
    EXPECT_EQ(Shown(), std::nullopt);
    // The frame the skip button closed it in is the first of the thirty.
    EXPECT_EQ(FramesUntilShown(40) + 1, TP::DELAY);
    EXPECT_EQ(Shown(), TP::TUTORIAL_PLAYER_DAMAGE);
    EXPECT_EQ(Overlay()->GetTargetObject(), &Object(TP::PLAYER_ATTACK_BAR));
}

TEST_F(TutorialProcessorTest, TheItemWindowTutorialOpensTheItemWindowFromTheIcon) {
    // The damage bar tutorial is left due on purpose; the item window tutorial still comes first
    // in check order.
    Complete({TP::TUTORIAL_ATTACK, TP::TUTORIAL_COINS, TP::TUTORIAL_UPGRADE_AUTO_ATTACK});
    LoadGame();
    ASSERT_GT(FramesUntilShown(31), 0);
    ASSERT_EQ(Shown(), TP::TUTORIAL_WINDOW_ITEM_ABILITIES);
    Tap(Row(0).GetIcon()->GetRectTransform()->ScreenRect().Center());
    Frame();
    EXPECT_EQ(Shown(), std::nullopt);
    // The tap passes through to the icon, so exactly one window is open, and the overlay is not in
    // the list.
    EXPECT_EQ(Windows(), std::vector<std::string>{"WindowItem"});
}

TEST_F(TutorialProcessorTest, AShownTutorialIsNotShownAgainAfterARestart) {
    LoadGame();
    ASSERT_GT(FramesUntilShown(31), 0);
    ASSERT_EQ(Shown(), TP::TUTORIAL_ATTACK);
    Relaunch();
    // The attack tutorial was never finished, only shown. A result of -1 means that 120 frames
    // passed with no tutorial at all.
    EXPECT_EQ(FramesUntilShown(120), -1);
}

} // namespace
} // namespace tapquest
