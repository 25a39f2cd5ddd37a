/*
 * Drives the rows of the item shop through whole frames and compares what they show, charge and
 * play with the item data behind them. A test sets levels, currency or the multiplier on the
 * shared player data, runs a frame so that the rows pick the change up, and then reads labels,
 * button states or recorded sounds. Row numbers count within the tab shown at that moment, so a
 * test that needs another tab clicks it first and looks its rows up afterwards. The last tests
 * follow which rows show their contents while the list scrolls, and how the icon mask and the
 * description are laid out.
 */
#include "ui/PanelShopItem.h"

#include "core/GameAtlas.h"
#include "core/Tools.h"
#include "platform/Image.h"
#include "platform/Input.h"
#include "platform/Scene.h"
#include "support/LogCapture.h"
#include "ui/ShopFixture.h"
#include "ui/WindowItem.h"
#include "ui/WindowItemShort.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tapquest {
namespace {

// Loads the shop before each test body, so Row(0) starts as the row of the first weapon and the
// audio record starts empty.
struct PanelShopItemTest : ShopFixture {
    PanelShopItemTest() { LoadShop(); }

    // The floored sum of the item's next `count` level prices, added up here level by level.
    static double PriceOfLevels(const PlayerItem& item, int count) {
        // Prices run from the current level upwards: at level 40 with a count of 100 the loop adds
        // the costs at levels 40 to 139.
        double sum = 0.0;
        for (int k = 0; k < count; ++k) {
            sum += item.CalculateCost(item.GetLevel() + k);
        }
        // The floor is taken once, on the total. Flooring each price first could give a smaller
        // sum than the one the row charges.
        return std::floor(sum);
    }

