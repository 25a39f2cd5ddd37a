/*
 * Turns a label's text into a texture. Rendering picks the regular or bold face, settles a size,
 * draws the coloured glyphs, lays them over a black stroked copy when an outline is asked for, and
 * uploads the result to the renderer. The two font sets are filled at construction from an ordered
 * list of candidate files and are shared by the later calls. Ending a frame lets both sets drop
 * sizes, and memory is trimmed only when one of them did.
 */
#include "platform/sdl/SdlTextRasterizer.h"

#include "platform/Log.h"
#include "platform/portable/HeapTrim.h"
#include "platform/sdl/FrameTarget.h"
#include "platform/sdl/SdlSurface.h"

#ifdef TAPQUEST_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

#include <algorithm>
#include <memory>
#include <sstream>

namespace platform {

namespace {

constexpr int MIN_PIXELS = TextStyle::MIN_PIXELS;

// Center leaves the switch for the shared return at the end, so a value outside the enum is
// centred as well.
int WrappedAlign(Text::Alignment alignment) {
    switch (alignment) {
    case Text::Alignment::Left:
        return TTF_WRAPPED_ALIGN_LEFT;
    case Text::Alignment::Right:
        return TTF_WRAPPED_ALIGN_RIGHT;
    case Text::Alignment::Center:
        break;
    }
    return TTF_WRAPPED_ALIGN_CENTER;
}

// The text in black, its glyphs widened by the font engine's stroker `width` pixels all round
// (`stroked` is the face at that outline), with the coloured glyphs on top: one more render and
// one blit.
SdlSurface Outlined(TTF_Font* stroked, const std::string& text, SDL_Surface& glyphs, int width,
                    Uint32 wrap) {
    // The stroke widens every line by its width on both sides, and the wrap with it.
    SdlSurface out(TTF_RenderUTF8_Blended_Wrapped(stroked, text.c_str(), SDL_Color{0, 0, 0, 255},
                                                  wrap == 0 ? 0 : wrap + Uint32(2 * width)));
    // An empty result tells Render to keep its plain glyphs, so a failed outline does not cost the
    // label.
    if (!out) {
        return nullptr;
    }
    // Blending lets the black show through where the glyph surface is clear or half clear, as at
    // smoothed edges; a plain copy would wipe it out there.
    SDL_SetSurfaceBlendMode(&glyphs, SDL_BLENDMODE_BLEND);
    // The stroke reaches `width` pixels beyond the glyphs, so they go in by that much. A 28-pixel
    // label has a 2-pixel outline: a wrap of 200 becomes 204 and the glyphs land at (2, 2).
    SDL_Rect at{width, width, glyphs.w, glyphs.h};
    SDL_BlitSurface(&glyphs, nullptr, out.get(), &at);
    return out;
}

} // namespace

std::vector<std::filesystem::path>
SdlTextRasterizer::FontCandidates(const std::filesystem::path& assets, bool bold) {
    const char* file = bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf";
    std::vector<std::filesystem::path> candidates{assets / "fonts" / file};
    // The order is the preference: the game's own file, then fontconfig's match if there is one,
    // then the fixed Debian path, which needs no fontconfig.
    if (std::optional<std::filesystem::path> matched = MatchFont(bold)) {
        candidates.push_back(std::move(*matched));
    }
    candidates.push_back(std::filesystem::path("/usr/share/fonts/truetype/dejavu") / file);
    return candidates;
}

std::optional<std::filesystem::path> SdlTextRasterizer::MatchFont(bool bold) {
#ifndef TAPQUEST_FONTCONFIG
    // No fontconfig (the browser build): the font comes with the assets.
    static_cast<void>(bold);
    return std::nullopt;
#else
    // DejaVu Sans by preference; whatever fontconfig offers instead must cover both languages.
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("DejaVu Sans"));
    if (pattern == nullptr) {
        return std::nullopt;
    }
    // The weight has to be in the pattern before the substitutions and the match, or it would play
    // no part in the choice. Fontconfig expects both substitutions to run before FcFontMatch.
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    // The match is a pattern of its own, so the query can go before the result is checked.
    FcPatternDestroy(pattern);
    if (match == nullptr) {
        return std::nullopt;
    }
    std::optional<std::filesystem::path> found;
    FcChar8* path = nullptr;
    FcLangSet* langs = nullptr;
    // `path` and `langs` point into `match` and are not freed here. The path is copied into
    // `found` before `match` is destroyed, and that order must stay.
    if (FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch &&
        FcPatternGetLangSet(match, FC_LANG, 0, &langs) == FcResultMatch &&
        FcLangSetHasLang(langs, reinterpret_cast<const FcChar8*>("ru")) == FcLangEqual &&
        FcLangSetHasLang(langs, reinterpret_cast<const FcChar8*>("en")) == FcLangEqual) {
        found = std::filesystem::path(reinterpret_cast<const char*>(path));
    }
    FcPatternDestroy(match);
    return found;
#endif
}

SdlTextRasterizer::SdlTextRasterizer(SDL_Renderer* renderer,
                                     const std::filesystem::path& assetFolder)
    : renderer_(renderer), software_(FrameTarget::Software(renderer)),
      regular_(FontCandidates(assetFolder, false)), bold_(FontCandidates(assetFolder, true)) {
    if (!regular_.Loaded()) {
        Log::Warn("No DejaVu Sans font found (install fonts-dejavu-core); labels are not drawn");
    } else if (!bold_.Loaded()) {
        Log::Warn("No bold DejaVu Sans font found; bold labels are drawn regular");
    }
}

