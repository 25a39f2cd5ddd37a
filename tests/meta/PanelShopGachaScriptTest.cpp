/*
 * Opens the crystal shop, buys gacha offers by tapping their buttons, and checks the crystals,
 * weapon ranks and windows that follow. The offers on screen are held against the GACHA_OFFERS
 * table. A pull adds one rank to some weapon, so the sum of all ranks tells how many pulls were
 * made.
 */
#include "meta/PanelShopGachaScript.h"

#include "platform/Button.h"
#include "platform/Text.h"
#include "ui/CrystalShopFixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tapquest {
namespace {

struct PanelShopGachaScriptTest : CrystalShopFixture {
    PanelShopGachaScriptTest() { LoadShop(); }

    // The offers of a freshly opened shop, in the window's order.
    std::vector<PanelShopGachaScript*> OpenOffers() {
        // The window gets one frame before its offers are collected.
        platform::GameObject& window = WindowGui::Get().CreateWindowShop();
        Frame();
        std::vector<PanelShopGachaScript*> offers;
        window.GetComponentsInChildren<PanelShopGachaScript>(offers);
        return offers;
    }
    static int TotalRanks() {
        int ranks = 0;
        for (const PlayerItem* item : PlayerData::Get().GetWeaponItems()) {
            ranks += item->GetRank();
        }
        return ranks;
    }
    static std::string Price(const PanelShopGachaScript& offer) {
        return offer.buttonBuy_->GetGameObject()
            .GetComponentInChildren<platform::Text>()
            ->GetText();
    }
};

TEST_F(PanelShopGachaScriptTest, OffersShowTheirPullsAndPrices) {
    const std::vector<PanelShopGachaScript*> offers = OpenOffers();
    ASSERT_EQ(offers.size(), CrystalShopTemplates::GACHA_OFFERS.size());
    for (std::size_t i = 0; i < offers.size(); ++i) {
        // The window lists the offers in the order of the table, so both can share an index.
        const auto offer = CrystalShopTemplates::GACHA_OFFERS[i];
        EXPECT_EQ(offers[i]->textReward_->GetText(), std::to_string(offer.pulls));
        EXPECT_EQ(Price(*offers[i]), std::to_string(offer.cost));
    }
}

TEST_F(PanelShopGachaScriptTest, BuyingSpendsTheCrystalsAndRaisesRanksByThePulls) {
    for (const auto offer : CrystalShopTemplates::GACHA_OFFERS) {
        SCOPED_TRACE(offer.pulls);
        // Seven more than the price, so that exactly 7 must be left.
        SetCrystals(offer.cost + 7.0);
        const int ranksBefore = TotalRanks();
        std::vector<PanelShopGachaScript*> offers = OpenOffers();
        PanelShopGachaScript* bought = nullptr;
        for (PanelShopGachaScript* candidate : offers) {
            // Found by its number of pulls, so this test does not depend on the order of the
            // offers.
            if (candidate->gachaReward_ == offer.pulls) {
                bought = candidate;
            }
        }
        ASSERT_NE(bought, nullptr);
        TapObject(bought->buttonBuy_->GetGameObject());
        EXPECT_EQ(Crystals(), 7.0);
        EXPECT_EQ(TotalRanks(), ranksBefore + offer.pulls);

        // One result window per item that gained, shown one at a time over the shop.
        Frame();
        // The count includes the shop, which is taken off, and the results still waiting. Several
        // pulls can land on one weapon, so there may be fewer results than pulls, but at least
        // one.
        const std::size_t results = WindowCount() - 1;
        EXPECT_GE(results, 1u);
        EXPECT_LE(results, static_cast<std::size_t>(offer.pulls));
        for (std::size_t shown = 0; shown < results; ++shown) {
            EXPECT_EQ(ShownWindows(), (std::vector<std::string>{"WindowShop", "WindowGachaGain"}));
            // Removes the result on top, the canvas's last child; two frames later the next one
            // must be showing, or the shop alone.
            Scene().Destroy(*WindowCanvas().Children().back());
            Frame();
            Frame();
        }
        ASSERT_EQ(ShownWindows(), std::vector<std::string>{"WindowShop"});
        // Closes the shop as well, so that the next offer starts with an empty canvas and the
        // window count holds.
        Scene().Destroy(*WindowCanvas().Children().back());
        Frame();
    }
}

TEST_F(PanelShopGachaScriptTest, TooFewCrystalsBuyNothingAndOpenNothing) {
    const auto offer = CrystalShopTemplates::GACHA_OFFERS.back();
    // One crystal short of the price, the closest whole amount that must be refused.
    SetCrystals(offer.cost - 1.0);
    std::vector<PanelShopGachaScript*> offers = OpenOffers();
    TapObject(offers.back()->buttonBuy_->GetGameObject());
    Frame();
    EXPECT_EQ(Crystals(), offer.cost - 1.0);
    EXPECT_EQ(TotalRanks(), 0);
    // The one window is the shop itself.
    EXPECT_EQ(WindowCount(), 1u);
}

} // namespace
} // namespace tapquest
