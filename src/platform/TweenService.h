#pragma once

namespace platform {

// Placeholder until the tween service lands: the engine advances it once a frame.
class TweenService {
public:
    void Advance(double /*dt*/) {}
};

} // namespace platform
