/*
 * Checks how an icon's pixels, alpha in the top byte, are composed: with a mask the two alphas are
 * combined, and with a null one the corners are cut to clear while the edges' middles stay whole.
 */
#include "platform/sdl/MaskedIconEffect.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(MaskedIconEffectTest, TheMaskScalesTheIconsAlphaAndKeepsItsColour) {
    const SpritePixels icon(2, 1, {0xFF102030u, 0x80405060u});
    // Opaque over the left pixel, half over the right one.
    const SpritePixels mask(2, 1, {0xFF000000u, 0x80000000u});
    const std::vector<std::uint32_t> composed = MaskedIconEffect::Compose(icon, &mask);
    ASSERT_EQ(composed.size(), 2u);
    EXPECT_EQ(composed[0], 0xFF102030u);
    EXPECT_EQ(composed[1] & 0xFFFFFFu, 0x405060u);
    // Both alphas are 0x80, so 128 * 128 / 255 is about 64.25; the tolerance of 1 accepts 64 or
    // 65.
    EXPECT_NEAR(double(composed[1] >> 24), 128.0 * 128.0 / 255.0, 1.0);
}

TEST(MaskedIconEffectTest, WithoutAMaskTheCornersAreRoundedOff) {
    const int size = 20;
    const SpritePixels icon(size, size, std::vector<std::uint32_t>(size * size, 0xFFFFFFFFu));
    const std::vector<std::uint32_t> composed = MaskedIconEffect::Compose(icon, nullptr);
    const auto alpha = [&](int x, int y) { return composed[std::size_t(y * size + x)] >> 24; };
    EXPECT_EQ(alpha(0, 0), 0u);
    EXPECT_EQ(alpha(size - 1, size - 1), 0u);
    EXPECT_EQ(alpha(size / 2, size / 2), 255u);
    EXPECT_EQ(alpha(0, size / 2), 255u);
    EXPECT_EQ(alpha(size / 2, 0), 255u);
}

} // namespace
} // namespace platform
