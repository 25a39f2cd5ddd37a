// Where the pieces of the busiest screens land in the real game scene at the 540×960 window,
// with late-game amounts: nothing covers a number, cuts a list row or hangs over a neighbour.

#include "content/AbilityTemplates.h"
#include "content/CrystalShopTemplates.h"
#include "economy/PlayerItem.h"
#include "game/GameSceneFixture.h"
#include "platform/Rect.h"
#include "platform/Text.h"
#include "ui/WindowGui.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tapquest {
namespace {

// Starts from a late game: tutorials out of the way, very large balances and a damage item at
// level 850, so that labels are near their widest. The amounts are set after loading, because they
// go to the player of the loaded game, and a second of play lets the labels take them up.
struct ScreenLayoutTest : GameSceneFixture {
    ScreenLayoutTest() {
        SkipTutorials();
        LoadGame();
        PlayerData& player = Player();
        player.SetCurrency(PlayerItem::CURRENCY_COINS, 1.23456789e20);
        player.SetCurrency(PlayerItem::CURRENCY_CRYSTALS, 123456789.0);
        player.SetCurrency(PlayerItem::CURRENCY_SOULS, 987654321.0);
        player.FindItem(PlayerItem::ID_DAMAGE_ITEM)->SetLevel(850);
        Play(1.0);
    }

    static platform::Rect RectOf(const platform::GameObject& object) {
        return object.GetRectTransform()->ScreenRect();
    }
    static bool Inside(const platform::Rect& inner, const platform::Rect& outer, float margin) {
        // The margin narrows the outer rectangle on all four sides. With a margin of 10, an inner
        // span from 10 to 30 fits an outer one from 0 to 100, while one starting at 9 does not; a
        // margin of 0 allows touching edges.
        return inner.x >= outer.x + margin && inner.y >= outer.y + margin &&
               inner.x + inner.width <= outer.x + outer.width - margin &&
               inner.y + inner.height <= outer.y + outer.height - margin;
    }
    static bool Apart(const platform::Rect& a, const platform::Rect& b) {
        const platform::Rect overlap = a.Intersect(b);
        // One empty side is enough to be apart, so rectangles that merely touch count as clear of
        // each other.
        return overlap.width <= 0.0f || overlap.height <= 0.0f;
    }
    platform::GameObject& TopWindow() {
        // The window opened last is the last child of the window canvas. A window must be open, as
        // back() on an empty list is undefined.
        return *WindowGui::Get().WindowCanvas()->Children().back();
    }
};

TEST_F(ScreenLayoutTest, TheCrystalsPlusCoversNoneOfTheAmount) {
    // 123,456,789 is shortened to millions with two decimals, and this checks that the wide amount
    // is really on the label before its rectangle is compared.
    EXPECT_EQ(LabelText("PlayerCrystalsBar"), "123.46m");
    const platform::GameObject& plus =
        *Object(CrystalShopTemplates::CRYSTALS_BUTTON).FindChild("Plus");
    EXPECT_TRUE(Apart(RectOf(plus), RectOf(Object("PlayerCrystalsBar"))));
}

TEST_F(ScreenLayoutTest, TheItemWindowShowsItsFiveAbilitiesWholeInsideTheList) {
    WindowGui::Get().CreateWindowItem(*Player().FindItem(PlayerItem::ID_DAMAGE_ITEM));
    Play(1.0);
    const platform::GameObject& list = *TopWindow().FindChild("AbilitiesList");
    const platform::GameObject& content = *TopWindow().FindChild("AbilitiesContent");
    // The exact count keeps the loop from passing on an empty or half-filled list.
    ASSERT_EQ(content.Children().size(), 5u);
    for (const platform::GameObject* panel : content.Children()) {
        EXPECT_TRUE(Inside(RectOf(*panel), RectOf(list), 0.0f))
            << "ability " << panel->SiblingIndex() << " is cut by the list";
    }
    // The panels fit the list and the list fits the frame, so the panels lie inside the frame too.
    EXPECT_TRUE(Inside(RectOf(list), RectOf(*TopWindow().FindChild("Frame")), 0.0f));
}

TEST_F(ScreenLayoutTest, TheReincarnationTextKeepsClearOfItsFrame) {
    Player().SetCurrentGameLevel(150);
    // Setting the current level must also have raised the highest level reached, which is what
    // this precondition reads.
    ASSERT_GE(Player().GetMaximumReachedLevel(), PlayerData::REINCARNATION_LEVEL);
    WindowGui::Get().CreateWindowConfirmReincarnation();
    Play(1.0);
    const platform::GameObject& frame = *TopWindow().FindChild("Frame");
    // The frame's rim and its inner panel's edge take some 40 reference units (20 pixels).
    EXPECT_TRUE(Inside(RectOf(*TopWindow().FindChild("Description")), RectOf(frame), 40.0f));
}

TEST_F(ScreenLayoutTest, TheAbilityPanelsCrossStaysInsideThePanel) {
    TapObject(AbilityTemplates::BUTTON_ABILITY);
    // Half a second of play lets the panel open before it is measured.
    Play(0.5);
    const platform::GameObject& panel = Object(AbilityTemplates::PANEL_ACTIVATE_ABILITY);
    EXPECT_TRUE(Inside(RectOf(*panel.FindChild("ButtonClose")), RectOf(panel), 0.0f));
}

TEST_F(ScreenLayoutTest, TheCrystalPricesKeepClearOfTheirCrystal) {
    TapObject(CrystalShopTemplates::SHOP_BUTTON);
    Play(1.0);
    int buttons = 0;
    // Walks the whole window without recursion: an object is taken off the end and its children
    // are added, until none are left. The order does not matter, since each button is judged
    // alone.
    std::vector<const platform::GameObject*> pending{&TopWindow()};
    while (!pending.empty()) {
        const platform::GameObject* object = pending.back();
        pending.pop_back();
        for (const platform::GameObject* child : object->Children()) {
            pending.push_back(child);
        }
        // The buttons priced in crystals carry the crystal beside their price.
        const platform::GameObject* icon = object->FindChild("Icon");
        const platform::GameObject* price = object->FindChild("Label");
        // The name is tested as well, because other objects can also hold an icon and a label;
        // buttons without a crystal icon are skipped.
        if (object->Name() != "ButtonBuy" || icon == nullptr || price == nullptr) {
            continue;
        }
        ++buttons;
        EXPECT_TRUE(Apart(RectOf(*icon), RectOf(*price)))
            << price->GetComponent<platform::Text>()->GetText();
    }
    // Guards against a walk that finds no priced button and so checks nothing.
    EXPECT_GE(buttons, 3);
}

} // namespace
} // namespace tapquest
