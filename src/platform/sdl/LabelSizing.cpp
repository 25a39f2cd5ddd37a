#include "platform/sdl/LabelSizing.h"

#include "platform/sdl/TextStyle.h"

#include <algorithm>
#include <cmath>

namespace platform {

LabelSizing::Size LabelSizing::For(const void* label, float drawnPixels) {
    int pixels = std::max(TextStyle::MIN_PIXELS, int(std::lround(drawnPixels)));
    bool moving = false;
    if (label != nullptr) {
        const auto [found, first] = labels_.try_emplace(label);
        Seen& seen = found->second;
        moving = !first && seen.drawn != drawnPixels;
        if (moving) {
            const float kept = float(seen.rasterised);
            // Moving, it is never drawn larger than its picture, which would blur it.
            if (drawnPixels <= kept && drawnPixels >= BAND * kept) {
                pixels = seen.rasterised;
            } else {
                const float headroom = drawnPixels > kept ? 1.0f / BAND : 1.0f;
                pixels = std::max(TextStyle::MIN_PIXELS, int(std::ceil(drawnPixels * headroom)));
            }
        }
        seen = {drawnPixels, pixels, frame_};
    }
    // A steady label is copied at its picture's own size; only one smaller than the smallest
    // size rasterised is scaled down.
    const bool oneToOne = !moving && drawnPixels >= float(TextStyle::MIN_PIXELS);
    return {pixels, oneToOne ? 1.0f : drawnPixels / float(pixels)};
}

void LabelSizing::EndFrame() {
    std::erase_if(labels_, [this](const auto& label) { return label.second.frame < frame_; });
    ++frame_;
}

} // namespace platform
