/*
 * Drives the shop's multiplier button by taps and direct calls. It checks the cycle 1, 10, 100,
 * 1000, its restart from a foreign value, and that locking drops the value to 1 while unlocking
 * leaves it alone.
 */
#include "ui/ButtonShopMultiplier.h"

#include "ui/ShopFixture.h"

#include <gtest/gtest.h>
#include <vector>

namespace tapquest {
namespace {

struct ButtonShopMultiplierTest : ShopFixture {
    ButtonShopMultiplierTest() { LoadShop(); }
};

TEST_F(ButtonShopMultiplierTest, ClicksStepThroughOneTenHundredAndThousandAndWrapAround) {
    std::vector<int> seen;
    for (int i = 0; i < 5; ++i) {
        TapObject(ShopTemplates::MULTIPLIER);
        seen.push_back(Multiplier().GetCurrentMultiplier());
    }
    // The button starts at 1, so the fourth click wraps from 1000 to 1 and the fifth shows the
    // cycle going round again.
    EXPECT_EQ(seen, (std::vector<int>{10, 100, 1000, 1, 10}));
    EXPECT_EQ(Multiplier().label_->GetText(), "x10");
    // The rows buy with the button's value from their next frame on.
    EXPECT_EQ(Row(0).currentShopMultiplier_, 10);
}

TEST_F(ButtonShopMultiplierTest, AValueOutsideTheCycleStartsItAgain) {
    Multiplier().SetMultiplier(7);
    EXPECT_EQ(Multiplier().label_->GetText(), "x7");
    Multiplier().OnClick();
    EXPECT_EQ(Multiplier().GetCurrentMultiplier(), 1);
}

TEST_F(ButtonShopMultiplierTest, UnlockingKeepsTheValueAndUnlockingAnUnlockedButtonChangesNothing) {
    Multiplier().SetMultiplier(100);
    Multiplier().SetUnlocked();
    EXPECT_EQ(Multiplier().GetCurrentMultiplier(), 100);
    Multiplier().SetLocked();
    EXPECT_TRUE(Multiplier().IsLocked());
    // A click that counted would give 1000 from 100, or 10 from 1. Reading 1 afterwards therefore
    // shows both the reset by SetLocked and the ignored click.
    Multiplier().OnClick();
    EXPECT_EQ(Multiplier().GetCurrentMultiplier(), 1);
    Multiplier().SetUnlocked();
    EXPECT_FALSE(Multiplier().IsLocked());
    Multiplier().OnClick();
    EXPECT_EQ(Multiplier().GetCurrentMultiplier(), 10);
}

} // namespace
} // namespace tapquest
