/*
 * Checks which part of a unit square the triangles of a fill cover. Each case feeds one method and
 * amount to FillGeometry::Triangles, and the one parameterised test then measures the area and
 * probes single points. The area alone would accept a share of the right size in the wrong place,
 * which the points rule out.
 */
#include "platform/sdl/FillGeometry.h"

#include "support/Triangles.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

using testsupport::Area;
using testsupport::Covers;
using Method = Image::FillMethod;

struct FillCase {
    Method method;
    float amount;
    float area;
    std::vector<Vector2> shown;
    std::vector<Vector2> hidden;
};

class FillGeometryTest : public testing::TestWithParam<FillCase> {};

TEST_P(FillGeometryTest, ShowsTheFilledShareFromItsOrigin) {
    const FillCase& c = GetParam();
    const std::vector<Vector2> triangles = FillGeometry::Triangles(c.method, c.amount);
    EXPECT_NEAR(Area(triangles), c.area, 1e-5f);
    for (const Vector2& p : c.shown) {
        EXPECT_TRUE(Covers(triangles, p)) << p.x << " " << p.y;
    }
    for (const Vector2& p : c.hidden) {
        EXPECT_FALSE(Covers(triangles, p)) << p.x << " " << p.y;
    }
}

// Points run from 0 to 1 with y upwards. At 0.875 the radial fill leaves out the last 45 degrees
// before twelve o'clock: (0.2, 0.95) is 0.3 left of the centre and 0.45 above it, inside that gap,
// while (0.1, 0.6) is 0.4 left and 0.1 above, so it is filled.
INSTANTIATE_TEST_SUITE_P(
    Fills, FillGeometryTest,
    testing::Values(
        FillCase{Method::None, 0.2f, 1.0f, {{0.9f, 0.9f}, {0.1f, 0.1f}}, {}},
        // Horizontal fills grow from the left, vertical ones from the bottom.
        FillCase{Method::Horizontal, 0.3f, 0.3f, {{0.2f, 0.9f}, {0.29f, 0.1f}}, {{0.35f, 0.5f}}},
        FillCase{Method::Vertical, 0.75f, 0.75f, {{0.9f, 0.7f}}, {{0.5f, 0.8f}}},
        // Radial fills run clockwise from twelve o'clock: a quarter is the top right.
        FillCase{Method::Radial360,
                 0.25f,
                 0.25f,
                 {{0.9f, 0.9f}, {0.55f, 0.99f}},
                 {{0.45f, 0.9f}, {0.9f, 0.45f}, {0.1f, 0.1f}}},
        FillCase{Method::Radial360, 0.5f, 0.5f, {{0.9f, 0.1f}}, {{0.1f, 0.5f}}},
        FillCase{Method::Radial360, 0.875f, 0.875f, {{0.1f, 0.1f}, {0.1f, 0.6f}}, {{0.2f, 0.95f}}},
        FillCase{Method::Radial360, 1.0f, 1.0f, {{0.45f, 0.99f}, {0.01f, 0.01f}}, {}},
        // Out-of-range amounts are clamped.
        FillCase{Method::Horizontal, 1.5f, 1.0f, {{0.99f, 0.5f}}, {}},
        FillCase{Method::Radial360, 0.0f, 0.0f, {}, {{0.5f, 0.9f}}},
        FillCase{Method::Vertical, -1.0f, 0.0f, {}, {{0.5f, 0.01f}}}));

} // namespace
} // namespace platform
