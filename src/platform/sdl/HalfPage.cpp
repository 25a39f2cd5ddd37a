/*
 * Halves an ARGB image by averaging blocks of 2x2 pixels, with each colour weighted by its alpha.
 */
#include "platform/sdl/HalfPage.h"

#include <algorithm>
#include <cstddef>

namespace platform {

void HalfPage::Shrink(const std::uint8_t* rows, int width, int height, int pitch,
                      std::uint8_t* into, int intoPitch) {
    const auto pixel = [rows, pitch](int x, int y) {
        return reinterpret_cast<const std::uint32_t*>(rows + std::ptrdiff_t(y) * pitch)[x];
    };
    for (int y = 0; y < Side(height); ++y) {
        // On an odd side the last block is cut short: with a height of 5, output row 2 reads row 4
        // alone.
        const int top = 2 * y, bottom = std::min(2 * y + 1, height - 1);
        auto* out = reinterpret_cast<std::uint32_t*>(into + std::ptrdiff_t(y) * intoPitch);
        for (int x = 0; x < Side(width); ++x) {
            const int left = 2 * x, right = std::min(2 * x + 1, width - 1);
            std::uint32_t alpha = 0, red = 0, green = 0, blue = 0, count = 0;
            for (int row = top; row <= bottom; ++row) {
                for (int column = left; column <= right; ++column) {
                    const std::uint32_t p = pixel(column, row);
                    const std::uint32_t a = p >> 24;
                    alpha += a;
                    // Four products of 255 * 255 make 260100 at most, well within 32 bits.
                    red += a * (p >> 16 & 0xFFu);
                    green += a * (p >> 8 & 0xFFu);
                    blue += a * (p & 0xFFu);
                    ++count;
                }
            }
            // Without any alpha there is no weight to divide by.
            if (alpha == 0) {
                out[x] = 0;
                continue;
            }
            // Adding half the divisor rounds to nearest. One opaque red pixel among three clear
            // ones gives alpha (255 + 2) / 4 = 64, while red stays 255.
            const auto mean = [alpha](std::uint32_t sum) { return (sum + alpha / 2) / alpha; };
            out[x] =
                (alpha + count / 2) / count << 24 | mean(red) << 16 | mean(green) << 8 | mean(blue);
        }
    }
}

} // namespace platform
