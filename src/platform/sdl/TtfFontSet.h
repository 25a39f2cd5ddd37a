#pragma once

#include <SDL_ttf.h>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <vector>

namespace platform {

// One font face open at the sizes labels use, each size (and each outline width) a font of its
// own: SDL_ttf drops a font's cached glyphs whenever its size or outline is changed, so one font
// switched between sizes rasterises every glyph afresh. The file is read once and every size
// opened from memory; past KEPT sizes the one used longest ago is closed.
class TtfFontSet {
public:
    static constexpr std::size_t KEPT = 24;

    // The first of `candidates` that opens as a font; none loaded when none does.
    explicit TtfFontSet(const std::vector<std::filesystem::path>& candidates);
    ~TtfFontSet();
    TtfFontSet(const TtfFontSet&) = delete;
    TtfFontSet& operator=(const TtfFontSet&) = delete;

    bool Loaded() const { return !file_.empty(); }
    // The face at `pixels`, its glyphs stroked `outline` pixels wide all round when that is
    // above 0; nullptr when no file loaded or the size cannot be opened.
    TTF_Font* At(int pixels, int outline);
    std::size_t OpenCount() const { return fonts_.size(); }

private:
    struct Sized {
        int pixels = 0;
        int outline = 0;
        std::int64_t used = 0;
        TTF_Font* font = nullptr;
    };

    TTF_Font* OpenSized(int pixels) const;

    std::vector<char> file_;
    std::vector<Sized> fonts_;
    std::int64_t uses_ = 0;
};

} // namespace platform
