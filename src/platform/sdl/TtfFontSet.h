#pragma once

#include "platform/sdl/MappedFile.h"

#include <SDL_ttf.h>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <vector>

namespace platform {

// One font face open at the sizes labels use, each size (and each outline width) a font of its
// own: SDL_ttf drops a font's cached glyphs whenever its size or outline is changed, so one font
// switched between sizes rasterises every glyph afresh. The file is mapped once and every size
// opened from it; past KEPT sizes the one used longest ago is closed, and a size no label has
// been drawn with for KEEP_FRAMES frames (one a best-fit label only tried on its way to its
// size, one whose labels are gone) is closed at the end of a frame: each open size holds a
// copy of the face's tables, some 250 kB.
class TtfFontSet {
public:
    static constexpr std::size_t KEPT = 24;
    static constexpr std::int64_t KEEP_FRAMES = 300;

    // The first of `candidates` that opens as a font; none loaded when none does.
    explicit TtfFontSet(const std::vector<std::filesystem::path>& candidates);
    ~TtfFontSet();
    TtfFontSet(const TtfFontSet&) = delete;
    TtfFontSet& operator=(const TtfFontSet&) = delete;

    bool Loaded() const { return !file_.Empty(); }
    // The face at `pixels`, its glyphs stroked `outline` pixels wide all round when that is
    // above 0; nullptr when no file loaded or the size cannot be opened.
    TTF_Font* At(int pixels, int outline);
    std::size_t OpenCount() const { return fonts_.size(); }
    // Ends a frame: closes the sizes not asked for in the last KEEP_FRAMES frames. Returns how
    // many it closed.
    std::size_t EndFrame();

private:
    struct Sized {
        int pixels = 0;
        int outline = 0;
        std::int64_t used = 0;
        std::int64_t frame = 0;
        TTF_Font* font = nullptr;
    };

    TTF_Font* OpenSized(int pixels);

    MappedFile file_;
    // The font opened to check the file, until a size takes it.
    TTF_Font* spare_ = nullptr;
    std::vector<Sized> fonts_;
    std::int64_t uses_ = 0;
    std::int64_t frame_ = 0;
};

} // namespace platform
