#pragma once

#include <algorithm>
#include <cstddef>

namespace tapquest {

// Live objects and running tweens over a stretch of the soak run: their peaks, which must stay
// under fixed bounds, and their means, which must not grow from one stretch to a later one.
class SoakGauge {
public:
    void Add(std::size_t objects, std::size_t tweens) {
        peakObjects_ = std::max(peakObjects_, objects);
        peakTweens_ = std::max(peakTweens_, tweens);
        sumObjects_ += static_cast<double>(objects);
        sumTweens_ += static_cast<double>(tweens);
        ++frames_;
    }

    std::size_t PeakObjects() const { return peakObjects_; }
    std::size_t PeakTweens() const { return peakTweens_; }
    double MeanObjects() const { return frames_ > 0 ? sumObjects_ / frames_ : 0.0; }
    double MeanTweens() const { return frames_ > 0 ? sumTweens_ / frames_ : 0.0; }

private:
    std::size_t peakObjects_ = 0;
    std::size_t peakTweens_ = 0;
    double sumObjects_ = 0.0;
    double sumTweens_ = 0.0;
    double frames_ = 0.0;
};

} // namespace tapquest
