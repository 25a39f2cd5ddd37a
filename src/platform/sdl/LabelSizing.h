#pragma once

#include <cstdint>
#include <unordered_map>

namespace platform {

// The font size each label is rasterised at. A label that keeps its size is rasterised at the
// size it is drawn, rounded to whole pixels, and copied one to one (the software renderer's
// fast copy). A label whose size changes from frame to frame (a damage number shrinking away,
// a window growing in) keeps one picture while its drawn size stays within BAND of it, drawn
// scaled, so it is rasterised a handful of times over its animation rather than on every
// frame; growing, it is rasterised that much larger than drawn, to be scaled down.
class LabelSizing {
public:
    static constexpr float BAND = 0.6f;

    struct Size {
        // The font size to rasterise at.
        int pixels = 0;
        // Drawn size over rasterised size: exactly 1 for a label copied one to one.
        float scale = 1.0f;

        bool operator==(const Size&) const = default;
    };

    // The size for `label` (any stable identity of the label for as long as it is drawn;
    // nullptr for one without) drawn at `drawnPixels` this frame.
    Size For(const void* label, float drawnPixels);
    // Ends a frame: labels not drawn in it are forgotten.
    void EndFrame();

    std::size_t Remembered() const { return labels_.size(); }

private:
    struct Seen {
        float drawn = 0.0f;
        int rasterised = 0;
        std::int64_t frame = 0;
    };

    std::unordered_map<const void*, Seen> labels_;
    std::int64_t frame_ = 0;
};

} // namespace platform
