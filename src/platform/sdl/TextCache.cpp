/*
 * Finds a label's picture by text and style, rendering it on a miss, and stamps it with the
 * current frame number. Sweep advances that number and drops entries by the age of their stamp.
 */
#include "platform/sdl/TextCache.h"

#include <algorithm>

namespace platform {

const TextRasterizer::Picture& TextCache::Get(const std::string& text, const TextStyle& style) {
    auto key = std::make_pair(text, style);
    auto it = entries_.find(key);
    if (it == entries_.end()) {
        if (entries_.size() >= MAX_PICTURES) {
            const auto oldest = std::min_element(entries_.begin(), entries_.end(),
                                                 [](const auto& a, const auto& b) {
                                                     return a.second.lastFrame < b.second.lastFrame;
                                                 });
            // What this frame asked for is still to be drawn.
            if (oldest->second.lastFrame < frame_) {
                // If even the oldest is from this frame, the map grows past its limit.
                entries_.erase(oldest);
            }
        }
        it = entries_.emplace(std::move(key), Entry{rasterizer_.Render(text, style), frame_}).first;
    }
    it->second.lastFrame = frame_;
    return it->second.picture;
}

void TextCache::Sweep() {
    ++frame_;
    std::erase_if(entries_, [this](const auto& entry) {
        // A picture last asked for in frame 10 survives frame 130 and goes at 131.
        return frame_ - entry.second.lastFrame > KEEP_FRAMES;
    });
    rasterizer_.EndFrame();
}

} // namespace platform
