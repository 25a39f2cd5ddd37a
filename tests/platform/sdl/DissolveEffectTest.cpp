#include "platform/sdl/DissolveEffect.h"

#include "platform/sdl/ShadedGrid.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(DissolveEffectTest, APointShowsBelowTheFadeAndGlowsJustPastIt) {
    struct Case {
        float noise, fade, shown, rim;
    };
    const float edge = DissolveEffect::SOFT_EDGE;
    for (const Case& c :
         {Case{0.2f, 0.5f, 1.0f, 0.0f}, Case{0.5f, 0.5f, 0.5f, 1.0f},
          Case{0.5f + edge, 0.5f, 0.0f, 1.0f - edge / DissolveEffect::RIM},
          Case{0.5f + DissolveEffect::RIM, 0.5f, 0.0f, 0.0f}, Case{0.9f, 0.5f, 0.0f, 0.0f}}) {
        EXPECT_NEAR(DissolveEffect::Shown(c.noise, c.fade), c.shown, 1e-5f) << c.noise;
        EXPECT_NEAR(DissolveEffect::Rim(c.noise, c.fade), c.rim, 1e-5f) << c.noise;
    }
}

TEST(DissolveEffectTest, TheGridFollowsTheNoiseOfATinyTextureAndLeavesOutHiddenCells) {
    // A 2 × 2 noise: dark on the left column, bright on the right one.
    const SpritePixels noise(2, 2, {0xFF000000u, 0xFFFFFFFFu, 0xFF000000u, 0xFFFFFFFFu});
    Mesh mesh;
    const QuadMapping mapping({Vector2{0, 40}, {40, 40}, {40, 0}, {0, 0}}, {0, 0, 1, 1});
    ShadedGrid::Build(mesh, mapping, 4, 4, [&](float u, float v) {
        return Color{1, 1, 1,
                     DissolveEffect::Shown(noise.Sample(SpritePixels::Channel::Red, u, v), 0.5f)};
    });
    ASSERT_EQ(mesh.Vertices().size(), 25u);
    for (const SDL_Vertex& vertex : mesh.Vertices()) {
        // Noise rises from 0 at a quarter of the way across to 1 at three quarters.
        const float u = vertex.position.x / 40.0f;
        if (u <= 0.25f) {
            EXPECT_EQ(vertex.color.a, 255);
        } else if (u >= 0.75f) {
            EXPECT_EQ(vertex.color.a, 0);
        }
    }
    // The rightmost column of cells has only hidden corners: 3 of 4 columns are drawn.
    EXPECT_EQ(mesh.Indices().size(), 3u * 4u * 6u);
}

TEST(DissolveEffectTest, TheGridHasACellForEveryFewPixelsWithinBounds) {
    EXPECT_EQ(DissolveEffect::Cells(2.0f), DissolveEffect::MIN_CELLS);
    EXPECT_EQ(DissolveEffect::Cells(100.0f), 20);
    EXPECT_EQ(DissolveEffect::Cells(5000.0f), DissolveEffect::MAX_CELLS);
}

} // namespace
} // namespace platform
