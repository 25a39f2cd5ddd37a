/*
 * These tests fix what each crystal pack gives and costs, and what a purchase does.
 * ProcessInappPurchase looks up the reward by product id, credits the crystals, saves once and
 * opens a reward window. An id outside the table is still paid, with a default of 100.
 */
#include "services/InappApi.h"

#include "economy/PlayerItem.h"
#include "player/PlayerData.h"
#include "services/ServicesFixture.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace tapquest {
namespace {

using InappApiPurchase = ServicesFixture;

// The last three rows hit the default of 100 crystals at a price of 100. Ids are compared with
// case, so "CRYSTALS_A" is unknown while the constant of that name matches. GetInappCost gives the
// same price as plain digits, without a currency.
TEST(InappApi, PackTableGivesCrystalsAndPrices) {
    const struct {
        std::string id;
        int crystals;
        int price;
    } cases[] = {
        {InappApi::CRYSTALS_A, 50, 29},
        {InappApi::CRYSTALS_B, 120, 59},
        {InappApi::CRYSTALS_C, 220, 99},
        {InappApi::CRYSTALS_D, 350, 149},
        {InappApi::CRYSTALS_E, 500, 199},
        {InappApi::CRYSTALS_F, 1200, 399},
        {"crystals_g", 100, 100},
        {"CRYSTALS_A", 100, 100},
        {"", 100, 100},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(InappApi::GetInappReward(c.id), c.crystals) << c.id;
        EXPECT_EQ(InappApi::GetInappCostHardcoded(c.id), c.price) << c.id;
        EXPECT_EQ(InappApi::GetInappCost(c.id), std::to_string(c.price)) << c.id;
    }
    EXPECT_EQ(std::string(InappApi::CRYSTALS_F), "crystals_f");
}

TEST_F(InappApiPurchase, CreditsSavesSavesAndShowsOneRewardWindow) {
    LoadScene();
    Frame();
    // Loading may save too, so the purchase is measured against the count at this point.
    const int savesBefore = store.SaveCount();

    InappApi::ProcessInappPurchase(InappApi::CRYSTALS_F, "token-1");

    EXPECT_EQ(PlayerData::Get().GetCurrency(PlayerItem::CURRENCY_CRYSTALS), 1200.0);
    EXPECT_EQ(store.SaveCount(), savesBefore + 1);
    const auto windows = Windows();
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_EQ(windows[0]->Name(), "WindowReward");
    EXPECT_EQ(Label(*windows[0], "Gold"), "1200");
    EXPECT_EQ(Label(*windows[0], "Description"), Vocab::GetString("Reward"));
    // Closing the window of a paid purchase must not lead to an ad.
    EXPECT_FALSE(windows[0]->GetComponent<WindowScript>()->showAdOnClose_);

    // Consumable: the same pack again pays again.
    InappApi::ProcessInappPurchase(InappApi::CRYSTALS_F, "token-2");
    // The second payment adds to the first: 1200 + 1200 = 2400.
    EXPECT_EQ(PlayerData::Get().GetCurrency(PlayerItem::CURRENCY_CRYSTALS), 2400.0);
}

TEST_F(InappApiPurchase, UnknownProductPays100) {
    LoadScene();
    Frame();
    InappApi::ProcessInappPurchase("crystals_z", "token");
    EXPECT_EQ(PlayerData::Get().GetCurrency(PlayerItem::CURRENCY_CRYSTALS), 100.0);
}

TEST(InappApi, ConsumptionAnswerIsLogged) {
    testsupport::LogCapture log;
    InappApi::OnConsumePurchaseCompleted(true);
    InappApi::OnConsumePurchaseCompleted(false);
    // The whole list is compared, so these two lines, with the capitalized words, must be the only
    // output.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"Consumed True", "Consumed False"}));
}

} // namespace
} // namespace tapquest
