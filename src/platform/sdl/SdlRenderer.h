#pragma once

#include "platform/DrawList.h"
#include "platform/sdl/AtlasTextures.h"
#include "platform/sdl/DissolveEffect.h"
#include "platform/sdl/HighlightHoleEffect.h"
#include "platform/sdl/LabelSizing.h"
#include "platform/sdl/MaskedIconEffect.h"
#include "platform/sdl/Painter.h"
#include "platform/sdl/ShimmerEffect.h"
#include "platform/sdl/TextCache.h"

#include <SDL.h>
#include <optional>
#include <set>
#include <string>

namespace platform {

// Draws a frame's draw list with an SDL renderer: sprites from the atlas as rotated and scaled
// quads tinted by their colour, images without a sprite as plain rectangles, fills, clip
// rectangles, the material effects by name, and the labels from the text cache. Unknown
// effects draw plainly.
class SdlRenderer {
public:
    static constexpr Color BACKGROUND{0.62f, 0.68f, 0.76f, 1.0f};

    SdlRenderer(SDL_Renderer* renderer, AtlasTextures& atlas, TextCache& text);

    // Clears the frame and draws every item in order; the caller presents.
    void Draw(const DrawList& list);
    void DrawOne(const DrawItem& item);

private:
    void Clip(const std::optional<Rect>& clip);
    void DrawPicture(const DrawItem& item);
    void DrawText(const DrawItem& item);
    // An upright copy in whole pixels.
    struct Copy {
        SDL_Rect from{};
        SDL_Rect to{};
    };
    // The copy of `from` (texture pixels, within `sprite`) onto `to` (window pixels): cut to the
    // window unless mirrored, and made one to one when it nearly is. An empty destination when
    // nothing of it shows.
    static Copy Fit(SDL_FRect from, SDL_FRect to, const SDL_Rect& sprite, SDL_Point window,
                    bool mirrored);

    SDL_Point OutputSize() const;
    // An opaque sprite drawn whole and upright, which hides everything below it.
    bool Replaces(const DrawItem& item) const;
    // Copies a whole texture onto the item's quad, the fast way when the quad is upright, and
    // without blending when the picture is opaque and drawn so.
    void CopyQuad(SDL_Texture* texture, const SDL_FRect& source,
                  const std::array<Vector2, 4>& corners, Color color, bool opaque);

    SDL_Renderer* renderer_;
    AtlasTextures& atlas_;
    TextCache& text_;
    LabelSizing labelSizes_;
    Painter painter_;
    DissolveEffect dissolve_;
    HighlightHoleEffect highlight_;
    ShimmerEffect shimmer_;
    MaskedIconEffect maskedIcon_;
    std::optional<Rect> clip_;
    // Each unknown effect and missing sprite is reported once.
    std::set<std::string> reported_;
};

} // namespace platform
