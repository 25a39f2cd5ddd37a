#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace platform {

// How long the frames took, kept as histograms so a run of any length costs the same memory:
// the whole frame, from its first look for events to the end of present (with the software
// renderer most of the drawing happens inside present), present alone, and the rest of the
// frame outside present (events, the update pass and queueing the draws), the part the game's
// own code decides.
class FrameStats {
public:
    // Bucket width and the longest time told apart, in milliseconds.
    static constexpr double BUCKET_MS = 0.05;
    static constexpr int BUCKETS = 1000;

    void Add(double frameMs, double presentMs);
    std::int64_t Frames() const { return frames_; }
    // The time below which `fraction` of the whole frames (or of their presents) stayed, in
    // ms, to the bucket's upper edge.
    double FramePercentile(double fraction) const { return Percentile(frame_, fraction); }
    double PresentPercentile(double fraction) const { return Percentile(present_, fraction); }
    double OutsidePresentPercentile(double fraction) const {
        return Percentile(outsidePresent_, fraction);
    }
    // One line for the log.
    std::string Summary() const;

private:
    using Histogram = std::array<std::int64_t, BUCKETS>;
    static void Count(Histogram& histogram, double ms);
    double Percentile(const Histogram& histogram, double fraction) const;

    std::int64_t frames_ = 0;
    Histogram frame_{};
    Histogram present_{};
    Histogram outsidePresent_{};
};

} // namespace platform
