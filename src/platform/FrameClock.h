#pragma once

#include <cstdint>

namespace platform {

// Time as the main loop hands it out: the frame number, the seconds since start-up and the
// length of the current frame. Only the loop advances it, so a paused game stands still.
class FrameClock {
public:
    // Starts the next frame, `dt` seconds after the previous one.
    void Advance(double dt) {
        ++frame_;
        deltaTime_ = dt;
        time_ += dt;
    }

    std::int64_t Frame() const { return frame_; }
    // Seconds of play since start-up.
    double Time() const { return time_; }
    // Milliseconds of play since start-up, the unit the game's interval timers use.
    double Milliseconds() const { return time_ * 1000.0; }
    // Length of the current frame in seconds.
    double DeltaTime() const { return deltaTime_; }

private:
    std::int64_t frame_ = 0;
    double time_ = 0.0;
    double deltaTime_ = 0.0;
};

} // namespace platform
