#pragma once

#include "platform/sdl/PreparedCopy.h"
#include "platform/sdl/SdlTexture.h"
#include "platform/sdl/TextStyle.h"

#include <string>

namespace platform {

// Turns a label's text into a texture of glyphs in the style's colour (and a black outline
// where asked); its opacity is applied when it is drawn. The text cache asks it only when a label
// changes; tests count its calls.
class TextRasterizer {
public:
    struct Picture {
        SdlTexture texture;
        int width = 0;
        int height = 0;
        // The font size the text ended up with (smaller than asked for a best-fit label that
        // had to shrink).
        int pixels = 0;
        // The same picture kept in memory on the software renderer, to be drawn straight into
        // the frame (see PreparedCopy); empty elsewhere.
        PreparedCopy prepared;
    };

    virtual ~TextRasterizer() = default;

    // The label as a texture; an empty texture for an empty text or one that cannot be drawn.
    virtual Picture Render(const std::string& text, const TextStyle& style) = 0;
    // Ends a frame, after the labels have been drawn: a rasterizer may let go of what it keeps
    // for labels it has not drawn for a while.
    virtual void EndFrame() {}
};

} // namespace platform
