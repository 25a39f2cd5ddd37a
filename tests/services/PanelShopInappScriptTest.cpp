/*
 * The crystal packs of the shop window are checked here in both states of their tab. A pack fills
 * in its reward and price only once its tab is shown, taking them from InappApi by its inappId_.
 * Each test opens the shop first and then looks up the packs, since they belong to that window.
 */
#include "services/PanelShopInappScript.h"

#include "platform/Button.h"
#include "platform/Text.h"
#include "services/InappApi.h"
#include "ui/CrystalShopFixture.h"
#include "ui/WindowShopScript.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tapquest {
namespace {

struct PanelShopInappScriptTest : CrystalShopFixture {
    PanelShopInappScriptTest() { LoadShop(); }

    std::vector<PanelShopInappScript*> Packs() {
        std::vector<PanelShopInappScript*> packs;
        // The true argument includes inactive objects; the packs must be found while their tab is
        // hidden.
        Object("TabInapp").GetComponentsInChildren<PanelShopInappScript>(packs, true);
        return packs;
    }
    static std::string Price(const PanelShopInappScript& pack) {
        return pack.buttonBuy_->GetGameObject()
            .GetComponentInChildren<platform::Text>(true)
            ->GetText();
    }
};

TEST_F(PanelShopInappScriptTest, PacksInTheHiddenTabStayUnset) {
    WindowGui::Get().CreateWindowShop();
    // Several frames pass so that a late start step would also have had time to fill the labels.
    Frames(3);
    ASSERT_EQ(Packs().size(), 6u);
    for (const PanelShopInappScript* pack : Packs()) {
        EXPECT_EQ(pack->textReward_->GetText(), "") << pack->inappId_;
        EXPECT_EQ(Price(*pack), "") << pack->inappId_;
    }
}

TEST_F(PanelShopInappScriptTest, AShownPackOffersItsCrystalsAtItsPriceAndBuysNothing) {
    WindowGui::Get().CreateWindowShop();
    Frame();
    Object("TabInapp").SetActive(true);
    // The packs set their labels when they start, which takes a frame after the tab becomes
    // active.
    Frame();
    struct Case {
        const char* id;
        const char* crystals;
        const char* price;
    };
    const Case cases[] = {
        {InappApi::CRYSTALS_A, "50", "29"},   {InappApi::CRYSTALS_B, "120", "59"},
        {InappApi::CRYSTALS_C, "220", "99"},  {InappApi::CRYSTALS_D, "350", "149"},
        {InappApi::CRYSTALS_E, "500", "199"}, {InappApi::CRYSTALS_F, "1200", "399"}};
    // The packs come in the order of the children in the tab, and the table above has to list them
    // in that same order.
    const std::vector<PanelShopInappScript*> packs = Packs();
    ASSERT_EQ(packs.size(), std::size(cases));
    for (std::size_t i = 0; i < packs.size(); ++i) {
        EXPECT_EQ(packs[i]->inappId_, cases[i].id);
        EXPECT_EQ(packs[i]->textReward_->GetText(), cases[i].crystals) << cases[i].id;
        EXPECT_EQ(Price(*packs[i]), cases[i].price) << cases[i].id;
    }

    // No purchase service is connected: a buy request changes nothing.
    TapObject(packs.front()->buttonBuy_->GetGameObject());
    Frame();
    // The tap neither credits crystals nor opens a window over the shop.
    EXPECT_EQ(Crystals(), 0.0);
    EXPECT_EQ(ShownWindows(), std::vector<std::string>{"WindowShop"});
}

} // namespace
} // namespace tapquest
