/*
 * Runs the shop inside the whole game scene instead of the small shop fixture, to check what the
 * game controller does to it: the first listing, the rebuild after a load, and the window a row
 * opens.
 */
#include "content/ShopTemplates.h"
#include "game/GameSceneFixture.h"
#include "ui/ItemShop.h"
#include "ui/PanelShopItem.h"
#include "ui/WindowGui.h"
#include "ui/WindowItem.h"

#include <gtest/gtest.h>

namespace tapquest {
namespace {

struct ItemShopGameSceneTest : GameSceneFixture {
    ItemShop& Shop() { return *Scene().FindObjectOfType<ItemShop>(); }
};

TEST_F(ItemShopGameSceneTest, TheGameSceneShowsTheWeaponsTabOnceTheControllerHasStarted) {
    LoadGame();
    EXPECT_EQ(Scene().FindObjectsOfType<ItemShop>().size(), 1u);
    EXPECT_EQ(Shop().GetShopState(), ItemShop::STATE_WEAPONS);
    ASSERT_EQ(Shop().GetCurrentPanelShopItems().size(), 1u);
    EXPECT_EQ(Shop().GetCurrentPanelShopItems()[0]->GetPlayerItem()->GetId(),
              PlayerItem::ID_DAMAGE_ITEM);
    EXPECT_EQ(Object(ShopTemplates::SHOP_PANEL).Parent(), &Object("GuiCanvas"));
}

TEST_F(ItemShopGameSceneTest, ImportedProgressRebuildsTheWeaponsTab) {
    LoadGame();
    // Leaving the weapons tab first makes the return to it visible. Setting the level alone lists
    // nothing new; OnPlayerDataLoaded rebuilds the tab, and level 5 on the first weapon then lists
    // the second.
    Shop().SetShopState(ItemShop::STATE_SOULS);
    Player().GetWeaponItems()[0]->SetLevel(5);
    GetLogic().OnPlayerDataLoaded();
    EXPECT_EQ(Shop().GetShopState(), ItemShop::STATE_WEAPONS);
    EXPECT_EQ(Shop().GetCurrentPanelShopItems().size(), 2u);
}

TEST_F(ItemShopGameSceneTest, AShopRowOfTheGameSceneOpensTheItemsWindow) {
    LoadGame();
    Shop().GetCurrentPanelShopItems()[0]->AddWindowItem();
    platform::GameObject& windows = *WindowGui::Get().WindowCanvas();
    ASSERT_FALSE(windows.Children().empty());
    // The last child of the canvas is the topmost window, here the one just opened.
    EXPECT_NE(windows.Children().back()->GetComponent<WindowItem>(), nullptr);
    EXPECT_FALSE(WindowGui::Get().IsEmpty());
}

} // namespace
} // namespace tapquest
