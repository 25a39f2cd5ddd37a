/*
 * Drives single star particles through a test scene and checks their start values, their fade and
 * life cycle, and which of their motions depend on frame time. A star comes from the shared
 * template under the canvas; one frame later it has started and made its first step. From there
 * the tests advance it frame by frame and read its private state directly. Frame counts and alpha
 * values are tied together, so a change in a fade rate shifts the expected counts too.
 */
#include "meta/StarParticleScript.h"

#include "content/GachaTemplates.h"
#include "meta/GachaFixture.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Input.h"
#include "platform/Scene.h"

#include <cmath>
#include <gtest/gtest.h>

namespace tapquest {
namespace {

struct StarParticleScriptTest : GachaFixture {
    // A star that has started, with its first frame behind it.
    StarParticleScript& MakeStar() {
        // The frame runs the star's start and first update, so a caller gets a star whose alpha is
        // already 0.05, not 0.
        platform::GameObject& star = Scene().Instantiate(&GachaTemplates::StarParticle, &Canvas());
        Frame();
        return *star.GetComponent<StarParticleScript>();
    }
    // A frame of `dt` seconds.
    void Step(double dt) {
        // Input is begun before the engine steps, so that a frame of custom length still opens a
        // new input frame.
        engine.GetInput().BeginFrame();
        engine.Step(dt);
    }
    float Height() { return static_cast<float>(engine.GetScreen().Height()); }
};

TEST_F(StarParticleScriptTest, StartsTransparentAlreadyOnItsWayAtARandomSpeedAndSize) {
    for (int i = 0; i < 20; ++i) {
        platform::GameObject& object =
            Scene().Instantiate(&GachaTemplates::StarParticle, &Canvas());
        auto& star = *object.GetComponent<StarParticleScript>();
        EXPECT_EQ(star.image_->color.a, 0.0f);
        // Start is called by hand because no frame has run, which lets the values be read before
        // any update changes them.
        star.Start();
        EXPECT_EQ(star.image_->color, platform::Color::Clear());
        EXPECT_GE(star.lifetime_, 30.0f);
        EXPECT_LE(star.lifetime_, 59.7f + 1e-4f);
        // Speeds may point either way on each axis, so only their size is bounded, as a share of
        // the screen height.
        for (float speed : {star.moveSpeed_.x, star.moveSpeed_.y}) {
            EXPECT_GE(std::fabs(speed), 0.25f * Height() * 0.001f - 1e-6f);
            EXPECT_LE(std::fabs(speed), 1.24f * Height() * 0.001f + 1e-6f);
        }
        const platform::RectTransform& rect = *object.GetRectTransform();
        // Ten ticks of travel are already behind the star when it starts: a speed of 0.6 puts it
        // at 6.
        EXPECT_NEAR(rect.anchoredPosition.x, 10.0f * star.moveSpeed_.x, 1e-4f);
        EXPECT_NEAR(rect.anchoredPosition.y, 10.0f * star.moveSpeed_.y, 1e-4f);
        for (float scale : {rect.localScale.x, rect.localScale.y}) {
            EXPECT_GE(scale, 0.04f);
            EXPECT_LT(scale, 0.08f);
        }
        Scene().Destroy(object);
    }
}

TEST_F(StarParticleScriptTest, FadesInLivesItsLifetimeFadesOutAndRemovesItself) {
    StarParticleScript& star = MakeStar();
    // The reference turns false once the object is gone, while `star` may not be touched after
    // that.
    const platform::Ref<platform::GameObject> object(star.GetGameObject());
    EXPECT_NEAR(star.color_.a, 0.05f, 1e-5f);
    const float lifetime = star.lifetime_;

    // Alpha grows by 0.05 a frame: 0.05 after the first, 0.95 after 18 more, and 1 on the next,
    // which changes the state.
    Frames(18);
    EXPECT_EQ(star.state_, StarParticleScript::STATE_FADING_IN);
    Frame();
    EXPECT_EQ(star.state_, StarParticleScript::STATE_LIVING);
    EXPECT_EQ(star.image_->color, platform::Color::White());

    // Living ticks the lifetime down without touching the colour.
    const int livingFrames = static_cast<int>(std::ceil(lifetime - 1e-4f));
    // A living frame takes one tick. A lifetime of 30.3 needs 31 frames, so after 30 of them 0.3
    // is left and the star still lives.
    Frames(livingFrames - 1);
    EXPECT_EQ(star.state_, StarParticleScript::STATE_LIVING);
    Frame();
    EXPECT_EQ(star.state_, StarParticleScript::STATE_FADING_OUT);
    EXPECT_EQ(star.image_->color.a, 1.0f);

    Frames(10);
    EXPECT_NEAR(star.image_->color.a, 0.8f, 1e-4f);
    // Fifty ticks from opaque to transparent, give or take the rounding of the steps.
    Frames(38);
    // Forty-eight frames at 0.02 each leave about 0.04. The check must stop the test here if the
    // star has gone early, because the next line reads it.
    ASSERT_TRUE(object);
    EXPECT_GT(star.image_->color.a, 0.0f);
    Frames(3);
    EXPECT_FALSE(object);
}

TEST_F(StarParticleScriptTest,
       AtThirtyFramesASecondItFliesAndFadesAlikeButGrowsAndSpinsHalfAsFast) {
    struct Run {
        double dt;
        int frames;
    };
    struct Seen {
        platform::Vector2 position;
        float alpha;
        float scale;
        float rotation;
    };
    auto run = [this](Run r) {
        StarParticleScript& star = MakeStar();
        platform::RectTransform& rect = *star.GetGameObject().GetRectTransform();
        // The same flight for both runs, from the same place.
        star.moveSpeed_ = {0.6f, 0.4f};
        star.color_.a = 0.0f;
        rect.anchoredPosition = {};
        rect.localScale = {0.05f, 0.05f};
        rect.localRotation = 0.0f;
        for (int i = 0; i < r.frames; ++i) {
            Step(r.dt);
        }
        // The values are copied out before the destroy, since `star` and `rect` both refer to the
        // object.
        Seen seen{rect.anchoredPosition, star.color_.a, rect.localScale.x, rect.localRotation};
        Scene().Destroy(star.GetGameObject());
        Frame();
        return seen;
    };
    // Both runs last 0.2 seconds. Position and alpha follow time and so agree, while scale and
    // rotation add a fixed amount per frame: 12 frames turn it by 7.2, 6 frames by 3.6.
    const Seen at60 = run({1.0 / 60.0, 12});
    const Seen at30 = run({1.0 / 30.0, 6});
    EXPECT_NEAR(at30.position.x, at60.position.x, 1e-3f);
    EXPECT_NEAR(at30.position.y, at60.position.y, 0.01f);
    EXPECT_NEAR(at30.alpha, at60.alpha, 1e-4f);
    EXPECT_NEAR(at60.alpha, 0.6f, 1e-4f);
    EXPECT_NEAR(at60.scale - 0.05f, 12 * 0.0001f, 1e-6f);
    EXPECT_NEAR(at30.scale - 0.05f, 6 * 0.0001f, 1e-6f);
    EXPECT_NEAR(at60.rotation, 12 * 0.6f, 1e-4f);
    EXPECT_NEAR(at30.rotation, 6 * 0.6f, 1e-4f);
}

} // namespace
} // namespace tapquest
