#pragma once

#include "platform/sdl/TextRasterizer.h"

#include <cstdint>
#include <map>
#include <string>
#include <utility>

namespace platform {

// The drawn pictures of the labels, kept by text and style: a label is rendered once for as
// long as it is drawn, labels that read the same share one picture, and a label that goes back
// to an earlier text (a counter, a blinking value) finds it still there for a while. Pictures
// not drawn for KEEP_FRAMES frames are dropped, and past MAX_PICTURES (labels that change on
// every frame) the one drawn longest ago makes room for a new one, unless it was drawn in this
// frame too.
class TextCache {
public:
    static constexpr std::int64_t KEEP_FRAMES = 120;
    static constexpr std::size_t MAX_PICTURES = 512;

    explicit TextCache(TextRasterizer& rasterizer) : rasterizer_(rasterizer) {}

    // The picture of `text` drawn with `style`, there until the frame's Sweep at least.
    const TextRasterizer::Picture& Get(const std::string& text, const TextStyle& style);
    // Ends a frame: drops the pictures that have not been asked for in the last KEEP_FRAMES,
    // and ends the rasterizer's frame.
    void Sweep();

    std::size_t Size() const { return entries_.size(); }

private:
    struct Entry {
        TextRasterizer::Picture picture;
        std::int64_t lastFrame = 0;
    };

    TextRasterizer& rasterizer_;
    std::map<std::pair<std::string, TextStyle>, Entry, std::less<>> entries_;
    std::int64_t frame_ = 0;
};

} // namespace platform
