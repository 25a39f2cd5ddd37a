#include "core/RandomDraw.h"

#include "core/GameFixture.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <vector>

namespace tapquest {
namespace {

constexpr std::uint64_t MAX = std::numeric_limits<std::uint64_t>::max();

// The rule itself, on given words: the high half of word * bound, rejecting the words whose
// low half is below 2^64 mod bound. Each case can be checked by hand.
TEST(RandomDrawTest, BelowTakesTheHighHalfAndRejectsTheBiasedWords) {
    const struct {
        std::uint64_t bound;
        std::vector<std::uint64_t> words;
        std::uint64_t drawn;
        std::size_t used;
    } cases[] = {
        {1, {MAX}, 0, 1},
        // 2^64 mod 100 = 16: the word 0 (low half 0) is rejected, 5 (low half 500) is not.
        {100, {0, 5}, 0, 2},
        {100, {(1ULL << 63) + 1}, 50, 1}, // 50 * 2^64 + 100
        {100, {MAX}, 99, 1},
        // 2^64 mod 3 = 1: only the word 0 has a low half below it.
        {3, {0, 0, 1ULL << 63}, 1, 3},
        // 2^64 mod (2^63 + 1) = 2^63 - 1: the word 2 gives 2^64 + 2 (low half 2), rejected;
        // 3 gives 2^64 + 2^63 + 3, accepted with the high half 1.
        {(1ULL << 63) + 1, {2, 3}, 1, 2},
        // (2^64 - 1)^2 = 2^128 - 2^65 + 1: every carry of the product is taken.
        {MAX, {MAX}, MAX - 1, 1},
    };
    for (const auto& c : cases) {
        std::size_t used = 0;
        const std::uint64_t drawn = RandomDraw::Below(c.bound, [&] { return c.words.at(used++); });
        EXPECT_EQ(drawn, c.drawn) << "bound " << c.bound;
        EXPECT_EQ(used, c.used) << "bound " << c.bound;
    }
}

// The game's draws from known seeds. The generator's words are fixed by the standard (its
// 10000th word from the default seed is named there); each draw is the rule above on them:
// hundredths = floor(word * 100 / 2^64), the range [-3, 4) = -3 + floor(word * 7 / 2^64).
TEST(RandomDrawTest, ASeedGivesTheSameDrawsEverywhere) {
    std::mt19937_64 standard;
    standard.discard(9999);
    ASSERT_EQ(standard(), 9981545732273789042ULL);

    const struct {
        std::uint64_t seed;
        std::uint64_t firstWord;
        std::vector<int> hundredths;
        std::vector<int> range;
    } cases[] = {
        {0, 2947667278772165694ULL, {15, 99, 3, 59, 54, 5}, {-2, 3, -3, 1, 0, -3}},
        {5, 12415856028556828342ULL, {67, 3, 22, 67, 9, 9}, {1, -3, -2, 1, -3, -3}},
        {20261224, 13011797836749761593ULL, {70, 48, 51, 48, 2, 98}, {1, 0, 0, 0, -3, 3}},
    };
    GameFixture game;
    for (const auto& c : cases) {
        game.Session().Random().seed(c.seed);
        EXPECT_EQ(std::mt19937_64(c.seed)(), c.firstWord);
        std::vector<int> hundredths;
        for (std::size_t i = 0; i < c.hundredths.size(); ++i) {
            const float r = RandomDraw::GetRandom();
            hundredths.push_back(static_cast<int>(r * 100.0f + 0.5f));
            EXPECT_EQ(r, static_cast<float>(hundredths.back()) / 100.0f);
        }
        EXPECT_EQ(hundredths, c.hundredths) << "seed " << c.seed;

        game.Session().Random().seed(c.seed);
        std::vector<int> range;
        for (std::size_t i = 0; i < c.range.size(); ++i) {
            range.push_back(RandomDraw::GetRandom(-3, 4));
        }
        EXPECT_EQ(range, c.range) << "seed " << c.seed;
    }
}

TEST(RandomDrawTest, TheWidestIntRangeIsDrawnWithoutOverflow) {
    GameFixture game;
    game.Session().Random().seed(5);
    // floor(12415856028556828342 * (2^32 - 1) / 2^64) = 2890791749, less 2^31.
    EXPECT_EQ(
        RandomDraw::GetRandom(std::numeric_limits<int>::min(), std::numeric_limits<int>::max()),
        743308101);
}

} // namespace
} // namespace tapquest
