/*
 * Checks where the weapon shop lands on the screen and how its list scrolls and clips, using a
 * shop built by the base fixture. Layout tests compare screen rectangles, whose y grows downwards,
 * so a bottom edge is y plus height. Scroll tests feed pointer and wheel input one frame at a time
 * and then read how far the content has moved. That offset is in the layout's own units, which are
 * twice as fine as window pixels here, so the two must not be mixed.
 */
#include "content/ShopTemplates.h"

#include "platform/DrawList.h"
#include "platform/Input.h"
#include "platform/ScrollView.h"
#include "ui/ShopFixture.h"

#include <gtest/gtest.h>

namespace tapquest {
namespace {

// Weapon levels are set before InitWeaponShop, so the shop is initialised with every weapon at
// level 5. The closing Frame lets one frame run before a test measures anything.
struct ShopTemplatesTest : ShopFixture {
    ShopTemplatesTest() {
        LoadShop();
        for (std::size_t i = 0; i < Player().GetWeaponItems().size(); ++i) {
            Weapon(i).SetLevel(5);
        }
        shop->InitWeaponShop();
        Frame();
    }

    platform::Rect ScreenRect(const std::string& name) {
        return Object(name).GetRectTransform()->ScreenRect();
    }
    // Grows as the list is dragged upwards, which brings later rows into view.
    float ContentOffset() { return shop->GetGameObject().GetRectTransform()->anchoredPosition.y; }
};

TEST_F(ShopTemplatesTest, TheShopFillsTheBottomOfTheScreenBelowTheMiddle) {
    const float height = static_cast<float>(engine.GetScreen().Height());
    const float width = static_cast<float>(engine.GetScreen().Width());
    const platform::Rect panel = ScreenRect(ShopTemplates::SHOP_PANEL);
    EXPECT_FLOAT_EQ(panel.y + panel.height, height);
    EXPECT_FLOAT_EQ(panel.width, width);
    // At most 40 % of the height, so the panel's top edge sits at 0.6 of the screen height or
    // lower.
    EXPECT_LE(panel.height, 0.4f * height);
    // The list, the tabs and the multiplier lie within the panel, the list above the banner.
    const platform::Rect list = ScreenRect(ShopTemplates::SHOP_LIST);
    EXPECT_GE(list.y, panel.y);
    // Keeps the lowest 4 % of the screen free: on a screen 1000 pixels high the list must end by
    // 960.
    EXPECT_LE(list.y + list.height, height - 0.04f * height);
    for (const char* name : {ShopTemplates::TAB_NAMES[0], ShopTemplates::TAB_NAMES[1],
                             ShopTemplates::TAB_NAMES[2], ShopTemplates::MULTIPLIER}) {
        const platform::Rect r = ScreenRect(name);
        // One pixel of slack for pieces that sit on the panel's top edge.
        EXPECT_GE(r.y, panel.y - 1.0f) << name;
        EXPECT_LE(r.y + r.height, list.y) << name;
        // Clear of the dropped coins, the lowest of which land 40 % above the bottom.
        EXPECT_GE(r.y, 0.63f * height) << name;
    }
}

TEST_F(ShopTemplatesTest, TheRowsPiecesStayInsideTheRowAndApart) {
    PanelShopItem& row = Row(0);
    const platform::Rect rect = row.GetGameObject().GetRectTransform()->ScreenRect();
    const platform::Rect icon = row.iconImage_->GetRectTransform()->ScreenRect();
    const platform::Rect buy = row.buttonBuy_->GetRectTransform()->ScreenRect();
    const platform::Rect description = row.labelDescription_->GetRectTransform()->ScreenRect();
    for (const platform::Rect& piece : {icon, buy, description}) {
        EXPECT_GE(piece.x, rect.x);
        EXPECT_LE(piece.x + piece.width, rect.x + rect.width);
        EXPECT_GE(piece.y, rect.y);
        EXPECT_LE(piece.y + piece.height, rect.y + rect.height);
    }
    EXPECT_LT(icon.x + icon.width, description.x);
    EXPECT_LT(description.x + description.width, buy.x);
    std::vector<platform::RectTransform*> abilities;
    for (platform::GameObject* child : row.GetGameObject().Children()) {
        if (child->Name() == "ButtonShopAbility") {
            const platform::Rect a = child->GetRectTransform()->ScreenRect();
            EXPECT_GT(a.x, icon.x + icon.width) << "right of the icon";
            EXPECT_LT(a.x + a.width, buy.x) << "left of the buy button";
            EXPECT_GE(a.y, description.y + description.height) << "below the description";
            EXPECT_LE(a.y + a.height, rect.y + rect.height);
        }
    }
}

TEST_F(ShopTemplatesTest, TheListScrollsByDragAndByWheelWithinItsEnds) {
    const platform::Rect list = ScreenRect(ShopTemplates::SHOP_LIST);
    // Begins 10 pixels above the list's lower edge to leave room for the upward drag.
    const platform::Vector2 start{list.Center().x, list.y + list.height - 10.0f};
    Frame([start](platform::Input& input) {
        input.MovePointer(start);
        input.PressButton(platform::Input::PRIMARY);
    });
    for (int step = 1; step <= 5; ++step) {
        // Five moves of 30 pixels each, 150 in total.
        MoveTo({start.x, start.y - 30.0f * static_cast<float>(step)});
    }
    Frame([](platform::Input& input) { input.ReleaseButton(platform::Input::PRIMARY); });
    // 150 window pixels at half scale.
    EXPECT_FLOAT_EQ(ContentOffset(), 300.0f);
    EXPECT_TRUE(WindowCanvas().Children().empty()) << "a drag does not open a row's window";

    Frame([&](platform::Input& input) {
        input.MovePointer(list.Center());
        input.Scroll(1.0f);
    });
    // A positive wheel step goes back towards the first row, by one scrollSensitivity.
    EXPECT_FLOAT_EQ(ContentOffset(), 300.0f - Object(ShopTemplates::SHOP_LIST)
                                                  .GetComponent<platform::ScrollView>()
                                                  ->scrollSensitivity);
    Frame([&](platform::Input& input) {
        input.MovePointer(list.Center());
        // Far more than the list can move, so the offset must stop at the last row.
        input.Scroll(-1000.0f);
    });
    const float contentHeight = shop->GetGameObject().GetRectTransform()->Size().y;
    const float viewHeight = Object(ShopTemplates::SHOP_LIST).GetRectTransform()->Size().y;
    // The largest offset is the content height less the visible height: content of 1000 in a view
    // of 400 stops at 600. Both sizes are in the same units as the offset, so no scaling is
    // needed.
    EXPECT_FLOAT_EQ(ContentOffset(), contentHeight - viewHeight);
}

TEST_F(ShopTemplatesTest, TheListClipsTheRowsToItsViewport) {
    platform::DrawList drawn;
    drawn.Build(Scene());
    const platform::Rect list = ScreenRect(ShopTemplates::SHOP_LIST);
    int clipped = 0;
    for (const platform::DrawItem& item : drawn.Items()) {
        platform::GameObject* object = item.object.Get();
        if (object != nullptr && object->Name() == "Background" && item.clip) {
            // The clip must equal the list's rectangle exactly, not merely overlap it.
            EXPECT_EQ(*item.clip, list);
            ++clipped;
        }
    }
    // Without this minimum the test would pass when no background was clipped at all.
    EXPECT_GE(clipped, 3);
}

} // namespace
} // namespace tapquest
