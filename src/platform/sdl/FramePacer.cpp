#include "platform/sdl/FramePacer.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace platform {

namespace {

// Sleeping stops this long before the deadline, the usual oversleep of a timed wait on a
// desktop kernel; the rest is spun.
constexpr double SPIN_SECONDS = 0.0007;
// The longest sleep between two looks at whether to stop waiting.
constexpr double LOOK_SECONDS = 0.002;

} // namespace

FramePacer::FramePacer(double framesPerSecond)
    : period_(1.0 / framesPerSecond), frequency_(double(SDL_GetPerformanceFrequency())),
      start_(SDL_GetPerformanceCounter()) {}

double FramePacer::Now() const {
    return double(SDL_GetPerformanceCounter() - start_) / frequency_;
}

double FramePacer::NextDeadline(double deadline, double now, double period) {
    const double next = deadline + period;
    return next < now - period ? now : next;
}

double FramePacer::WaitForNextFrame(const std::function<bool()>& stopWaiting) {
    double now = Now();
    if (deadline_ < 0.0) {
        deadline_ = lastFrame_ = now;
        return period_;
    }
    deadline_ = NextDeadline(deadline_, now, period_);
    bool stopped = false;
    for (double sleep; (sleep = deadline_ - now - SPIN_SECONDS) > 0.0 && !stopped; now = Now()) {
        stopped = stopWaiting && stopWaiting();
        if (!stopped) {
            std::this_thread::sleep_for(
                std::chrono::duration<double>(stopWaiting ? std::min(sleep, LOOK_SECONDS) : sleep));
        }
    }
    while (!stopped && (now = Now()) < deadline_) {
    }
    return Elapsed(now);
}

double FramePacer::TakeFrame() {
    const double now = Now();
    if (lastFrame_ < 0.0) {
        lastFrame_ = now;
        return period_;
    }
    return Elapsed(now);
}

double FramePacer::Elapsed(double now) {
    const double dt = now - lastFrame_;
    lastFrame_ = now;
    return std::min(dt, MAX_FRAME_SECONDS);
}

} // namespace platform
