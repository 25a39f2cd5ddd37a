#include "platform/sdl/FrameStats.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(FrameStatsTest, PercentilesOfTheWholeFrameAndOfPresentComeToTheBucketsEdge) {
    FrameStats stats;
    // Frames of 0.1 to 10 ms, each presented in a fifth of its time.
    for (int i = 1; i <= 100; ++i) {
        stats.Add(i * 0.1, i * 0.02);
    }
    const double edge = FrameStats::BUCKET_MS + 1e-9;
    EXPECT_EQ(stats.Frames(), 100);
    EXPECT_NEAR(stats.FramePercentile(0.5), 5.0, edge);
    EXPECT_NEAR(stats.FramePercentile(0.95), 9.5, edge);
    EXPECT_NEAR(stats.FramePercentile(0.99), 9.9, edge);
    EXPECT_NEAR(stats.PresentPercentile(0.5), 1.0, edge);
    // Outside present is each frame's own difference, not the difference of the percentiles.
    EXPECT_NEAR(stats.OutsidePresentPercentile(0.5), 4.0, edge);
    EXPECT_NEAR(stats.OutsidePresentPercentile(0.99), 7.92, edge);
    // A stall past the longest time told apart counts as that; the line gives the 101 frames'
    // 51st, 96th and 100th.
    stats.Add(500.0, 0.0);
    EXPECT_DOUBLE_EQ(stats.FramePercentile(1.0), FrameStats::BUCKETS * FrameStats::BUCKET_MS);
    EXPECT_NE(stats.Summary().find("Frames: 101; whole frame (events to the end of present) "
                                   "median 5.15 ms, 95% 9.65 ms, 99% 10.05 ms"),
              std::string::npos)
        << stats.Summary();
    // The stall was all outside present: the 51st, 96th and 100th differences are 4.08, 7.68
    // and 8 ms.
    EXPECT_NE(stats.Summary().find("; outside present median 4.10 ms, 95% 7.70 ms, 99% 8.05 ms"),
              std::string::npos)
        << stats.Summary();
}

TEST(FrameStatsTest, NoFramesReadAsZero) {
    const FrameStats stats;
    EXPECT_EQ(stats.FramePercentile(0.99), 0.0);
}

} // namespace
} // namespace platform
