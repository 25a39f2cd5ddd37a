#include "platform/sdl/SpritePixels.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <stdexcept>

namespace platform {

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

float SpritePixels::Sample(Channel channel, float u, float v) const {
    // Pixel centres sit at half-pixel positions; rows count from the top.
    const float x = u * float(width_) - 0.5f;
    const float y = (1.0f - v) * float(height_) - 0.5f;
    const int x0 = int(std::floor(x)), y0 = int(std::floor(y));
    const float fx = x - float(x0), fy = y - float(y0);
    const float top = Value(channel, x0, y0) * (1 - fx) + Value(channel, x0 + 1, y0) * fx;
    const float bottom =
        Value(channel, x0, y0 + 1) * (1 - fx) + Value(channel, x0 + 1, y0 + 1) * fx;
    return top * (1 - fy) + bottom * fy;
}

} // namespace platform
