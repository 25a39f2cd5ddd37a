#pragma once

#include "platform/sdl/TextRasterizer.h"
#include "platform/sdl/TtfFontSet.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// Renders labels with SDL_ttf in DejaVu Sans (Latin and Cyrillic), regular and bold: lines
// wrap at the box width, best-fit labels shrink to their box instead, and an outline is the
// font engine's own stroke of the glyphs, in black under the coloured ones. Each size stays open
// with its glyphs cached, so a counter that changes every frame costs a blend of cached glyphs.
class SdlTextRasterizer : public TextRasterizer {
public:
    // Looks for the fonts under `assetFolder`/fonts first, then where Debian puts them. Without
    // a font every label renders empty, which is written to the log once.
    SdlTextRasterizer(SDL_Renderer* renderer, const std::filesystem::path& assetFolder);

    Picture Render(const std::string& text, const TextStyle& style) override;
    // Closes the font sizes no label has used for a while, and hands the memory they held back
    // to the system.
    void EndFrame() override;

    // The font files looked for, best first, for the regular or bold face.
    static std::vector<std::filesystem::path> FontCandidates(const std::filesystem::path& assets,
                                                             bool bold);
    // The file fontconfig matches for DejaVu Sans in the weight asked, when it covers Russian
    // and English; nothing otherwise.
    static std::optional<std::filesystem::path> MatchFont(bool bold);

private:
    TtfFontSet& Face(bool bold);
    // The size a best-fit label takes so that its widest line and all its lines fit the box.
    int FittingSize(TtfFontSet& face, const std::string& text, const TextStyle& style);

    SDL_Renderer* renderer_;
    // The software renderer's labels are kept in memory too (see Picture::prepared).
    bool software_;
    TtfFontSet regular_;
    TtfFontSet bold_;
};

} // namespace platform
