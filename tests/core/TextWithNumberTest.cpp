#include "core/TextWithNumber.h"

#include <gtest/gtest.h>

namespace tapquest {
namespace {

TEST(PlayerItemTextWithNumberTest, ReplacesEveryDollarSign) {
    EXPECT_EQ(TextWithNumber::Fill("+$ damage, $ in all", "12"), "+12 damage, 12 in all");
    EXPECT_EQ(TextWithNumber::Fill("no number", "12"), "no number");
    EXPECT_EQ(TextWithNumber::Fill("$$", "7"), "77");
    // A "$" inside the inserted text is left alone.
    EXPECT_EQ(TextWithNumber::Fill("a $ b $", "$x"), "a $x b $x");
}

} // namespace
} // namespace tapquest
