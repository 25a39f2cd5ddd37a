#include "platform/sdl/ShimmerEffect.h"

#include "platform/sdl/FillGeometry.h"
#include "platform/sdl/ShadedGrid.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

constexpr float SLANT = 0.5f;
constexpr float HALF_WIDTH = 0.18f;
// Phase units per sweep; with the game's phase of two a second, a sweep takes two seconds.
constexpr float PHASE_PER_SWEEP = 4.0f;
constexpr float STRENGTH = 0.75f;
constexpr int COLUMNS = 24;
constexpr int ROWS = 4;

} // namespace

float ShimmerEffect::BandCentre(float phase) {
    const float t = phase / PHASE_PER_SWEEP - std::floor(phase / PHASE_PER_SWEEP);
    return -HALF_WIDTH + t * (1.0f + SLANT + 2.0f * HALF_WIDTH);
}

float ShimmerEffect::BandLight(float u, float v, float centre) {
    return std::max(0.0f, 1.0f - std::abs(u + SLANT * v - centre) / HALF_WIDTH);
}

void ShimmerEffect::Draw(Painter& painter, const DrawItem& item,
                         const AtlasTextures::Lookup& picture) {
    // Drawn as triangles like the band over it, so the band lies exactly on the picture's edges.
    painter.Triangles(item, picture, FillGeometry::Triangles(Image::FillMethod::None, 1.0f),
                      item.color);
    const float phase = item.material->HasFloat("dt") ? item.material->GetFloat("dt")
                                                      : float(SDL_GetTicks()) * 0.002f;
    const float centre = BandCentre(phase);
    // A grid fine enough that the light's rise and fall are blended smoothly.
    ShadedGrid::Build(
        mesh_, QuadMapping(item.corners, picture.rect), COLUMNS, ROWS, [&](float u, float v) {
            return Color{1.0f, 1.0f, 1.0f, BandLight(u, v, centre) * STRENGTH * item.color.a};
        });
    painter.Draw(mesh_, picture, SDL_BLENDMODE_ADD);
}

} // namespace platform
