/*
 * Loads the demo scene into a bare engine and checks where its objects are drawn and what it adds
 * to the state dump. Register ties the scene to both the engine and the dump, so it has to come
 * before LoadScene.
 */
#include "app/DemoScene.h"

#include "app/StateDump.h"
#include "platform/DrawList.h"
#include "platform/Engine.h"
#include "platform/Text.h"

#include <gtest/gtest.h>

namespace tapquest {
namespace {

TEST(DemoSceneTest, ShowsTheButtonTheCounterAndTheSprite) {
    platform::Engine engine;
    StateDump dump;
    DemoScene::Register(engine, dump);
    platform::Scene& scene = engine.LoadScene(DemoScene::NAME);
    engine.Step(1.0 / 60);
    platform::DrawList drawn;
    drawn.Build(scene);

    // 540x960 is half the 1080x1920 reference; the camera shows ten world units top to bottom.
    EXPECT_EQ(drawn.ScreenRectOf("DemoButton"), (platform::Rect{150, 675, 240, 90}));
    const auto sprite = drawn.ScreenRectOf("DemoSprite");
    // The lookup gives an optional, and the lines below dereference it, so a missing sprite must
    // end the test here.
    ASSERT_TRUE(sprite);
    EXPECT_NEAR(sprite->Center().x, 270.0f, 0.01f);
    // 960 pixels over ten units make 96 per unit. Screen y grows downwards, so 1.5 units above the
    // middle is 480 - 144 = 336.
    EXPECT_NEAR(sprite->Center().y, 480.0f - 1.5f * 96.0f, 0.01f);
    EXPECT_TRUE(drawn.ScreenRectOf("DemoCounter"));
    EXPECT_EQ(scene.Find("DemoCounter")->GetComponent<platform::Text>()->GetText(), "Clicks: 0");
}

TEST(DemoSceneTest, AddsItsClickCountToTheDumpOnlyWhileItIsShown) {
    platform::Engine engine;
    StateDump dump;
    DemoScene::Register(engine, dump);
    engine.RegisterScene("Empty", [](platform::Scene&) {});
    engine.LoadScene(DemoScene::NAME);
    EXPECT_EQ(dump.Build(engine)["clicks"], 0);
    engine.LoadScene("Empty");
    EXPECT_FALSE(dump.Build(engine).contains("clicks"));
}

} // namespace
} // namespace tapquest
