#include "platform/sdl/TextCache.h"

namespace platform {

const TextRasterizer::Picture& TextCache::Get(const Text& text, const TextStyle& style) {
    auto it = entries_.find(&text);
    // A label created where a destroyed one used to live is a different label.
    if (it != entries_.end() && it->second.owner.Get() != &text) {
        entries_.erase(it);
        it = entries_.end();
    }
    if (it == entries_.end()) {
        it = entries_
                 .emplace(&text, Entry{Ref<const Text>(text), text.Revision(), style,
                                       rasterizer_.Render(text.GetText(), style)})
                 .first;
    } else if (it->second.revision != text.Revision() || !(it->second.style == style)) {
        it->second.revision = text.Revision();
        it->second.style = style;
        it->second.picture = rasterizer_.Render(text.GetText(), style);
    }
    return it->second.picture;
}

void TextCache::Sweep() {
    std::erase_if(entries_, [](const auto& entry) { return !entry.second.owner; });
}

} // namespace platform
