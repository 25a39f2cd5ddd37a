#include "platform/sdl/HighlightHoleEffect.h"

#include "platform/GameObject.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {

namespace {

constexpr int SEGMENTS = 72;

// Adds a ring between two radii, its inner and outer edges in their own colours.
void AddRing(Mesh& mesh, Vector2 centre, float inner, float outer, SDL_Color innerColor,
             SDL_Color outerColor) {
    const int first = int(mesh.Vertices().size());
    for (int i = 0; i <= SEGMENTS; ++i) {
        const float angle = 2.0f * std::numbers::pi_v<float> * float(i) / SEGMENTS;
        const Vector2 direction{std::cos(angle), std::sin(angle)};
        const Vector2 a = centre + direction * inner, b = centre + direction * outer;
        mesh.AddVertex({{a.x, a.y}, innerColor, {0, 0}});
        mesh.AddVertex({{b.x, b.y}, outerColor, {0, 0}});
    }
    for (int i = 0; i < SEGMENTS; ++i) {
        const int k = first + 2 * i;
        mesh.AddTriangle(k, k + 1, k + 3);
        mesh.AddTriangle(k, k + 3, k + 2);
    }
}

} // namespace

void HighlightHoleEffect::Build(Mesh& mesh, Vector2 centre, float radius, const DrawItem& item) {
    mesh.Clear();
    SDL_Color dim = Painter::ToSdl(item.color);
    SDL_Color clear = dim;
    clear.a = 0;
    float reach = 0.0f;
    for (const Vector2& corner : item.corners) {
        reach = std::max(reach, (corner - centre).Length());
    }
    const float soft = radius + radius * SOFT_EDGE;
    AddRing(mesh, centre, radius, soft, clear, dim);
    // A polygon of SEGMENTS sides lies inside its circle; the extra reach covers the corners.
    if (reach + 2.0f > soft) {
        AddRing(mesh, centre, soft, (reach + 2.0f) / std::cos(std::numbers::pi_v<float> / SEGMENTS),
                dim, dim);
    }
}

void HighlightHoleEffect::Draw(Painter& painter, const DrawItem& item) {
    const GameObject* overlay = item.object.Get();
    const RectTransform* rect = overlay != nullptr ? overlay->GetRectTransform() : nullptr;
    const float size = item.material->GetFloat("r_fade");
    if (rect == nullptr || size <= 0.0f) {
        // Nothing to highlight: the layer is dimmed all over.
        mesh_.Clear();
        mesh_.AddPictureTriangles({{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}},
                                  QuadMapping(item.corners, {}), Painter::ToSdl(item.color));
        painter.Plain(mesh_);
        return;
    }
    const Affine toScreen = rect->LocalToWorld();
    const Vector2 centre =
        toScreen.Apply({item.material->GetFloat("x_fade"), item.material->GetFloat("y_fade")});
    const float scale = Vector2{toScreen.a, toScreen.b}.Length();
    Build(mesh_, centre, 0.5f * size * scale * MARGIN, item);
    // The rings reach past the layer; the layer's own rectangle bounds them.
    SDL_Rect previous;
    SDL_RenderGetClipRect(painter.Renderer(), &previous);
    const bool wasClipped = SDL_RenderIsClipEnabled(painter.Renderer()) == SDL_TRUE;
    const std::optional<Rect> visible = item.VisibleBounds();
    if (!visible) {
        return;
    }
    const SDL_Rect layer{int(std::floor(visible->x)), int(std::floor(visible->y)),
                         int(std::ceil(visible->Max().x) - std::floor(visible->x)),
                         int(std::ceil(visible->Max().y) - std::floor(visible->y))};
    SDL_RenderSetClipRect(painter.Renderer(), &layer);
    painter.Plain(mesh_);
    SDL_RenderSetClipRect(painter.Renderer(), wasClipped ? &previous : nullptr);
}

} // namespace platform
