#include "platform/sdl/TtfFontSet.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace platform {

TtfFontSet::TtfFontSet(const std::vector<std::filesystem::path>& candidates) {
    for (const auto& candidate : candidates) {
        std::ifstream in(candidate, std::ios::binary);
        file_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        if (TTF_Font* probe = OpenSized(16)) {
            TTF_CloseFont(probe);
            return;
        }
        file_.clear();
    }
}

TtfFontSet::~TtfFontSet() {
    for (const Sized& sized : fonts_) {
        TTF_CloseFont(sized.font);
    }
}

TTF_Font* TtfFontSet::OpenSized(int pixels) const {
    if (file_.empty()) {
        return nullptr;
    }
    // The memory stays with the set for as long as any font reads from it.
    return TTF_OpenFontRW(SDL_RWFromConstMem(file_.data(), int(file_.size())), 1, pixels);
}

TTF_Font* TtfFontSet::At(int pixels, int outline) {
    outline = std::max(0, outline);
    ++uses_;
    const auto found = std::find_if(fonts_.begin(), fonts_.end(), [&](const Sized& sized) {
        return sized.pixels == pixels && sized.outline == outline;
    });
    if (found != fonts_.end()) {
        found->used = uses_;
        return found->font;
    }
    TTF_Font* font = OpenSized(pixels);
    if (font == nullptr) {
        return nullptr;
    }
    TTF_SetFontOutline(font, outline);
    if (fonts_.size() >= KEPT) {
        const auto oldest =
            std::min_element(fonts_.begin(), fonts_.end(),
                             [](const Sized& a, const Sized& b) { return a.used < b.used; });
        TTF_CloseFont(oldest->font);
        fonts_.erase(oldest);
    }
    fonts_.push_back({pixels, outline, uses_, font});
    return font;
}

} // namespace platform
