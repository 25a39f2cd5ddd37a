#include "platform/sdl/TtfFontSet.h"

#include "platform/portable/Browser.h"

#include <algorithm>
#include <utility>

namespace platform {

TtfFontSet::TtfFontSet(const std::vector<std::filesystem::path>& candidates) {
    for (const auto& candidate : candidates) {
        file_ = MappedFile(candidate);
        // The font that proved the file is kept for the first size asked for: opening a face
        // reads its tables and runs its setup program, a good part of a millisecond in the
        // browser, where the first frame opens several sizes.
        if ((spare_ = OpenSized(16)) != nullptr) {
            return;
        }
        file_ = MappedFile();
    }
}

TtfFontSet::~TtfFontSet() {
    for (const Sized& sized : fonts_) {
        TTF_CloseFont(sized.font);
    }
    if (spare_ != nullptr) {
        TTF_CloseFont(spare_);
    }
}

TTF_Font* TtfFontSet::OpenSized(int pixels) {
    if (file_.Empty()) {
        return nullptr;
    }
    if (spare_ != nullptr) {
        TTF_Font* font = std::exchange(spare_, nullptr);
        if (TTF_SetFontSize(font, pixels) == 0) {
            return font;
        }
        TTF_CloseFont(font);
    }
    // The mapping stays with the set for as long as any font reads from it.
    TTF_Font* font = TTF_OpenFontRW(SDL_RWFromConstMem(file_.Data(), int(file_.Size())), 1, pixels);
    // A phone draws text at two or three pixels to the point, where hinting's snapping to the
    // pixel grid no longer shows, as phones' own text is drawn; and the hinting program the
    // browser would run for each glyph took some 7 of the first frame's 18 ms of drawing.
    if (font != nullptr && Browser::BUILD) {
        TTF_SetFontHinting(font, TTF_HINTING_NONE);
    }
    return font;
}

TTF_Font* TtfFontSet::At(int pixels, int outline) {
    outline = std::max(0, outline);
    ++uses_;
    const auto found = std::find_if(fonts_.begin(), fonts_.end(), [&](const Sized& sized) {
        return sized.pixels == pixels && sized.outline == outline;
    });
    if (found != fonts_.end()) {
        found->used = uses_;
        found->frame = frame_;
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
    fonts_.push_back({pixels, outline, uses_, frame_, font});
    return font;
}

std::size_t TtfFontSet::EndFrame() {
    ++frame_;
    return std::erase_if(fonts_, [this](const Sized& sized) {
        if (frame_ - sized.frame <= KEEP_FRAMES) {
            return false;
        }
        TTF_CloseFont(sized.font);
        return true;
    });
}

} // namespace platform
