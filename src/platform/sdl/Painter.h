#pragma once

#include "platform/Color.h"
#include "platform/DrawItem.h"
#include "platform/sdl/AtlasTextures.h"
#include "platform/sdl/Mesh.h"

#include <SDL.h>
#include <vector>

namespace platform {

// Draws parts of one draw item's picture as triangles, the common step of fills and
// material effects: the part is given in the picture's unit square and lands where the item's
// corners say, textured by its sprite or, without one, in plain colour.
class Painter {
public:
    explicit Painter(SDL_Renderer* renderer) : renderer_(renderer) {}

    SDL_Renderer* Renderer() const { return renderer_; }

    // Draws `triangles` of `item`'s picture (`picture` as the atlas found it; plain colour
    // unless it is Ready) tinted by `color`, blended normally or added to what is below.
    void Triangles(const DrawItem& item, const AtlasTextures::Lookup& picture,
                   const std::vector<Vector2>& triangles, Color color,
                   SDL_BlendMode blend = SDL_BLENDMODE_BLEND);
    // Draws a mesh already in window pixels, textured by `picture` when it is Ready and in
    // plain colour otherwise.
    void Draw(const Mesh& mesh, const AtlasTextures::Lookup& picture,
              SDL_BlendMode blend = SDL_BLENDMODE_BLEND);
    void Plain(const Mesh& mesh, SDL_BlendMode blend = SDL_BLENDMODE_BLEND);

    static SDL_Color ToSdl(Color color);

private:
    SDL_Renderer* renderer_;
    Mesh mesh_;
};

} // namespace platform
