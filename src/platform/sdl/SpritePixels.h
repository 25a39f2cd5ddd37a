#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

// A copy of one sprite's pixels kept in memory for the effects that read a texture rather
// than draw it: the dissolve's noise, the icon mask.
class SpritePixels {
public:
    enum class Channel { Red, Alpha };

    // `argb` holds width × height pixels, rows from the top, each 0xAARRGGBB.
    SpritePixels(int width, int height, std::vector<std::uint32_t> argb);

    int Width() const { return width_; }
    int Height() const { return height_; }
    // The channel at (u, v) of the picture's unit square (v upwards), 0 to 1, interpolated
    // between the pixel centres; points beyond the edges take the edge's value.
    float Sample(Channel channel, float u, float v) const;
    // The channel as Sample has it at the centre of every pixel of a `width` x `height` grid
    // stretched over the picture, rows from the top: the same values, worked out once for
    // each column, row and pixel of the picture rather than for each point.
    std::vector<float> Grid(Channel channel, int width, int height) const;
    // The pixel at column x, row y (from the top), as 0xAARRGGBB.
    std::uint32_t At(int x, int y) const {
        return argb_[std::size_t(y) * std::size_t(width_) + std::size_t(x)];
    }

private:
    // The pixel before a point along one axis, and how far past that pixel's centre it lies.
    struct Tap {
        int first;
        float fraction;
    };
    static Tap Along(float pixels);
    float Value(Channel channel, int x, int y) const;

    int width_;
    int height_;
    std::vector<std::uint32_t> argb_;
};

} // namespace platform
