/*
 * Checks the easing curves that turn a progress from 0 to 1 into an eased value. A table gives
 * each listed curve its values at a quarter and at half, and one parameterised test runs over it;
 * a separate test looks at the overshoot of OutBack.
 */
#include "platform/Ease.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace platform {
namespace {

struct EaseCase {
    Ease ease;
    const char* name;
    float quarter;
    float half;
};

// GoogleTest finds this overload through the namespace of the type and uses it to print the
// parameter by name.
void PrintTo(const EaseCase& c, std::ostream* out) {
    *out << c.name;
}

class TweenEaseTest : public ::testing::TestWithParam<EaseCase> {};

TEST_P(TweenEaseTest, MapsTheEndsExactlyAndFollowsItsCurveBetween) {
    const auto [ease, name, quarter, half] = GetParam();
    EXPECT_EQ(ApplyEase(ease, 0.0f), 0.0f);
    EXPECT_EQ(ApplyEase(ease, 1.0f), 1.0f);
    EXPECT_NEAR(ApplyEase(ease, 0.25f), quarter, 1e-5f);
    EXPECT_NEAR(ApplyEase(ease, 0.5f), half, 1e-5f);
    // Progress outside the range is held at the nearer end, so a step past the end yields exactly
    // the final value.
    EXPECT_EQ(ApplyEase(ease, -0.5f), 0.0f);
    EXPECT_EQ(ApplyEase(ease, 1.5f), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Curves, TweenEaseTest,
                         ::testing::Values(EaseCase{Ease::Linear, "Linear", 0.25f, 0.5f},
                                           EaseCase{Ease::InQuad, "InQuad", 0.0625f, 0.25f},
                                           EaseCase{Ease::OutQuad, "OutQuad", 0.4375f, 0.75f},
                                           EaseCase{Ease::InOutQuad, "InOutQuad", 0.125f, 0.5f},
                                           EaseCase{Ease::OutBack, "OutBack", 0.8174f, 1.0877f}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(TweenEaseCurveTest, OutBackOvershootsAndSettlesBack) {
    float highest = 0.0f;
    // Samples the inside of the range in hundredths. The peak lies near 1.1, and the curve is
    // still above 1 just before the end, so it settles from above.
    for (int i = 1; i < 100; ++i) {
        highest = std::max(highest, ApplyEase(Ease::OutBack, static_cast<float>(i) / 100.0f));
    }
    EXPECT_GT(highest, 1.09f);
    EXPECT_LT(highest, 1.11f);
    EXPECT_GT(ApplyEase(Ease::OutBack, 0.99f), 1.0f);
}

} // namespace
} // namespace platform
