#pragma once

namespace tapquest {

// The game's random draws, all from the running session's one generator, so a seed repeats a
// whole game.
class RandomDraw {
public:
    // One of 0.00, 0.01, ..., 0.99, equally likely: a chance C succeeds for the draws below C.
    static float GetRandom();
    // An integer from `min` up to but not including `max`; `min` itself when the two are
    // equal. Throws std::invalid_argument when `max` is below `min`.
    static int GetRandom(int min, int max);
    // One of 100 evenly spaced values from `min` up to min + 0.99 * (max - min).
    static float GetRandom(float min, float max);
};

} // namespace tapquest
