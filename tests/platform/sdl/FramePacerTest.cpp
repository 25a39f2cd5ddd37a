#include "platform/sdl/FramePacer.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

constexpr double PERIOD = 1.0 / 60.0;

TEST(FramePacerTest, FramesAreDueOnePeriodApartAndALateLoopDoesNotBurstToCatchUp) {
    // On time or a little late: the next frame keeps the beat.
    EXPECT_DOUBLE_EQ(FramePacer::NextDeadline(1.0, 1.005, PERIOD), 1.0 + PERIOD);
    EXPECT_DOUBLE_EQ(FramePacer::NextDeadline(1.0, 1.0 + 1.5 * PERIOD, PERIOD), 1.0 + PERIOD);
    // More than a period behind: the beat restarts now.
    EXPECT_DOUBLE_EQ(FramePacer::NextDeadline(1.0, 1.5, PERIOD), 1.5);
}

TEST(FramePacerTest, WaitingHoldsTheLoopToTheFrameRate) {
    FramePacer pacer(100.0);
    EXPECT_DOUBLE_EQ(pacer.WaitForNextFrame(), 0.01);
    const Uint64 start = SDL_GetPerformanceCounter();
    double total = 0.0;
    for (int i = 0; i < 10; ++i) {
        total += pacer.WaitForNextFrame();
    }
    const double elapsed =
        double(SDL_GetPerformanceCounter() - start) / double(SDL_GetPerformanceFrequency());
    EXPECT_NEAR(elapsed, 0.1, 0.02);
    EXPECT_NEAR(total, 0.1, 0.02);
}

TEST(FramePacerTest, AWaitEndsAtOnceWhenToldToStop) {
    FramePacer pacer(5.0);
    pacer.WaitForNextFrame();
    int looks = 0;
    const Uint64 start = SDL_GetPerformanceCounter();
    // Told on its third look, some milliseconds into a 200 ms wait.
    pacer.WaitForNextFrame([&looks] { return ++looks == 3; });
    const double elapsed =
        double(SDL_GetPerformanceCounter() - start) / double(SDL_GetPerformanceFrequency());
    EXPECT_EQ(looks, 3);
    EXPECT_LT(elapsed, 0.1);
}

// A loop that the browser paces: no wait, each frame told the real time since the last,
// and a stall told as at most the longest frame.
TEST(FramePacerTest, TakingAFrameNeverWaitsAndTellsTheTimeSinceTheLast) {
    FramePacer pacer(100.0);
    EXPECT_DOUBLE_EQ(pacer.TakeFrame(), 0.01);
    SDL_Delay(30);
    const Uint64 start = SDL_GetPerformanceCounter();
    const double dt = pacer.TakeFrame();
    const double took =
        double(SDL_GetPerformanceCounter() - start) / double(SDL_GetPerformanceFrequency());
    EXPECT_NEAR(dt, 0.03, 0.015);
    EXPECT_LT(took, 0.005);
    EXPECT_LT(pacer.TakeFrame(), 0.005) << "frames back to back";
    SDL_Delay(300);
    EXPECT_DOUBLE_EQ(pacer.TakeFrame(), FramePacer::MAX_FRAME_SECONDS);
}

} // namespace
} // namespace platform
