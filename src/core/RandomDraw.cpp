/*
 * Maps words of the session's generator to ranges. Both the hundredths and the integer draws go
 * through DrawBelow, and the float range scales a hundredths draw. Each draw advances the shared
 * generator, so adding, dropping or reordering calls changes the later results for a given seed.
 */
#include "core/RandomDraw.h"

#include "core/GameSession.h"

#include <stdexcept>
#include <string>

namespace tapquest {

namespace {

constexpr std::uint64_t HUNDREDTHS = 100;

std::uint64_t DrawBelow(std::uint64_t bound) {
    // Held by reference: a copy would leave the session's generator where it was and repeat the
    // same numbers.
    std::mt19937_64& generator = GameSession::Current().Random();
    return RandomDraw::Below(bound, [&generator] { return std::uint64_t(generator()); });
}

} // namespace

float RandomDraw::GetRandom() {
    // With bound 100, the word 2^63 + 1 gives the high half 50 and the low half 100, which is not
    // below 2^64 mod 100 = 16, so the draw is 0.50.
    return static_cast<float>(DrawBelow(HUNDREDTHS)) / 100.0f;
}

int RandomDraw::GetRandom(int min, int max) {
    if (max < min) {
        throw std::invalid_argument("GetRandom: max " + std::to_string(max) + " is below min " +
                                    std::to_string(min));
    }
    // Must come before the draw, as a bound of 0 would divide by zero in Below. No word is taken
    // from the generator here.
    if (max == min) {
        return min;
    }
    // Subtracted in 64 bits, because the distance from INT_MIN to INT_MAX overflows an int. For 5
    // and 8 the span is 3, giving 5, 6 or 7.
    const auto span = std::uint64_t(std::int64_t(max) - std::int64_t(min));
    return static_cast<int>(std::int64_t(min) + std::int64_t(DrawBelow(span)));
}

float RandomDraw::GetRandom(float min, float max) {
    // Two statements, so that no compiler fuses the multiply and the add into one rounding on
    // a machine with fused multiply-add: the value is the same everywhere.
    const float scaled = (max - min) * GetRandom();
    return scaled + min;
}

RandomDraw::Product RandomDraw::Multiply(std::uint64_t a, std::uint64_t b) {
    constexpr std::uint64_t LOW_32 = 0xFFFFFFFFU;
    const std::uint64_t aLow = a & LOW_32;
    const std::uint64_t aHigh = a >> 32;
    const std::uint64_t bLow = b & LOW_32;
    const std::uint64_t bHigh = b >> 32;
    const std::uint64_t lowLow = aLow * bLow;
    const std::uint64_t highLow = aHigh * bLow;
    const std::uint64_t lowHigh = aLow * bHigh;
    // Sums what falls on bits 32 to 63. Three terms below 2^32 cannot overflow 64 bits, and the
    // part above 32 bits is the carry into the high half.
    const std::uint64_t middle = (lowLow >> 32) + (highLow & LOW_32) + (lowHigh & LOW_32);
    return {aHigh * bHigh + (highLow >> 32) + (lowHigh >> 32) + (middle >> 32),
            (middle << 32) | (lowLow & LOW_32)};
}

} // namespace tapquest
