/*
 * Checks which items each shop tab lists, how its rows are placed and how a purchase changes the
 * list. Purchases go through the rows, which pay, raise the level and make the shop list whatever
 * that unlocks. The unlock rule has two thresholds: the first weapon needs level 5 to reveal the
 * second, each later one needs level 1 to reveal the next. Switching tabs also locks or unlocks
 * the multiplier and replaces all rows.
 */
#include "ui/ItemShop.h"

#include "platform/TweenService.h"
#include "ui/ShopFixture.h"

#include <gtest/gtest.h>
#include <vector>

namespace tapquest {
namespace {

using Ids = std::vector<int>;

struct ItemShopTest : ShopFixture {
    ItemShopTest() { LoadShop(); }

    // Buys levels of the row's item one purchase at a time, paying for them.
    void Buy(PanelShopItem& row, int purchases) {
        for (int i = 0; i < purchases; ++i) {
            // The cost is asked for anew on every pass because it depends on the item's current
            // level; paying in exactly that much lets the click succeed.
            Player().AddCurrency(PlayerItem::CURRENCY_COINS, row.CalculateCurrentCost());
            row.OnClickBuy();
        }
    }
};

TEST_F(ItemShopTest, ANewGameListsTheClickWeaponAndUnlocksTheOthersInOrder) {
    EXPECT_EQ(ListedIds(), (Ids{1}));
    Buy(Row(0), 4);
    EXPECT_EQ(ListedIds(), (Ids{1}));

    // The purchase that brings the weapon to level 5 lists the second item at once.
    Buy(Row(0), 1);
    EXPECT_EQ(ListedIds(), (Ids{1, 101}));

    Buy(Row(1), 1);
    EXPECT_EQ(ListedIds(), (Ids{1, 101, 102}));
    Frame();
    // Bought through the row's buy button, as the player does.
    Player().AddCurrency(PlayerItem::CURRENCY_COINS, Row(2).CalculateCurrentCost());
    // Gives the row an update with the new balance before its button is tapped.
    Frame();
    TapObject(*Row(2).buttonBuy_);
    EXPECT_EQ(Weapon(2).GetLevel(), 1);
    EXPECT_EQ(ListedIds(), (Ids{1, 101, 102, 103}));
}

TEST_F(ItemShopTest, AnUnlockingPurchaseAddsTheNewRowAndKeepsTheListedOnes) {
    Buy(Row(0), 5);
    ASSERT_EQ(ListedIds(), (Ids{1, 101}));
    // These references turn empty when their object is destroyed, so they show that the old rows
    // survive, which a bare address could not.
    const platform::Ref<platform::GameObject> first(Row(0).GetGameObject());
    const platform::Ref<platform::GameObject> second(Row(1).GetGameObject());
    const float height = Row(0).GetGameObject().GetRectTransform()->Size().y;

    Buy(Row(1), 1);

    EXPECT_EQ(ListedIds(), (Ids{1, 101, 102}));
    EXPECT_TRUE(first && second) << "the listed rows stay as they are";
    EXPECT_EQ(&Row(0).GetGameObject(), first.Get());
    // Row 2 has its centre 2.46 row heights below the top: two steps of 0.98 and half a row.
    EXPECT_FLOAT_EQ(Row(2).GetGameObject().GetRectTransform()->anchoredPosition.y,
                    -(2 * 0.98f + 0.5f) * height);
    EXPECT_FLOAT_EQ(shop->contentLayout_->GetRectTransform()->Size().y, 3 * height);

    // With a gap in the list (an imported save), the item unlocked goes in the middle: the tab
    // is listed anew, in order.
    Weapon(1).SetLevel(0);
    // The item with id 101 is at level 0 and hides 102, while 102 itself is at level 3 and so
    // lists 103. Buying one level of 101 closes the gap.
    Weapon(2).SetLevel(3);
    shop->InitWeaponShop();
    ASSERT_EQ(ListedIds(), (Ids{1, 101, 103}));
    Buy(Row(1), 1);
    EXPECT_EQ(ListedIds(), (Ids{1, 101, 102, 103}));
}

TEST_F(ItemShopTest, EachLaterItemIsTestedOnItsOwnSoAGapHidesOnlyTheItemAfterIt) {
    struct Case {
        std::vector<int> levels;
        Ids listed;
    };
    // In the first case level 4 on the first weapon hides everything after it, whatever the later
    // levels are. In the last, 102 at level 0 hides 103, yet 103 at level 1 lists 104.
    const std::vector<Case> cases = {
        {{4, 9, 9}, {1}},
        {{5, 0, 0}, {1, 101}},
        {{5, 0, 3}, {1, 101, 103}},
        {{7, 2, 0, 1}, {1, 101, 102, 104}},
    };
    for (const Case& c : cases) {
        for (std::size_t i = 0; i < Player().GetWeaponItems().size(); ++i) {
            // Weapons beyond the case's list go back to 0, so no level is left over from the case
            // before.
            Weapon(i).SetLevel(i < c.levels.size() ? c.levels[i] : 0);
        }
        Ids ids;
        for (const PlayerItem* item : shop->GetUnlockedWeapons()) {
            ids.push_back(item->GetId());
        }
        EXPECT_EQ(ids, c.listed);
    }
}

TEST_F(ItemShopTest, TheSupportTabListsTheCrystalItemsAndLocksTheMultiplierAtOne) {
    // Starting from 100 shows that the tab resets the value, and that going back to the weapons
    // tab doesn't restore it.
    Multiplier().SetMultiplier(100);
    ClickTab(ItemShop::STATE_SUPPORT);
    EXPECT_EQ(shop->GetShopState(), ItemShop::STATE_SUPPORT);
    EXPECT_EQ(ListedIds(), (Ids{4, 30, 31, 2}));
    EXPECT_EQ(Multiplier().GetCurrentMultiplier(), 1);
    EXPECT_EQ(Multiplier().label_->GetText(), "x1");
    auto& button = *Multiplier().GetGameObject().GetComponent<platform::Button>();
    EXPECT_FALSE(button.interactable);
    TapObject(ShopTemplates::MULTIPLIER);
    EXPECT_EQ(Multiplier().GetCurrentMultiplier(), 1) << "a locked multiplier ignores clicks";

    ClickTab(ItemShop::STATE_WEAPONS);
    EXPECT_EQ(ListedIds(), (Ids{1}));
    EXPECT_TRUE(button.interactable);
    EXPECT_EQ(Multiplier().label_->GetText(), "x1");
}

TEST_F(ItemShopTest, TheSoulsTabKeepsTheMultiplier) {
    Multiplier().SetMultiplier(10);
    ClickTab(ItemShop::STATE_SOULS);
    EXPECT_EQ(ListedIds(), (Ids{20, 21, 22, 23}));
    EXPECT_EQ(Multiplier().GetCurrentMultiplier(), 10);
    EXPECT_TRUE(Multiplier().GetGameObject().GetComponent<platform::Button>()->interactable);
}

TEST_F(ItemShopTest, ClickingTheShownTabEndsEveryTweenAndBuildsNewRows) {
    const platform::Ref<platform::GameObject> oldRow(Row(0).GetGameObject());
    platform::GameObject& marker = Scene().CreateInterfaceObject("Marker", gameCanvas);
    // The tween lasts ten seconds and has barely begun when the tab is clicked. Finding the marker
    // at full scale afterwards means that the click moves running tweens to their end values and
    // doesn't just drop them.
    Scene().Tweens().Scale(marker.GetTransform(), {3.0f, 3.0f}, 10.0f);
    Frame();

    ClickTab(ItemShop::STATE_WEAPONS);
    EXPECT_FALSE(oldRow) << "rows are never reused";
    EXPECT_NE(&Row(0).GetGameObject(), nullptr);
    EXPECT_EQ(marker.GetTransform().localScale, (platform::Vector2{3.0f, 3.0f}));
    EXPECT_EQ(PlayedCount(SoundClips::WindowOpen), 1);
}

TEST_F(ItemShopTest, TheContentFitsTheRowsWhichHangFromItsTopOverlappingALittle) {
    for (std::size_t i = 0; i < Player().GetWeaponItems().size(); ++i) {
        // Level 5 meets both unlock thresholds, so all 25 weapons are listed.
        Weapon(i).SetLevel(5);
    }
    shop->InitWeaponShop();
    ASSERT_EQ(Rows().size(), 25u);
    const float height = Row(0).GetGameObject().GetRectTransform()->Size().y;
    EXPECT_FLOAT_EQ(shop->contentLayout_->GetRectTransform()->Size().y, 25 * height);
    for (std::size_t i : {0u, 1u, 24u}) {
        const platform::Vector2 position =
            Row(i).GetGameObject().GetRectTransform()->anchoredPosition;
        EXPECT_FLOAT_EQ(position.x, ItemShop::ROW_X);
        // The last row's centre lies at 24 x 0.98 + 0.5 = 24.02 heights, so its lower edge, at
        // 24.52, still fits the content's 25.
        EXPECT_FLOAT_EQ(position.y, -(static_cast<float>(i) * 0.98f + 0.5f) * height) << i;
    }
}

} // namespace
} // namespace tapquest
