#include "platform/sdl/OpaqueCore.h"

#include <vector>

namespace platform {

SDL_Rect OpaqueCore::Find(const std::uint32_t* pixels, int width, int height, int pitch) {
    SDL_Rect best{0, 0, 0, 0};
    // Row by row, how many opaque pixels stand in an unbroken column ending at this row; the
    // largest rectangle under that skyline, found with a stack of rising columns, ends there.
    std::vector<int> run(std::size_t(width) + 1, 0);
    std::vector<int> rising;
    for (int y = 0; y < height; ++y) {
        const std::uint32_t* row = pixels + std::ptrdiff_t(y) * pitch;
        for (int x = 0; x < width; ++x) {
            run[std::size_t(x)] = (row[x] >> 24) == 0xFFu ? run[std::size_t(x)] + 1 : 0;
        }
        rising.clear();
        for (int x = 0; x <= width; ++x) {
            // The zero past the right edge empties the stack.
            while (!rising.empty() && run[std::size_t(rising.back())] >= run[std::size_t(x)]) {
                const int tall = run[std::size_t(rising.back())];
                rising.pop_back();
                const int left = rising.empty() ? 0 : rising.back() + 1;
                if (tall * (x - left) > best.w * best.h) {
                    best = {left, y - tall + 1, x - left, tall};
                }
            }
            rising.push_back(x);
        }
    }
    return best;
}

} // namespace platform
