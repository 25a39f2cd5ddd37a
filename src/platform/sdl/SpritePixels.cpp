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
    if (width <= 0 || height <= 0 || argb_.size() != std::size_t(width) * std::size_t(height)) {
        throw std::invalid_argument("sprite pixels do not match their size");
    }
}

float SpritePixels::Value(Channel channel, int x, int y) const {
    const std::uint32_t pixel =
        argb_[std::size_t(std::clamp(y, 0, height_ - 1)) * std::size_t(width_) +
              std::size_t(std::clamp(x, 0, width_ - 1))];
    const int shift = channel == Channel::Alpha ? 24 : 16;
    return float((pixel >> shift) & 0xFFu) / 255.0f;
}

SpritePixels::Tap SpritePixels::Along(float pixels) {
    // Pixel centres sit at half-pixel positions.
    const float at = pixels - 0.5f;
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
    const auto value = [&](int px, int py) {
        return values[std::size_t(std::clamp(py, 0, height_ - 1)) * std::size_t(width_) +
                      std::size_t(std::clamp(px, 0, width_ - 1))];
    };
    // The points Sample would be asked for: u and v as fractions of the grid.
    std::vector<Tap> columns;
    for (int x = 0; x < width; ++x) {
        columns.push_back(Along((float(x) + 0.5f) / float(width) * float(width_)));
    }
    std::vector<float> grid;
    grid.reserve(std::size_t(width) * std::size_t(height));
    for (int y = 0; y < height; ++y) {
        const float v = 1.0f - (float(y) + 0.5f) / float(height);
        const Tap row = Along((1.0f - v) * float(height_));
        for (const Tap& column : columns) {
            grid.push_back(Bilinear(value, column.first, column.fraction, row.first, row.fraction));
        }
    }
    return grid;
}

} // namespace platform
