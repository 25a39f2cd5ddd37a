#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace testsupport {

// The largest difference of any colour channel between two frames of 0x..RRGGBB pixels.
inline int PixelDifference(const std::vector<std::uint32_t>& a,
                           const std::vector<std::uint32_t>& b) {
    int most = a.size() == b.size() ? 0 : 255;
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
        for (int shift = 0; shift < 24; shift += 8) {
            most = std::max(most, std::abs(int(a[i] >> shift & 0xFF) - int(b[i] >> shift & 0xFF)));
        }
    }
    return most;
}

} // namespace testsupport
