#include "platform/sdl/SpritePixels.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <vector>

namespace platform {
namespace {

// 5 x 3 pixels whose red and alpha channels differ everywhere, so that a column or row taken
// for another, or the channels swapped, shows.
SpritePixels Picture() {
    std::vector<std::uint32_t> argb;
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 5; ++x) {
            argb.push_back(std::uint32_t(255 - 17 * x - 40 * y) << 24 |
                           std::uint32_t(13 * x * x + 70 * y) << 16 | 0x1234u);
        }
    }
    return SpritePixels(5, 3, argb);
}

TEST(SpritePixelsTest, SampleInterpolatesBetweenPixelCentresAndHoldsTheEdges) {
    const SpritePixels picture = Picture();
    // At a pixel's centre its own value; halfway between two centres of a row their mean; past
    // the edges the corner's.
    EXPECT_FLOAT_EQ(picture.Sample(SpritePixels::Channel::Red, 1.5f / 5, 1 - 0.5f / 3),
                    13.0f / 255);
    EXPECT_FLOAT_EQ(picture.Sample(SpritePixels::Channel::Red, 2.0f / 5, 1 - 1.5f / 3),
                    (83.0f + 122.0f) / 2 / 255);
    EXPECT_FLOAT_EQ(picture.Sample(SpritePixels::Channel::Alpha, 0.0f, 0.0f), 175.0f / 255);
    EXPECT_FLOAT_EQ(picture.Sample(SpritePixels::Channel::Alpha, 1.0f, 1.0f), 187.0f / 255);
}

// The grid is what Sample gives at each of its pixels' centres, to the bit, however it is
// stretched over the picture.
TEST(SpritePixelsTest, AGridHoldsWhatSampleGivesAtEachOfItsPixels) {
    const SpritePixels picture = Picture();
    struct Size {
        int width, height;
    };
    for (const Size size : {Size{5, 3}, Size{1, 1}, Size{3, 7}, Size{17, 2}, Size{240, 256}}) {
        for (const auto channel : {SpritePixels::Channel::Red, SpritePixels::Channel::Alpha}) {
            const std::vector<float> grid = picture.Grid(channel, size.width, size.height);
            ASSERT_EQ(grid.size(), std::size_t(size.width * size.height));
            for (int y = 0; y < size.height; ++y) {
                const float v = 1.0f - (float(y) + 0.5f) / float(size.height);
                for (int x = 0; x < size.width; ++x) {
                    const float u = (float(x) + 0.5f) / float(size.width);
                    ASSERT_EQ(grid[std::size_t(y * size.width + x)], picture.Sample(channel, u, v))
                        << size.width << "x" << size.height << " at " << x << "," << y;
                }
            }
        }
    }
}

TEST(SpritePixelsTest, PixelsThatDoNotMatchTheSizeAreRefused) {
    EXPECT_THROW(SpritePixels(2, 2, std::vector<std::uint32_t>(3)), std::invalid_argument);
    EXPECT_THROW(SpritePixels(0, 2, {}), std::invalid_argument);
}

} // namespace
} // namespace platform
