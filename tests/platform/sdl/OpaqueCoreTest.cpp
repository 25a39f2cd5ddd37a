#include "platform/sdl/OpaqueCore.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace platform {
namespace {

struct Picture {
    const char* name;
    // '#' opaque, '+' translucent, '.' clear; all rows as wide.
    std::vector<std::string> rows;
    SDL_Rect core;
};

class OpaqueCoreTest : public testing::TestWithParam<Picture> {};

TEST_P(OpaqueCoreTest, FindsTheLargestOpaqueRectangle) {
    const Picture& picture = GetParam();
    const int height = int(picture.rows.size());
    const int width = height > 0 ? int(picture.rows[0].size()) : 0;
    // Two values of padding at each row's end, as a texture's pitch may have.
    const int pitch = width + 2;
    std::vector<std::uint32_t> pixels(std::size_t(pitch) * std::size_t(height), 0xFFFFFFFFu);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const char c = picture.rows[std::size_t(y)][std::size_t(x)];
            pixels[std::size_t(y * pitch + x)] = c == '#'   ? 0xFF336699u
                                                 : c == '+' ? 0xFE336699u
                                                            : 0x00000000u;
        }
    }
    const SDL_Rect core = OpaqueCore::Find(pixels.data(), width, height, pitch);
    EXPECT_EQ(core.x, picture.core.x);
    EXPECT_EQ(core.y, picture.core.y);
    EXPECT_EQ(core.w, picture.core.w);
    EXPECT_EQ(core.h, picture.core.h);
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, OpaqueCoreTest,
    testing::Values(
        Picture{"empty", {}, {0, 0, 0, 0}}, Picture{"clear", {"...", "..."}, {0, 0, 0, 0}},
        // Nearly opaque is not opaque.
        Picture{"translucent", {"+++", "+++"}, {0, 0, 0, 0}},
        Picture{"whole", {"###", "###"}, {0, 0, 3, 2}},
        Picture{"framed", {"+++++", "+###+", "+###+", "+++++"}, {1, 1, 3, 2}},
        // The wide short one beats the tall narrow one.
        Picture{"wide_over_tall", {"#.....", "#.....", "#.....", "######", "######"}, {0, 3, 6, 2}},
        Picture{"tall_over_wide", {"##....", "##....", "##....", "##....", "####.."}, {0, 0, 2, 5}},
        // A round shape: the square in its middle.
        Picture{
            "round", {"..##..", ".####.", "######", "######", ".####.", "..##.."}, {1, 1, 4, 4}},
        Picture{"right_edge", {"..##", "..##", "...#"}, {2, 0, 2, 2}}),
    [](const auto& picture) { return std::string(picture.param.name); });

} // namespace
} // namespace platform
