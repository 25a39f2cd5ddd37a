#include "platform/sdl/Painter.h"

#include <algorithm>

namespace platform {

SDL_Color Painter::ToSdl(Color color) {
    const auto channel = [](float value) {
        return Uint8(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f);
    };
    return {channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
}

void Painter::Triangles(const DrawItem& item, const AtlasTextures::Lookup& picture,
                        const std::vector<Vector2>& triangles, Color color, SDL_BlendMode blend) {
    if (triangles.empty()) {
        return;
    }
    mesh_.Clear();
    mesh_.AddPictureTriangles(triangles, QuadMapping(item.corners, picture.rect), ToSdl(color));
    Draw(mesh_, picture, blend);
}

void Painter::Draw(const Mesh& mesh, const AtlasTextures::Lookup& picture, SDL_BlendMode blend) {
    if (picture.state != AtlasTextures::Lookup::State::Ready) {
        Plain(mesh, blend);
        return;
    }
    SDL_SetTextureBlendMode(picture.texture, blend);
    mesh.Draw(renderer_, picture.texture);
    SDL_SetTextureBlendMode(picture.texture, SDL_BLENDMODE_BLEND);
}

void Painter::Plain(const Mesh& mesh, SDL_BlendMode blend) {
    SDL_SetRenderDrawBlendMode(renderer_, blend);
    mesh.Draw(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

} // namespace platform