void SdlTextRasterizer::EndFrame() {
    // Each size freed a few hundred kB in the middle of the heap, which stays with the program
    // until it is handed back.
    if (regular_.EndFrame() + bold_.EndFrame() > 0) {
        HeapTrim::Now();
    }
}

TtfFontSet& SdlTextRasterizer::Face(bool bold) {
    // A bold label falls back to the regular face when no bold file was loaded, so the caller
    // still has to check that the returned set is loaded.
    return bold && bold_.Loaded() ? bold_ : regular_;
}

// Measures the text at the current size, scales the size by the tighter of the two box ratios and
// measures again, for four rounds at most. Lines are split at line breaks only, because best-fit
// text is not wrapped.
int SdlTextRasterizer::FittingSize(TtfFontSet& face, const std::string& text,
                                   const TextStyle& style) {
    int pixels = style.pixels;
    // Text size grows almost in proportion to the font size, so a few rounds settle it.
    for (int round = 0; round < 4 && pixels > MIN_PIXELS; ++round) {
        TTF_Font* font = face.At(pixels, 0);
        if (font == nullptr) {
            break;
        }
        int widest = 0, lines = 0;
        std::istringstream split(text);
        for (std::string line; std::getline(split, line); ++lines) {
            int w = 0, h = 0;
            TTF_SizeUTF8(font, line.c_str(), &w, &h);
            widest = std::max(widest, w);
        }
        // At least one line is counted, so the height stays above zero for the division below.
        const int height = std::max(lines, 1) * TTF_FontLineSkip(font);
        // A box side of zero or less sets no limit and counts as a ratio of 1. Text 250 wide in a
        // box of 200 gives 0.8, which takes 40 pixels down to 32.
        const double scale = std::min(style.boxWidth > 0 ? double(style.boxWidth) / widest : 1.0,
                                      style.boxHeight > 0 ? double(style.boxHeight) / height : 1.0);
        if (widest == 0 || scale >= 1.0) {
            break;
        }
        // Taking at least one pixel off makes each round progress even when the ratio is just
        // below 1, and the size never drops under MIN_PIXELS.
        pixels = std::max(MIN_PIXELS, std::min(pixels - 1, int(pixels * scale)));
    }
    return pixels;
}

TextRasterizer::Picture SdlTextRasterizer::Render(const std::string& text, const TextStyle& style) {
    Picture picture;
    TtfFontSet& face = Face(style.bold);
    if (text.empty() || !face.Loaded()) {
        return picture;
    }
    picture.pixels =
        style.bestFit ? FittingSize(face, text, style) : std::max(MIN_PIXELS, style.pixels);
    TTF_Font* font = face.At(picture.pixels, 0);
    if (font == nullptr) {
        return picture;
    }
    TTF_SetFontWrappedAlign(font, WrappedAlign(style.alignment));
    // Best-fit labels shrink instead of wrapping; the others wrap at their box.
    const Uint32 wrap = style.bestFit || style.boxWidth <= 0 ? 0 : Uint32(style.boxWidth);
    // Each cast keeps the low byte of the shifted value: 0x3366CC gives 0x33, 0x66 and 0xCC.
    const SDL_Color color{Uint8(style.rgb >> 16), Uint8(style.rgb >> 8), Uint8(style.rgb), 255};
    SdlSurface glyphs(TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), color, wrap));
    if (!glyphs) {
        return picture;
    }
    // The outline grows with the size but is never thinner than a pixel: 1 up to 27 pixels, 2 from
    // 28, 3 from 42.
    const int outline = std::max(1, picture.pixels / 14);
    TTF_Font* stroked = style.outline ? face.At(picture.pixels, outline) : nullptr;
    if (stroked != nullptr) {
        // The stroked face is a separate font handle with its own alignment. Without the same
        // setting, the lines of the two renders would not lie on each other.
        TTF_SetFontWrappedAlign(stroked, WrappedAlign(style.alignment));
        if (SdlSurface outlined = Outlined(stroked, text, *glyphs, outline, wrap)) {
            glyphs = std::move(outlined);
        }
    }
    picture.texture.reset(SDL_CreateTextureFromSurface(renderer_, glyphs.get()));
    if (picture.texture) {
        SDL_SetTextureBlendMode(picture.texture.get(), SDL_BLENDMODE_BLEND);
        picture.width = glyphs->w;
        picture.height = glyphs->h;
        // The copy reads the pixels directly as 32-bit ARGB, so it is made only for that format
        // and for a surface that needs no locking. The pitch is in bytes, hence the division by 4
        // to get pixels per row.
        if (software_ && glyphs->format->format == SDL_PIXELFORMAT_ARGB8888 &&
            !SDL_MUSTLOCK(glyphs.get())) {
            picture.prepared = PreparedCopy(static_cast<const std::uint32_t*>(glyphs->pixels),
                                            glyphs->pitch / 4, glyphs->w, glyphs->h, true);
        }
    }
    return picture;
}

} // namespace platform
