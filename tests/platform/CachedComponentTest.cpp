/*
 * Checks that a cached component lookup gives the same answer as a fresh one while components are
 * added and destroyed. One cache is asked throughout, so an answer kept too long from an earlier
 * step would show in a later one.
 */
#include "platform/CachedComponent.h"

#include "platform/Engine.h"
#include "platform/Scene.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

class Marker : public Component {};

struct CachedComponentTest : ::testing::Test {
    Engine engine;
    Scene& scene = [this]() -> Scene& {
        engine.RegisterScene("Test", [](Scene&) {});
        return engine.LoadScene("Test");
    }();
};

TEST_F(CachedComponentTest, AnswersAsGetComponentDoesAsComponentsComeAndGo) {
    GameObject& object = scene.CreateObject("object");
    GameObject& other = scene.CreateObject("other");
    CachedComponent<Marker> cached;
    // Finding nothing must not be remembered as final: the next lookup has to see the component
    // added in between.
    EXPECT_EQ(cached.Of(object), nullptr);
    Marker& first = object.AddComponent<Marker>();
    EXPECT_EQ(cached.Of(object), &first) << "found once one is there";
    Marker& second = object.AddComponent<Marker>();
    EXPECT_EQ(cached.Of(object), &first) << "the first stays the first";
    scene.Destroy(first);
    EXPECT_EQ(cached.Of(object), &second) << "one being destroyed is passed over at once";
    engine.Step(1.0 / 60.0);
    EXPECT_EQ(cached.Of(object), &second);
    EXPECT_EQ(cached.Of(other), nullptr) << "asked about another object";
    // Taken while the object is alive, so that after the step it refers to a destroyed one.
    Ref<GameObject> gone(other);
    scene.Destroy(other);
    engine.Step(1.0 / 60.0);
    EXPECT_EQ(cached.Of(gone), nullptr);
    EXPECT_EQ(cached.Of(Ref<GameObject>(object)), &second);
}

} // namespace
} // namespace platform
