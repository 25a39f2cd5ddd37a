#pragma once

#include <cstdint>

namespace tapquest {

// The game's random draws, all from the running session's one generator, so a seed repeats a
// whole game. The generator's output sequence is fixed by the C++ standard, but the standard
// library's distributions are not, so the draws map its 64-bit words to ranges by a rule of
// their own: the same seed plays the same game under any compiler and library.
class RandomDraw {
public:
    // One of 0.00, 0.01, ..., 0.99, equally likely: a chance C succeeds for the draws below C.
    static float GetRandom();
    // An integer from `min` up to but not including `max`; `min` itself when the two are
    // equal. Throws std::invalid_argument when `max` is below `min`.
    static int GetRandom(int min, int max);
    // One of 100 evenly spaced values from `min` up to min + 0.99 * (max - min).
    static float GetRandom(float min, float max);

    // A number from 0 up to but not including `bound` (at least 1), from 64-bit words taken
    // from `next` (Lemire's multiply-shift): the high half of word * bound, with the words
    // whose low half falls below 2^64 mod bound rejected, so every result is equally likely.
    template <class Words> static std::uint64_t Below(std::uint64_t bound, Words&& next) {
        const std::uint64_t rejectBelow = (0 - bound) % bound;
        for (;;) {
            const Product product = Multiply(next(), bound);
            if (product.low >= rejectBelow) {
                return product.high;
            }
        }
    }

private:
    struct Product {
        std::uint64_t high;
        std::uint64_t low;
    };
    // The full 128-bit product, in plain 64-bit arithmetic so that no compiler extension is
    // needed.
    static Product Multiply(std::uint64_t a, std::uint64_t b);
};

} // namespace tapquest
