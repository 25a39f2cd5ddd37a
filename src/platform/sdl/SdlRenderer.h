#pragma once

#include "platform/DrawList.h"
#include "platform/sdl/AtlasTextures.h"
#include "platform/sdl/DissolveEffect.h"
#include "platform/sdl/FrameDamage.h"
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
#include <vector>

namespace platform {

// Draws a frame's draw list with an SDL renderer: sprites from the atlas as rotated and scaled
// quads tinted by their colour, images without a sprite as plain rectangles, fills, clip
// rectangles, the material effects by name, and the labels from the text cache. Unknown
// effects draw plainly.
class SdlRenderer {
public:
    static constexpr Color BACKGROUND{0.62f, 0.68f, 0.76f, 1.0f};

    // `surface` is what `renderer` draws on when it was made for a surface (see FrameTarget).
    SdlRenderer(SDL_Renderer* renderer, AtlasTextures& atlas, TextCache& text,
                SDL_Surface* surface = nullptr);

    // Draws every item in order; the caller presents. The software renderer draws into the
    // window's surface, which keeps its pixels: there only the part of the frame that changed
    // is drawn again, over the last one, with the same pixels as the frame drawn whole.
    void Draw(const DrawList& list) { Draw(list.Items()); }
    void Draw(const std::vector<DrawItem>& items);
    // Draws the frame just drawn again, before it is presented, leaving what the renderer
    // keeps from frame to frame as it was (to read it back, or to check it).
    void Redraw(const DrawList& list) { DrawFrame(list.Items()); }
    void DrawOne(const DrawItem& item);
    // The next frame is drawn whole: the target's pixels are not the last frame's (the window
    // was resized or exposed).
    void Invalidate() { damage_.Invalidate(); }
    // The rectangles drawn since the last call, to be presented; none when a frame was drawn
    // whole since.
    std::optional<std::vector<SDL_Rect>> TakeChanged();

private:
    // A label's picture and the quad it lands on.
    struct Label {
        const TextRasterizer::Picture* picture = nullptr;
        std::array<Vector2, 4> corners{};
        SDL_Color color{};
        int pixels = 0;
        // Drawn at the size it was rasterised at.
        bool ownSize = false;
    };
    // What of each item is drawn, from the opaque pictures across the window.
    struct Cover {
        std::vector<bool> drawn;
        std::vector<std::optional<Rect>> shown;
        // Some rows are hidden by none: they show the background.
        bool clears = true;
    };

    void DrawFrame(const std::vector<DrawItem>& items);
    Cover Covered(const std::vector<DrawItem>& items, SDL_Point window) const;
    // Draws the items `cover` leaves in, each within the parts it meets when there are parts
    // (which never overlap). What is to be drawn again for the frame to match the frame drawn
    // whole (see Painter::TakeStraddling and FreshCopies).
    std::vector<SDL_Rect> DrawItems(const std::vector<DrawItem>& items, const Cover& cover,
                                    const std::optional<std::vector<SDL_Rect>>& parts);
    // Sets the part of the frame being drawn again.
    void Part(const std::optional<SDL_Rect>& part);
    void Clip(const std::optional<Rect>& clip);
    void DrawPicture(const DrawItem& item);
    // Where the label's picture lands, rasterised (or found in the text cache) at the size it
    // is drawn; none when it draws nothing.
    std::optional<Label> Place(const DrawItem& item);
    void DrawLabel(const DrawItem& item, const Label& label);
    // The window pixels drawing `item` may touch; empty when it draws nothing.
    static SDL_Rect Painted(const DrawItem& item, const std::optional<Label>& label,
                            SDL_Point window);
    // An opaque sprite drawn whole and upright, which hides everything below it.
    bool Replaces(const DrawItem& item) const;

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
    // The part of the frame being drawn again, which cuts SDL's clip too.
    std::optional<SDL_Rect> part_;
    bool clipStale_ = true;
    FrameDamage damage_;
    std::vector<SDL_Rect> changed_;
    bool drawnWhole_ = true;
    // This frame's labels and looks, by item.
    std::vector<std::optional<Label>> labels_;
    std::vector<FrameDamage::Look> looks_;
    // What the atlas had brought in when the last frame was drawn.
    unsigned atlasChanges_ = 0;
    unsigned pixelChanges_ = 0;
    // The atlas's textures the prepared copies were made from.
    unsigned atlasGeneration_;
    // Each unknown effect and missing sprite is reported once.
    std::set<std::string> reported_;
};

} // namespace platform
