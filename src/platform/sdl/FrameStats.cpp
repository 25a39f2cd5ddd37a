/*
 * Sorts frame times into buckets of fixed width and reads percentiles back by adding up buckets
 * from the shortest time. Add enters each frame once in all three histograms, which is why
 * Percentile can use the one shared frame count as the total for any of them.
 */
#include "platform/sdl/FrameStats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace platform {

void FrameStats::Count(Histogram& histogram, double ms) {
    // 0.12 ms goes to bucket 2, which spans 0.10 to 0.15 ms. Times of 50 ms and more share the
    // last bucket.
    const int bucket = std::clamp(int(ms / BUCKET_MS), 0, BUCKETS - 1);
    ++histogram[std::size_t(bucket)];
}

void FrameStats::Add(double frameMs, double presentMs) {
    ++frames_;
    Count(frame_, frameMs);
    Count(present_, presentMs);
    Count(outsidePresent_, frameMs - presentMs);
}

double FrameStats::Percentile(const Histogram& histogram, double fraction) const {
    if (frames_ == 0) {
        return 0.0;
    }
    // A rank, rounded up: 0.95 of 10 frames asks for the 10th shortest. Below, it is at least 1,
    // or a fraction of 0 would stop at an empty first bucket.
    const auto wanted = std::int64_t(std::ceil(fraction * double(frames_)));
    std::int64_t seen = 0;
    for (int bucket = 0; bucket < BUCKETS; ++bucket) {
        seen += histogram[std::size_t(bucket)];
        if (seen >= std::max<std::int64_t>(wanted, 1)) {
            // The bucket's upper edge: the frames in it took at most that long.
            return (bucket + 1) * BUCKET_MS;
        }
    }
    return BUCKETS * BUCKET_MS;
}

std::string FrameStats::Summary() const {
    char line[320];
    std::snprintf(line, sizeof line,
                  "Frames: %lld; whole frame (events to the end of present) median %.2f ms, "
                  "95%% %.2f ms, 99%% %.2f ms; present alone median %.2f ms, 99%% %.2f ms; "
                  "outside present median %.2f ms, 95%% %.2f ms, 99%% %.2f ms",
                  static_cast<long long>(frames_), FramePercentile(0.5), FramePercentile(0.95),
                  FramePercentile(0.99), PresentPercentile(0.5), PresentPercentile(0.99),
                  OutsidePresentPercentile(0.5), OutsidePresentPercentile(0.95),
                  OutsidePresentPercentile(0.99));
    return line;
}

} // namespace platform
