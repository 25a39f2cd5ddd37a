/*
 * Reads one channel of a picture at points between its pixels, blending the four nearest pixel
 * centres. Sample answers for a single point and Grid for a whole grid of them. Both find the
 * neighbours with Along and blend them with Bilinear, so their results agree.
 */
#include "platform/sdl/SpritePixels.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <stdexcept>

namespace platform {

namespace {

// Interpolates between the pixel centres about a point, `value(x, y)` giving a pixel's.
template <typename Value> float Bilinear(const Value& value, int x0, float fx, int y0, float fy) {
    const float top = value(x0, y0) * (1 - fx) + value(x0 + 1, y0) * fx;
    const float bottom = value(x0, y0 + 1) * (1 - fx) + value(x0 + 1, y0 + 1) * fx;
    return top * (1 - fy) + bottom * fy;
}

} // namespace

SpritePixels::SpritePixels(int width, int height, std::vector<std::uint32_t> argb)
    : width_(width), height_(height), argb_(std::move(argb)) {
    // The parameter has been moved from by now, so the member is measured. The signs are tested
    // first, since a negative size would turn into a huge unsigned one.
    if (width <= 0 || height <= 0 || argb_.size() != std::size_t(width) * std::size_t(height)) {
        throw std::invalid_argument("sprite pixels do not match their size");
    }
}

float SpritePixels::Value(Channel channel, int x, int y) const {
    // A tap at an edge asks for a pixel one step outside, such as column -1; clamping gives it the
    // edge pixel.
    const std::uint32_t pixel =
        argb_[std::size_t(std::clamp(y, 0, height_ - 1)) * std::size_t(width_) +
              std::size_t(std::clamp(x, 0, width_ - 1))];
    const int shift = channel == Channel::Alpha ? 24 : 16;
    return float((pixel >> shift) & 0xFFu) / 255.0f;
}

SpritePixels::Tap SpritePixels::Along(float pixels) {
    // Pixel centres sit at half-pixel positions.
    const float at = pixels - 0.5f;
    // Floor, not a cast, keeps the fraction from 0 to 1 left of the first centre: 0.2 gives -0.3,
    // so pixel -1 and fraction 0.7.
    const int first = int(std::floor(at));
    return {first, at - float(first)};
}

float SpritePixels::Sample(Channel channel, float u, float v) const {
    // Rows count from the top.
    const Tap x = Along(u * float(width_)), y = Along((1.0f - v) * float(height_));
    return Bilinear([&](int px, int py) { return Value(channel, px, py); }, x.first, x.fraction,
                    y.first, y.fraction);
}

std::vector<float> SpritePixels::Grid(Channel channel, int width, int height) const {
    std::vector<float> values(argb_.size());
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            values[std::size_t(y) * std::size_t(width_) + std::size_t(x)] = Value(channel, x, y);
        }
    }
    // The points Sample would be asked for, u and v as fractions of the grid: each column's
    // and row's pixels on either side, held within the picture.
    struct Pair {
        std::size_t first, second;
        float fraction;
    };
    const auto pair = [](Tap tap, int size) {
        // At an edge both indices become the same pixel, and the blend yields its value whatever
        // the fraction.
        return Pair{std::size_t(std::clamp(tap.first, 0, size - 1)),
                    std::size_t(std::clamp(tap.first + 1, 0, size - 1)), tap.fraction};
    };
    std::vector<Pair> columns;
    for (int x = 0; x < width; ++x) {
        // With 4 picture pixels over 2 grid columns, column 0 lands at 1.0, halfway between pixels
        // 0 and 1.
        columns.push_back(pair(Along((float(x) + 0.5f) / float(width) * float(width_)), width_));
    }
    std::vector<float> grid(std::size_t(width) * std::size_t(height));
    float* to = grid.data();
    for (int y = 0; y < height; ++y) {
        // Flipped here and back below, to go through the same rounding as Sample.
        const float v = 1.0f - (float(y) + 0.5f) / float(height);
        const Pair row = pair(Along((1.0f - v) * float(height_)), height_);
        const float* const above = values.data() + row.first * std::size_t(width_);
        const float* const below = values.data() + row.second * std::size_t(width_);
        for (const Pair& column : columns) {
            *to++ = Bilinear(
                [&](int px, int py) {
                    // Bilinear starts from 0, 0 here, so px and py only choose between the two
                    // neighbours.
                    const float* const line = py == 0 ? above : below;
                    return line[px == 0 ? column.first : column.second];
                },
                0, column.fraction, 0, row.fraction);
        }
    }
    return grid;
}

} // namespace platform
