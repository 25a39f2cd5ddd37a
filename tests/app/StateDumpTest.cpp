/*
 * Builds the JSON state dump from a real engine and checks its counts and the order of its keys.
 * StateDump::Build reads the engine at the moment of the call, so the tests step the engine
 * between calls to see the numbers change.
 */
#include "app/StateDump.h"

#include "platform/Engine.h"
#include "platform/TweenService.h"

#include <gtest/gtest.h>

namespace tapquest {
namespace {

TEST(StateDumpTest, CountsFramesAndObjectsOfTheCurrentScene) {
    platform::Engine engine;
    StateDump dump;
    // Before a scene is loaded, Build still gives the three keys, with zeros.
    EXPECT_EQ(dump.Build(engine).dump(), R"({"frame":0,"objects":0,"tweens":0})");

    engine.RegisterScene("Three", [](platform::Scene& scene) {
        platform::GameObject& root = scene.CreateObject("Root");
        scene.CreateObject("Child", &root);
        scene.CreateObject("Other").SetActive(false);
    });
    engine.LoadScene("Three");
    engine.Step(1.0 / 60);
    engine.Step(1.0 / 60);
    // The child and the inactive object count too, giving three.
    EXPECT_EQ(dump.Build(engine).dump(), R"({"frame":2,"objects":3,"tweens":0})");

    engine.CurrentScene()->Destroy(*engine.CurrentScene()->Find("Root"));
    engine.Step(1.0 / 60);
    // Destroying Root takes its child along, so three objects become one.
    EXPECT_EQ(dump.Build(engine)["objects"], 1);
}

TEST(StateDumpTest, CountsTheTweensStillRunning) {
    platform::Engine engine;
    engine.RegisterScene("One", [](platform::Scene& scene) { scene.CreateObject("Box"); });
    platform::Scene& scene = engine.LoadScene("One");
    auto& box = scene.Find("Box")->GetTransform();
    engine.Tweens().Scale(box, {2, 2}, 0.1f);
    engine.Tweens().Rotate(box, 90, 1.0f);
    StateDump dump;
    EXPECT_EQ(dump.Build(engine)["tweens"], 2);
    // Ten steps last about 0.167 seconds, past the 0.1-second scaling but well short of the
    // one-second rotation.
    for (int i = 0; i < 10; ++i) {
        engine.Step(1.0 / 60);
    }
    EXPECT_EQ(dump.Build(engine)["tweens"], 1);
}

TEST(StateDumpTest, ScenePartsFollowTheFrameInTheOrderTheyWereAdded) {
    platform::Engine engine;
    StateDump dump;
    dump.AddPart([](platform::Engine&, StateDump::Json& json) { json["level"] = 4; });
    dump.AddPart([](platform::Engine& seen, StateDump::Json& json) {
        json["enemy"] = nullptr;
        json["seenFrame"] = seen.Clock().Frame();
    });
    engine.Step(1.0 / 60);
    // Added parts come after "frame" and before "objects", and a null value keeps its key.
    EXPECT_EQ(dump.Build(engine).dump(),
              R"({"frame":1,"level":4,"enemy":null,"seenFrame":1,"objects":0,"tweens":0})");
}

} // namespace
} // namespace tapquest
