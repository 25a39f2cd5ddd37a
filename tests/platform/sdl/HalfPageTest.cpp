#include "platform/sdl/HalfPage.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <vector>

namespace platform {
namespace {

struct ShrinkCase {
    const char* what;
    int width;
    int height;
    std::vector<std::uint32_t> pixels;
    std::vector<std::uint32_t> half;
};

std::vector<std::uint32_t> Shrunk(const ShrinkCase& c) {
    const int w = HalfPage::Side(c.width), h = HalfPage::Side(c.height);
    // Rows of the half page padded past its width, as a texture's pitch may be.
    const int pitch = (w + 1) * 4;
    std::vector<std::uint32_t> rows(std::size_t(w + 1) * std::size_t(h), 0xDEADBEEFu);
    HalfPage::Shrink(reinterpret_cast<const std::uint8_t*>(c.pixels.data()), c.width, c.height,
                     c.width * 4, reinterpret_cast<std::uint8_t*>(rows.data()), pitch);
    std::vector<std::uint32_t> half;
    for (int y = 0; y < h; ++y) {
        half.insert(half.end(), rows.begin() + y * (w + 1), rows.begin() + y * (w + 1) + w);
    }
    return half;
}

TEST(HalfPageTest, EachPixelIsTheAlphaWeightedMeanOfItsBlock) {
    const std::vector<ShrinkCase> cases = {
        {"opaque block", 2, 2, {0xFF000000, 0xFFFFFFFF, 0xFF0000FF, 0xFFFF0000}, {0xFF804080}},
        // A red edge next to transparent (black) padding stays red, only fainter.
        {"edge beside nothing",
         2,
         2,
         {0xFFFF0000, 0x00000000, 0x00000000, 0x00000000},
         {0x40FF0000}},
        {"half covered", 2, 2, {0x80FF0000, 0x800000FF, 0x00000000, 0x00000000}, {0x40800080}},
        {"nothing", 2, 2, {0x00FFFFFF, 0x00FFFFFF, 0x00FFFFFF, 0x00FFFFFF}, {0x00000000}},
        // An odd page: the last column and row average the pixels they have.
        {"odd sides",
         3,
         3,
         {0xFF000000, 0xFF000000, 0xFFFF0000, 0xFF000000, 0xFF000000, 0xFF0000FF, 0xFF00FF00,
          0xFF00FF00, 0xFFFFFFFF},
         {0xFF000000, 0xFF800080, 0xFF00FF00, 0xFFFFFFFF}},
    };
    for (const ShrinkCase& c : cases) {
        EXPECT_EQ(Shrunk(c), c.half) << c.what;
    }
}

} // namespace
} // namespace platform
