/*
 * Checks the mapping between world units and window pixels, and the choice of a scene's main
 * camera. World y points up and window y points down, so the vertical axis flips on the way. The
 * cameras sit on objects in a bare scene, and their position and size are set directly before
 * points are mapped.
 */
#include "platform/Camera.h"

#include "platform/Engine.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

struct CameraTest : ::testing::Test {
    Engine engine;
    Scene& scene = [this]() -> Scene& {
        engine.RegisterScene("Test", [](Scene&) {});
        return engine.LoadScene("Test");
    }();
};

void ExpectPoint(Vector2 actual, Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

TEST_F(CameraTest, MapsTheViewOntoTheWindowWithYDown) {
    Camera& camera = scene.CreateObject("Main Camera").AddComponent<Camera>();
    // 10 units tall in a 540×960 window: 96 pixels a unit, 5.625 units across.
    EXPECT_FLOAT_EQ(camera.PixelsPerUnit(), 96.0f);
    ExpectPoint(camera.WorldToScreenPoint({0, 0}), {270, 480});
    ExpectPoint(camera.WorldToScreenPoint({0, 5}), {270, 0});
    ExpectPoint(camera.WorldToScreenPoint({-2.8125f, -5}), {0, 960});
    // Moving the camera up moves the world down the window.
    camera.GetTransform().localPosition = {1, 2};
    ExpectPoint(camera.WorldToScreenPoint({1, 2}), {270, 480});
    // Two units below the camera's centre is 2 × 96 = 192 pixels further down: 480 + 192 = 672.
    ExpectPoint(camera.WorldToScreenPoint({1, 0}), {270, 672});
}

TEST_F(CameraTest, ScreenAndWorldPointsRoundTrip) {
    Camera& camera = scene.CreateObject("Main Camera").AddComponent<Camera>();
    // The size is half the view's height in units, so the three cases give different scales: 960 /
    // 10 = 96, 1920 / 6.4 = 300 and 1080 / 16 = 67.5 pixels a unit.
    const struct {
        int width, height;
        float size;
        Vector2 position;
    } cases[] = {{540, 960, 5, {0, 0}}, {1080, 1920, 3.2f, {-4, 7.5f}}, {1920, 1080, 8, {2, -1}}};
    for (const auto& c : cases) {
        engine.GetScreen().Resize(c.width, c.height);
        camera.orthographicSize = c.size;
        camera.GetTransform().localPosition = c.position;
        for (const Vector2 pixel : {Vector2{0, 0}, Vector2{123, 456}, Vector2{float(c.width), 9}}) {
            ExpectPoint(camera.WorldToScreenPoint(camera.ScreenToWorldPoint(pixel)), pixel);
        }
        const Vector2 world{1.5f, -0.25f};
        ExpectPoint(camera.ScreenToWorldPoint(camera.WorldToScreenPoint(world)), world);
    }
}

TEST_F(CameraTest, TheMainCameraIsTheFirstEnabledOneOnAnActiveObject) {
    EXPECT_EQ(Camera::Main(scene), nullptr);
    // Creation order matters here: the hidden and the disabled camera come first and must be
    // passed over, and the nested one comes before the later one.
    GameObject& hidden = scene.CreateObject("Hidden");
    hidden.AddComponent<Camera>();
    hidden.SetActive(false);
    scene.CreateObject("Disabled").AddComponent<Camera>().SetEnabled(false);
    GameObject& holder = scene.CreateObject("Holder");
    Camera& nested = scene.CreateObject("Nested", &holder).AddComponent<Camera>();
    Camera& later = scene.CreateObject("Later").AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(scene), &nested);
    // Destroying the parent takes the nested camera with it. The step completes the destruction,
    // and the choice moves on to the next camera.
    scene.Destroy(holder);
    engine.Step(1.0 / 60);
    EXPECT_EQ(Camera::Main(scene), &later);
}

} // namespace
} // namespace platform
