#pragma once

#include <cstdint>

namespace artgen {

// A small seeded generator (SplitMix64) whose sequence is the same on every machine and
// standard library, so the atlas is drawn identically on every build.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    std::uint64_t NextBits() {
        std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }
    // Uniform in [0, 1).
    double Next() { return static_cast<double>(NextBits() >> 11) * 0x1.0p-53; }
    double Range(double low, double high) { return low + (high - low) * Next(); }

private:
    std::uint64_t state_;
};

} // namespace artgen
