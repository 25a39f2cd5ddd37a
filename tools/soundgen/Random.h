#pragma once

#include <cstdint>
#include <random>

namespace soundgen {

// Seeded random numbers that come out the same on every machine and standard library (the
// Mersenne Twister is fixed by the standard; its distributions are not, so none is used), so
// every build writes the same sounds.
class Random {
public:
    explicit Random(std::uint32_t seed) : engine_(seed) {}

    // Uniform in [0, 1).
    double Next() { return static_cast<double>(engine_()) / 4294967296.0; }
    double Range(double low, double high) { return low + (high - low) * Next(); }
    // White noise: uniform in [-1, 1).
    double Noise() { return 2.0 * Next() - 1.0; }

private:
    std::mt19937 engine_;
};

} // namespace soundgen
