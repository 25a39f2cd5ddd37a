/*
 * Checks that a frozen clock adds up its moves, refuses one that takes the total too far, and
 * gives a bounded zone offset for extreme instants.
 */
#include "platform/WallClock.h"

#include <cmath>
#include <gtest/gtest.h>
#include <stdexcept>

namespace platform {
namespace {

constexpr double START = 1'700'000'000.0;

TEST(WallClockTest, MovesStayWithinACenturyOfTheTimeItFollows) {
    const struct {
        double first;
        double second;
        bool accepted; // the second move
    } cases[] = {
        {0.0, WallClock::MAX_OFFSET_SECONDS, true},
        {0.0, -WallClock::MAX_OFFSET_SECONDS, true},
        {1.0, WallClock::MAX_OFFSET_SECONDS, false}, // the offset adds up
        {-86400.0, 86400.0, true},
        {0.0, 1e300, false},
        {0.0, -1e300, false},
        {0.0, INFINITY, false},
        {0.0, NAN, false},
    };
    for (const auto& c : cases) {
        WallClock clock;
        // Freezing stops real time from leaking in, so Now() must equal START plus the accepted
        // moves.
        clock.Freeze(START);
        clock.Move(c.first);
        if (c.accepted) {
            clock.Move(c.second);
            EXPECT_DOUBLE_EQ(clock.Now(), START + c.first + c.second) << c.second;
        } else {
            EXPECT_THROW(clock.Move(c.second), std::range_error) << c.second;
            EXPECT_DOUBLE_EQ(clock.Now(), START + c.first) << "unchanged after " << c.second;
        }
    }
}

TEST(WallClockTest, TheZoneOffsetOfAnyInstantIsDefined) {
    for (const double instant :
         {1e300, -1e300, static_cast<double>(INFINITY), static_cast<double>(NAN), START}) {
        // Infinities and NaN have no integer value, so they need handling before any conversion to
        // calendar time. The result may be at most a day either way.
        EXPECT_LE(std::abs(WallClock::LocalOffsetSeconds(instant)), 86400) << instant;
    }
}

} // namespace
} // namespace platform
