#include "platform/sdl/TextCache.h"

namespace platform {

const TextRasterizer::Picture& TextCache::Get(const std::string& text, const TextStyle& style) {
    auto key = std::make_pair(text, style);
    auto it = entries_.find(key);
    if (it == entries_.end()) {
        it = entries_.emplace(std::move(key), Entry{rasterizer_.Render(text, style), frame_}).first;
    }
    it->second.lastFrame = frame_;
    return it->second.picture;
}

void TextCache::Sweep() {
    ++frame_;
    std::erase_if(entries_, [this](const auto& entry) {
        return frame_ - entry.second.lastFrame > KEEP_FRAMES;
    });
}

} // namespace platform