    // Lists every coin item: each one unlocks the next.
    void ListAllWeapons() {
        for (std::size_t i = 0; i < Player().GetWeaponItems().size(); ++i) {
            Weapon(i).SetLevel(5);
        }
        // The list is rebuilt only after the levels are in place, because they decide what is
        // listed; the frame then gives the new rows an update before a test reads them.
        shop->InitWeaponShop();
        Frame();
    }
};

TEST_F(PanelShopItemTest, AtX100TheRowShowsAndChargesTheFlooredSumOfTheNext100Levels) {
    PlayerItem& weapon = Weapon(0);
    weapon.SetLevel(40);
    Multiplier().SetMultiplier(100);
    // Computed before the tap, because the helper starts from the weapon's current level, which
    // the purchase moves to 140.
    const double price = PriceOfLevels(weapon, 100);
    // The 7 spare coins make the charge exact to check: a balance of 7 afterwards means that the
    // floored sum and nothing else was taken.
    Player().SetCurrency(PlayerItem::CURRENCY_COINS, price + 7.0);
    Frame();
    EXPECT_EQ(BuyLabel(Row(0)), Tools::NumberToString(price));
    EXPECT_TRUE(BuyButton(Row(0)).interactable);

    TapObject(*Row(0).buttonBuy_);
    EXPECT_EQ(weapon.GetLevel(), 140);
    EXPECT_DOUBLE_EQ(Player().GetCoins(), 7.0);
    // The statistic counts levels and not purchases, so a single tap at x100 adds 100.
    EXPECT_DOUBLE_EQ(Player().GetPlayerStat("stat_total_item_level_ups"), 100.0);
    const auto buys = audio->OneShots(std::string(SoundClips::BuyCoins));
    ASSERT_EQ(buys.size(), 1u);
    EXPECT_FLOAT_EQ(buys[0].value, 0.5f);
}

TEST_F(PanelShopItemTest, APurchaseThePlayerCannotPayIsRefusedAndTheButtonIsDisabled) {
    // One coin short of the next level's price, so the refusal is tested close to the limit.
    Player().SetCurrency(PlayerItem::CURRENCY_COINS, Weapon(0).CalculateCost() - 1.0);
    Frame();
    EXPECT_FALSE(BuyButton(Row(0)).interactable);
    // Calls the handler directly, past the disabled button, so the refusal has to come from the
    // purchase code itself.
    Row(0).OnClickBuy();
    EXPECT_EQ(Weapon(0).GetLevel(), 0);
    EXPECT_DOUBLE_EQ(Player().GetCoins(), Weapon(0).CalculateCost() - 1.0);
    EXPECT_TRUE(audio->calls.empty());
}

TEST_F(PanelShopItemTest, AMultiplePurchaseStopsAtTheMaximumLevelAndChargesOnlyThoseLevels) {
    ClickTab(ItemShop::STATE_SOULS);
    PlayerItem& critChance = Item(PlayerItem::ID_REINCARNATION_CRIT_CHANCE_ITEM);
    ASSERT_EQ(critChance.GetMaxLevel(), 10);
    critChance.SetLevel(7);
    Multiplier().SetMultiplier(10);
    // The assertion below ties this row to the item, so a reordered list fails there and not in
    // the price checks.
    PanelShopItem& row = Row(2);
    ASSERT_EQ(row.GetPlayerItem(), &critChance);
    // Level 7 of 10 leaves three levels, so even at x10 the row may price only levels 7, 8 and 9.
    const double price = PriceOfLevels(critChance, 3);
    // The extra 1000 serves twice: it shows that exactly three levels were charged, and it keeps
    // the player solvent when the button is expected to be disabled at the maximum.
    Player().SetCurrency(PlayerItem::CURRENCY_SOULS, price + 1000.0);
    Frame();
    EXPECT_EQ(BuyLabel(row), Tools::NumberToString(price));

    row.OnClickBuy();
    EXPECT_EQ(critChance.GetLevel(), 10);
    EXPECT_DOUBLE_EQ(Player().GetCurrency(PlayerItem::CURRENCY_SOULS), 1000.0);
    Frame();
    EXPECT_EQ(BuyLabel(row), "Max");
    EXPECT_FALSE(BuyButton(row).interactable) << "whatever the player holds";
    // A search from position 0 with rfind can match only at the very start, so this is a prefix
    // check; the effect text on the next line is left open.
    EXPECT_EQ(Description(row).GetText().rfind("Lvl. 10\n", 0), 0u) << Description(row).GetText();
    row.OnClickBuy();
    EXPECT_EQ(critChance.GetLevel(), 10);
    EXPECT_DOUBLE_EQ(Player().GetCurrency(PlayerItem::CURRENCY_SOULS), 1000.0);
}

TEST_F(PanelShopItemTest, ACrystalPurchaseBuysOneLevelWithTheCrystalSound) {
    ClickTab(ItemShop::STATE_SUPPORT);
    audio->calls.clear();
    PlayerItem& autoTaps = Item(PlayerItem::ID_AUTO_CLICK_REWARDED_DIAMOND_ITEM);
    // The first level costs 50 crystals, so 60 must leave 10.
    Player().SetCurrency(PlayerItem::CURRENCY_CRYSTALS, 60.0);
    Frame();
    Row(0).OnClickBuy();
    EXPECT_EQ(autoTaps.GetLevel(), 1);
    EXPECT_DOUBLE_EQ(Player().GetCurrency(PlayerItem::CURRENCY_CRYSTALS), 10.0);
    const auto buys = audio->OneShots(std::string(SoundClips::BuyCrystals));
    ASSERT_EQ(buys.size(), 1u);
    EXPECT_FLOAT_EQ(buys[0].value, 1.0f);
}

TEST_F(PanelShopItemTest, TheCostIsRecomputedOnlyWhenTheLevelOrTheMultiplierChanges) {
    ClickTab(ItemShop::STATE_SUPPORT);
    PanelShopItem& row = Row(0);
    PlayerItem& autoTaps = *row.GetPlayerItem();
    EXPECT_DOUBLE_EQ(row.CalculateCurrentCost(), 50.0);

    // A changed price basis alone is not seen: the cached cost stands.
    autoTaps.SetCost(500, 15);
    EXPECT_DOUBLE_EQ(row.CalculateCurrentCost(), 50.0);
    // The level change makes the row compute again, and only now does the new basis show: 500 + 2
    // * 15 = 530.
    autoTaps.SetLevel(2);
    EXPECT_DOUBLE_EQ(row.CalculateCurrentCost(), 530.0);
    autoTaps.SetCost(50, 15);
    // The multiplier is what triggers this recalculation, at level 2 and with the old basis
    // restored: 50 + 2 * 15 = 80 for the first level and 50 + 3 * 15 = 95 for the second.
    row.currentShopMultiplier_ = 2;
    EXPECT_DOUBLE_EQ(row.CalculateCurrentCost(), 80.0 + 95.0);
}

TEST_F(PanelShopItemTest, LabelsAreWrittenOnTheFirstFrameAndRewrittenOnlyWhenTheirValuesChange) {
    PanelShopItem& row = Row(0);
    EXPECT_EQ(Description(row).GetText(), "Lvl. 0\n+1 tap damage");
    EXPECT_EQ(BuyLabel(row), "1");
    platform::Text& price = *row.buttonBuy_->GetComponentInChildren<platform::Text>(true);
    // Equal strings would not prove that a label was left alone, so the revisions are compared
    // across the idle frames.
    const unsigned descriptionRevision = Description(row).Revision();
    const unsigned priceRevision = price.Revision();
    Frames(5);
    EXPECT_EQ(Description(row).Revision(), descriptionRevision);
    EXPECT_EQ(price.Revision(), priceRevision);

    Weapon(0).SetLevel(3);
    Frame();
    EXPECT_EQ(Description(row).GetText(), "Lvl. 3\n+3 tap damage");
    EXPECT_EQ(BuyLabel(row), Tools::NumberToString(Weapon(0).CalculateCost()));

    // The effect changes at the same level (five ranks double it): the text follows.
    Weapon(0).SetRank(5);
    Frame();
    EXPECT_EQ(Description(row).GetText(), "Lvl. 3\n+6 tap damage");
}

TEST_F(PanelShopItemTest, TheRankBadgeShowsOnlyAPositiveRank) {
    platform::GameObject& badge = *Row(0).panelRank_;
    EXPECT_FALSE(badge.ActiveSelf());
    Weapon(0).SetRank(3);
    Frame();
    EXPECT_TRUE(badge.ActiveSelf());
    EXPECT_EQ(badge.GetComponentInChildren<platform::Text>()->GetText(), "3");
}

TEST_F(PanelShopItemTest, ARowOpensTheFullWindowForDamageItemsAndTheShortOneForTheOthers) {
    struct Case {
        int tab;
        std::size_t row;
        bool full;
    };
    // The case for the second weapon row needs that weapon listed, which depends on the level of
    // the first.
    ListAllWeapons();
    for (const Case& c :
         {Case{ItemShop::STATE_WEAPONS, 0, true}, Case{ItemShop::STATE_WEAPONS, 1, true},
          Case{ItemShop::STATE_SUPPORT, 1, false}, Case{ItemShop::STATE_SOULS, 2, false}}) {
        ClickTab(c.tab);
        Frame();
        PanelShopItem& row = Row(c.row);
        // The row's own button, away from its buy and ability buttons.
        const platform::Rect rect = row.labelDescription_->GetRectTransform()->ScreenRect();
        Tap({rect.x + 4.0f, rect.Center().y});
        ASSERT_EQ(WindowCanvas().Children().size(), 1u) << c.row;
        platform::GameObject& window = *WindowCanvas().Children().back();
        // Both kinds of window carry WindowItemShort, so the presence of WindowItem alone tells
        // the full one apart.
        EXPECT_EQ(window.GetComponent<WindowItem>() != nullptr, c.full) << window.Name();
        ASSERT_NE(window.GetComponent<WindowItemShort>(), nullptr);
        // The window must be gone before the next case, which clicks a tab and again expects
        // exactly one child under the window canvas.
        Scene().Destroy(window);
        Frame();
    }
}

TEST_F(PanelShopItemTest, OnlyRowsInTheBandFromJustBelowTheBottomToTheMiddleShowTheirContents) {
    // Starts before the list is rebuilt, because the count below expects one line for each row
    // that becomes visible in it.
    testsupport::LogCapture log;
    ListAllWeapons();
    const float screenHeight = static_cast<float>(engine.GetScreen().Height());
    auto check = [&] {
        int shown = 0;
        for (PanelShopItem* row : Rows()) {
            // Turned into a height above the bottom edge. On a screen 960 high the band runs from
            // -48 to 480, ends excluded: an icon at position 900 gives 60 and is shown, one at 400
            // gives 560 and is hidden.
            const float y = screenHeight - row->GetIcon()->GetTransform().Position().y;
            const bool visible = y > -0.05f * screenHeight && y < 0.5f * screenHeight;
            EXPECT_EQ(row->content_->ActiveSelf(), visible);
            auto* icon = row->GetIcon()->GetComponent<platform::Image>();
            // The mask material is held only while the row is visible, so it has to come and go
            // with the contents.
            EXPECT_EQ(icon->material != nullptr, visible);
            shown += visible ? 1 : 0;
        }
        return shown;
    };
    const int shownAtTop = check();
    EXPECT_GE(shownAtTop, 3);
    EXPECT_LT(shownAtTop, 25);
    EXPECT_EQ(std::count(log.lines.begin(), log.lines.end(), "CACHE VISIBLE"), shownAtTop);

    // Far down the list the first row has passed the middle of the screen.
    log.lines.clear();
    Frame([](platform::Input& input) {
        input.MovePointer({270.0f, 800.0f});
        input.Scroll(-10.0f);
    });
    // The extra frame gives the rows an update at their scrolled positions before they are
    // compared.
    Frame();
    EXPECT_FALSE(Row(0).content_->ActiveSelf());
    check();
    const auto invisible = std::count(log.lines.begin(), log.lines.end(), "CACHE INVISIBLE");
    EXPECT_GE(invisible, 1);
    Frames(3);
    EXPECT_EQ(std::count(log.lines.begin(), log.lines.end(), "CACHE INVISIBLE"), invisible)
        << "logged once per change";

    log.lines.clear();
    Frame([](platform::Input& input) {
        input.MovePointer({270.0f, 800.0f});
        input.Scroll(10.0f);
    });
    Frame();
    EXPECT_TRUE(Row(0).content_->ActiveSelf());
    EXPECT_EQ(check(), shownAtTop);
    EXPECT_TRUE(log.Contains("CACHE VISIBLE"));
    EXPECT_TRUE(log.Contains("UV "));
}

TEST_F(PanelShopItemTest, TheMaskedIconGetsTheIconsRectangleOnItsAtlasPage) {
    auto* icon = Row(0).GetIcon()->GetComponent<platform::Image>();
    ASSERT_TRUE(icon->sprite.has_value());
    ASSERT_NE(icon->material, nullptr);
    EXPECT_EQ(icon->material->Effect(), PanelShopItem::MASK_EFFECT);
    const platform::SpriteAtlas::Entry& entry = GameAtlas::Get().Find(icon->sprite->name);
    const platform::SpriteAtlas::Page& page = GameAtlas::Get().Pages().at(entry.page);
    const platform::Rect r = entry.sprite.atlasRect;
    const float w = static_cast<float>(page.width), h = static_cast<float>(page.height);
    EXPECT_FLOAT_EQ(icon->material->GetFloat("_tu1"), r.x / w);
    // The atlas rectangle is measured from the top of the page and the material wants the distance
    // from the bottom. On a page 1024 high, a rectangle at y 100 with height 64 gives (1024 - 100
    // - 64) / 1024, about 0.84.
    EXPECT_FLOAT_EQ(icon->material->GetFloat("_tv1"), (h - r.y - r.height) / h);
    // The second pair holds the width and height as fractions of the page, not the opposite
    // corner.
    EXPECT_FLOAT_EQ(icon->material->GetFloat("_tu2"), r.width / w);
    EXPECT_FLOAT_EQ(icon->material->GetFloat("_tv2"), r.height / h);
    EXPECT_NE(icon->material->GetTexture(PanelShopItem::MASK_TEXTURE), nullptr);
}

TEST_F(PanelShopItemTest, ARowWithoutAbilitiesWidensItsDescriptionKeepingItsLeftEdge) {
    // Both rectangles come from Row(0), but of different tabs: here a weapon with abilities, below
    // a support item without them.
    const platform::Rect withAbilities = Row(0).labelDescription_->GetRectTransform()->ScreenRect();
    ClickTab(ItemShop::STATE_SUPPORT);
    Frame();
    const platform::Rect without = Row(0).labelDescription_->GetRectTransform()->ScreenRect();
    EXPECT_FLOAT_EQ(without.width, 2.0f * withAbilities.width);
    EXPECT_FLOAT_EQ(without.height, withAbilities.height);
    // Doubling the width about the centre would push the left edge out by half the old width, so
    // the position has to be corrected too; the tolerance absorbs rounding.
    EXPECT_NEAR(without.x, withAbilities.x, 0.01f);
}

} // namespace
} // namespace tapquest
