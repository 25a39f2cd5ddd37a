#pragma once

#include "platform/Object.h"
#include "platform/Text.h"
#include "platform/sdl/TextRasterizer.h"

#include <map>

namespace platform {

// The drawn pictures of the labels, one per Text component, rendered again only when the
// label's revision or its style (size, weight, box, outline) changes. Entries are held by a
// weak handle to their component and dropped once it is gone.
class TextCache {
public:
    explicit TextCache(TextRasterizer& rasterizer) : rasterizer_(rasterizer) {}

    // The picture of `text` as it reads now, drawn with `style`.
    const TextRasterizer::Picture& Get(const Text& text, const TextStyle& style);
    // Drops the pictures of labels that no longer exist; called once a frame.
    void Sweep();

    std::size_t Size() const { return entries_.size(); }

private:
    struct Entry {
        Ref<const Text> owner;
        unsigned revision = 0;
        TextStyle style;
        TextRasterizer::Picture picture;
    };

    TextRasterizer& rasterizer_;
    std::map<const Text*, Entry> entries_;
};

} // namespace platform
