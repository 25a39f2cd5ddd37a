#pragma once

#include <SDL.h>
#include <functional>

namespace platform {

// Holds the main loop to a steady frame rate without vertical sync: it sleeps most of the gap
// to the next frame's deadline and spins the last fraction of a millisecond on the
// high-resolution counter, because a timed sleep may overshoot by that much.
class FramePacer {
public:
    // Longest frame the game is told about, so a stall (a dragged window, a debugger) does
    // not become one giant step.
    static constexpr double MAX_FRAME_SECONDS = 0.25;

    explicit FramePacer(double framesPerSecond = 60.0);

    // Waits until the next frame is due and returns the seconds since the previous frame
    // began, clamped to MAX_FRAME_SECONDS. The first call returns one frame period. While it
    // sleeps it asks `stopWaiting` every couple of milliseconds and returns at once when that
    // says so (the window was closed: a quit waits for no frame).
    double WaitForNextFrame(const std::function<bool()>& stopWaiting = {});
    // The same without waiting, for a loop that something else paces (the browser's frame
    // callback): the seconds since the previous frame began, clamped, one period at first.
    double TakeFrame();

    // When the frame after one due at `deadline` is due, given the time now: one period
    // later, or now when the loop has fallen more than a period behind (no burst to catch up).
    static double NextDeadline(double deadline, double now, double period);

private:
    double Now() const;
    // The seconds from the previous frame's start to `now`, clamped; `now` starts this frame.
    double Elapsed(double now);

    double period_;
    double frequency_;
    Uint64 start_;
    double deadline_ = -1.0;
    double lastFrame_ = -1.0;
};

} // namespace platform
