/*
 * Steps a real engine through a scene, mostly in quarter-second frames, and compares what tweens
 * did to transforms, colours and callbacks with values worked out by hand. The parameterised
 * suites take a table row, start its tween through the fixture's TweenService, advance with Run
 * and read the target back; the plain tests do the same for a single rule, such as delays,
 * killing, errors or destroyed targets. A new tween moves nothing until a tween pass or
 * CompleteAll reaches it, so the setters chained to it still count. Callbacks that capture locals
 * by reference need those locals alive until the test's last frame.
 */
#include "platform/TweenService.h"

#include "TweenTestScene.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/SpriteRenderer.h"
#include "platform/Text.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace platform {
namespace {

using Values = std::vector<float>;
using Reader = std::function<Values()>;

Values Of(Vector2 v) {
    return {v.x, v.y};
}
Values Of(Color c) {
    return {c.r, c.g, c.b, c.a};
}

// A size mismatch returns from this helper before the loop, so `expected` is not indexed past its
// end. The calling test still carries on, because ASSERT leaves just the function it stands in.
void ExpectNear(const Values& actual, const Values& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        EXPECT_NEAR(actual[i], expected[i], 1e-5f) << "component " << i;
    }
}

// One kind of tween: it builds its target and starts a linear one-second tween on it, and
// reads back what the tween animates.
struct TweenKind {
    const char* name;
    // The returned Reader may hold a reference to the object it reads, so it must not be called
    // after that object is gone.
    std::function<Reader(TweenService&, Scene&)> start;
    // Read after two frames, 0.5 of the one second, and compared with a tolerance. `end` is read
    // after four frames and compared exactly.
    Values midway;
    Values end;
};

const TweenKind kKinds[] = {
    {"Scale",
     [](TweenService& tweens, Scene& scene) {
         Transform& t = scene.CreateObject("Enemy").GetTransform();
         tweens.Scale(t, {2.0f, 3.0f}, 1.0f).SetEase(Ease::Linear);
         return Reader([&t] { return Of(t.localScale); });
     },
     {1.5f, 2.0f},
     {2.0f, 3.0f}},
    {"MoveInTheWorld",
     [](TweenService& tweens, Scene& scene) {
         Transform& t = scene.CreateObject("Enemy").GetTransform();
         // A start away from the origin shows that the tween interpolates from where the object
         // is: halfway, x is (1 + 5.3) / 2 = 3.15 and y is (2 - 2.7) / 2 = -0.35.
         t.localPosition = {1.0f, 2.0f};
         tweens.Move(t, {5.3f, -2.7f}, 1.0f).SetEase(Ease::Linear);
         return Reader([&t] { return Of(t.Position()); });
     },
     {3.15f, -0.35f},
     {5.3f, -2.7f}},
    {"MoveAnchored",
     [](TweenService& tweens, Scene& scene) {
         RectTransform& r = *scene.CreateInterfaceObject("Label").GetRectTransform();
         tweens.MoveAnchored(r, {100.0f, 50.5f}, 1.0f).SetEase(Ease::Linear);
         return Reader([&r] { return Of(r.anchoredPosition); });
     },
     {50.0f, 25.25f},
     {100.0f, 50.5f}},
    {"Rotate",
     [](TweenService& tweens, Scene& scene) {
         Transform& t = scene.CreateObject("Coin").GetTransform();
         // Turning from 10 to -21.3 passes (10 - 21.3) / 2 = -5.65, so the angle goes straight
         // through zero without wrapping.
         t.localRotation = 10.0f;
         tweens.Rotate(t, -21.3f, 1.0f).SetEase(Ease::Linear);
         return Reader([&t] { return Values{t.localRotation}; });
     },
     {-5.65f},
     {-21.3f}},
    {"TintAnImage",
     [](TweenService& tweens, Scene& scene) {
         auto& image = scene.CreateInterfaceObject("Coin").AddComponent<Image>();
         // The image keeps its initial white, so halfway the components are (1 + 0) / 2, (1 + 0.5)
         // / 2, 1 and (1 + 0.3) / 2.
         tweens.Tint(image, {0.0f, 0.5f, 1.0f, 0.3f}, 1.0f).SetEase(Ease::Linear);
         return Reader([&image] { return Of(image.color); });
     },
     {0.5f, 0.75f, 1.0f, 0.65f},
     {0.0f, 0.5f, 1.0f, 0.3f}},
    {"TintALabel",
     [](TweenService& tweens, Scene& scene) {
         auto& text = scene.CreateInterfaceObject("Label").AddComponent<Text>();
         // Starting from zero in all four components makes alpha take part too; a tint that
         // skipped it would leave 0 where 0.5 is expected.
         text.color = {0.0f, 0.0f, 0.0f, 0.0f};
         tweens.Tint(text, Color::White(), 1.0f).SetEase(Ease::Linear);
         return Reader([&text] { return Of(text.color); });
     },
     {0.5f, 0.5f, 0.5f, 0.5f},
     {1.0f, 1.0f, 1.0f, 1.0f}},
    {"TintASprite",
     [](TweenService& tweens, Scene& scene) {
         auto& sprite = scene.CreateObject("Enemy").AddComponent<SpriteRenderer>();
         tweens.Tint(sprite, {1.0f, 0.0f, 0.0f, 1.0f}, 1.0f).SetEase(Ease::Linear);
         return Reader([&sprite] { return Of(sprite.color); });
     },
     {1.0f, 0.5f, 0.5f, 1.0f},
     {1.0f, 0.0f, 0.0f, 1.0f}},
    {"FadeAnImageKeepsItsColour",
     [](TweenService& tweens, Scene& scene) {
         auto& image = scene.CreateInterfaceObject("Coin").AddComponent<Image>();
         // Three different colour components would reveal a fade that wrote anything but alpha.
         image.color = {0.2f, 0.4f, 0.6f, 1.0f};
         tweens.Fade(image, 0.0f, 1.0f).SetEase(Ease::Linear);
         return Reader([&image] { return Of(image.color); });
     },
     {0.2f, 0.4f, 0.6f, 0.5f},
     {0.2f, 0.4f, 0.6f, 0.0f}},
    {"FadeALabel",
     [](TweenService& tweens, Scene& scene) {
         auto& text = scene.CreateInterfaceObject("Label").AddComponent<Text>();
         // Starting at 0 gives the fade to 1 a distance to cover, with 0.5 at the midpoint.
         text.color.a = 0.0f;
         tweens.Fade(text, 1.0f, 1.0f).SetEase(Ease::Linear);
         return Reader([&text] { return Values{text.color.a}; });
     },
     {0.5f},
     {1.0f}},
    {"FadeASprite",
     [](TweenService& tweens, Scene& scene) {
         auto& sprite = scene.CreateObject("Enemy").AddComponent<SpriteRenderer>();
         tweens.Fade(sprite, 0.25f, 1.0f).SetEase(Ease::Linear);
         return Reader([&sprite] { return Values{sprite.color.a}; });
     },
     {0.625f},
     {0.25f}},
    {"Value",
     [](TweenService& tweens, Scene&) {
         // The callback and the Reader share ownership of the float, which therefore outlives this
         // lambda. The initial -1 lies outside the 1 to 0 range, so a callback that was not called
         // cannot pass for a value of the tween.
         auto last = std::make_shared<float>(-1.0f);
         tweens.Value(1.0f, 0.0f, 1.0f, [last](float f) { *last = f; }).SetEase(Ease::Linear);
         return Reader([last] { return Values{*last}; });
     },
     {0.5f},
     {0.0f}},
};

// GoogleTest finds PrintTo by argument-dependent lookup and shows the name in failure messages
// instead of the raw bytes of the struct. It has to stay in the namespace of the type it prints.
void PrintTo(const TweenKind& kind, std::ostream* out) {
    *out << kind.name;
}

class TweenKindTest : public TweenTestScene, public ::testing::WithParamInterface<TweenKind> {};

TEST_P(TweenKindTest, PassesItsMidpointAndEndsExactlyOnItsEndValue) {
    const Reader read = GetParam().start(tweens, *scene);
    Run(2);
    ExpectNear(read(), GetParam().midway);
    Run(2);
    // Exact equality is deliberate: ends such as 5.3 and -21.3 must arrive without the rounding
    // that interpolation could leave behind.
    EXPECT_EQ(read(), GetParam().end);
    EXPECT_EQ(tweens.ActiveCount(), 0u);
    // Three more frames would expose a finished tween that still writes to its target.
    Run(3);
    EXPECT_EQ(read(), GetParam().end);
}

// The kind's name becomes part of the test's name, so names must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(EveryKind, TweenKindTest, ::testing::ValuesIn(kKinds),
                         [](const auto& test) { return std::string(test.param.name); });

using TweenServiceTest = TweenTestScene;

TEST_F(TweenServiceTest, TweensEaseOutUnlessToldOtherwise) {
    Transform& t = scene->CreateObject("Marker").GetTransform();
    tweens.Scale(t, {2.0f, 2.0f}, 1.0f);
    Run(2);
    // At half time the default curve has covered three quarters of the way from 1 to 2, giving
    // 1.75. A linear tween would stand at 1.5.
    EXPECT_FLOAT_EQ(t.localScale.x, 1.75f);
}

// The parent is moved, scaled unevenly and turned, so writing the target straight into
// localPosition would put the label somewhere else. Position() reads in the same frame as Move's
// target.
TEST_F(TweenServiceTest, MoveAimsAtTheRootFrameUnderAScaledTurnedParent) {
    GameObject& canvas = scene->CreateObject("Canvas");
    canvas.GetTransform().localPosition = {10.0f, 20.0f};
    canvas.GetTransform().localScale = {2.0f, 0.5f};
    canvas.GetTransform().localRotation = 30.0f;
    Transform& label = scene->CreateObject("Label", &canvas).GetTransform();
    // Taken before the tween starts, because the midpoints below are averages of this position and
    // the target.
    const Vector2 start = label.Position();
    tweens.Move(label, {-40.0f, 75.5f}, 1.0f).SetEase(Ease::Linear);
    Run(2);
    // The tolerance is wider than in ExpectNear since the position passes through the parent's
    // rotation and scale in float arithmetic on values of tens of units.
    EXPECT_NEAR(label.Position().x, (start.x - 40.0f) / 2, 1e-3f);
    EXPECT_NEAR(label.Position().y, (start.y + 75.5f) / 2, 1e-3f);
    Run(2);
    EXPECT_NEAR(label.Position().x, -40.0f, 1e-4f);
    EXPECT_NEAR(label.Position().y, 75.5f, 1e-4f);
}

struct JumpCase {
    int jumps;
    float height;
};

void PrintTo(const JumpCase& jump, std::ostream* out) {
    *out << jump.jumps << " jumps of " << jump.height;
}

class TweenJumpTest : public TweenTestScene, public ::testing::WithParamInterface<JumpCase> {};

// Separates the hop from the straight path by subtracting the path from y, then checks the number
// of peaks, their height and the landing. With linear ease, x must follow the straight line the
// whole way.
TEST_P(TweenJumpTest, HopsTheGivenNumberOfTimesAtTheGivenHeightAndLandsExactly) {
    const auto [jumps, height] = GetParam();
    Transform& coin = scene->CreateInterfaceObject("GoldCoin").GetTransform();
    coin.SetPosition({540.0f, 1200.0f});
    const Vector2 from = coin.Position();
    const Vector2 to{431.7f, 768.3f};
    tweens.Jump(coin, to, height, jumps, 1.0f).SetEase(Ease::Linear);

    // The rise above the straight line from start to target, sampled every hundredth.
    std::vector<float> rise;
    // Becomes true once x is seen off a whole number. The first step already gives about 540 -
    // 1.083 = 538.917, so a jump that snapped positions to whole units would leave it false.
    bool unrounded = false;
    for (int i = 1; i <= 100; ++i) {
        Run(1, 0.01);
        // Progress is computed from the frame count and not summed up, so rounding does not build
        // up in the expected path.
        const float p = static_cast<float>(i) / 100.0f;
        const Vector2 at = coin.Position();
        // Halfway the straight line is at 1200 - 431.7 / 2 = 984.15, so a coin at y = 1180.15 has
        // risen by 196.
        rise.push_back(at.y - (from.y + (to.y - from.y) * p));
        unrounded = unrounded || at.x != std::round(at.x);
        EXPECT_NEAR(at.x, from.x + (to.x - from.x) * p, 1e-2f);
    }
    int peaks = 0;
    // The first and last samples lack a neighbour and are skipped. Writing `i + 1 < size` avoids
    // the unsigned wrap that `size - 1` would give on an empty vector.
    for (std::size_t i = 1; i + 1 < rise.size(); ++i) {
        // Strictly above the sample before but merely not below the one after, so two equal
        // samples at a top count as one peak and not as none or two.
        peaks += rise[i] > rise[i - 1] && rise[i] >= rise[i + 1] ? 1 : 0;
    }
    EXPECT_EQ(peaks, jumps);
    // Sampling can miss the exact top of a hop, hence one percent of slack: 1.96 for a height of
    // 196 and 0.025 for 2.5.
    EXPECT_NEAR(*std::max_element(rise.begin(), rise.end()), height, height * 0.01f);
    // The coin must not dip under the straight line between hops; the small negative bound allows
    // for float rounding.
    EXPECT_GE(*std::min_element(rise.begin(), rise.end()), -1e-3f);
    EXPECT_TRUE(unrounded);
    EXPECT_EQ(coin.Position(), to);
}

INSTANTIATE_TEST_SUITE_P(Heights, TweenJumpTest,
                         ::testing::Values(JumpCase{1, 196.0f}, JumpCase{3, 2.5f}));

struct LoopCase {
    const char* name;
    // The total number of passes, not the number of repeats; -1 repeats without end.
    int loops;
    LoopType type;
    // Scale after each quarter-second frame of a linear 1 -> 2 tween of one second a pass.
    Values scales;
    bool completes;
};

// The frame that lands on the end of a pass shows that end, 2.0, and not the start of the next
// pass. Restart then goes on from 1 and shows 1.25, while YoYo runs back from 2 and shows 1.75. An
// even number of YoYo passes therefore finishes at 1.
const LoopCase kLoops[] = {
    {"RestartTwice",
     2,
     LoopType::Restart,
     {1.25f, 1.5f, 1.75f, 2.0f, 1.25f, 1.5f, 1.75f, 2.0f},
     true},
    {"YoYoTwiceEndsWhereItBegan",
     2,
     LoopType::YoYo,
     {1.25f, 1.5f, 1.75f, 2.0f, 1.75f, 1.5f, 1.25f, 1.0f},
     true},
    {"EndlessYoYo",
     -1,
     LoopType::YoYo,
     {1.25f, 1.5f, 1.75f, 2.0f, 1.75f, 1.5f, 1.25f, 1.0f, 1.25f, 1.5f},
     false},
};

void PrintTo(const LoopCase& loop, std::ostream* out) {
    *out << loop.name;
}

class TweenLoopTest : public TweenTestScene, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(TweenLoopTest, PlaysEachPassAndCompletesOnceAtTheEnd) {
    const LoopCase& c = GetParam();
    Transform& marker = scene->CreateObject("Marker").GetTransform();
    int completions = 0;
    tweens.Scale(marker, {2.0f, 2.0f}, 1.0f)
        .SetEase(Ease::Linear)
        .SetLoops(c.loops, c.type)
        .OnComplete([&] { ++completions; });
    Values seen;
    for (std::size_t i = 0; i < c.scales.size(); ++i) {
        Run(1);
        seen.push_back(marker.localScale.x);
    }
    // Exact comparison works because quarters between 1 and 2 are represented exactly in a float.
    EXPECT_EQ(seen, c.scales);
    // A hundred more seconds give a finished tween time to complete a second time by mistake, and
    // an endless one time to end.
    Run(400);
    EXPECT_EQ(completions, c.completes ? 1 : 0);
    EXPECT_EQ(tweens.ActiveCount(), c.completes ? 0u : 1u);
}

INSTANTIATE_TEST_SUITE_P(Loops, TweenLoopTest, ::testing::ValuesIn(kLoops),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(TweenServiceTest, ADelayedTweenReadsItsStartWhenTheDelayIsOver) {
    Transform& t = scene->CreateObject("Label").GetTransform();
    tweens.Scale(t, {3.0f, 3.0f}, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f);
    Run(1);
    EXPECT_EQ(t.localScale.x, 1.0f);
    // Changed while the tween is still waiting. At one second the tween is halfway from this new
    // start, 2 + 0.5 * (3 - 2) = 2.5; a start read at creation would give 2.0.
    t.localScale = {2.0f, 2.0f};
    Run(3);
    EXPECT_FLOAT_EQ(t.localScale.x, 2.5f);
    Run(2);
    EXPECT_EQ(t.localScale.x, 3.0f);
}

// Runs an action on its first Update, the way game components start their tweens.
class ActsOnFirstUpdate : public Component {
public:
    std::function<void()> action;
    void Update() override {
        if (action) {
            // The action is moved out before it is called, so it runs once, and an action that
            // assigns a new one does not have it cleared afterwards.
            std::exchange(action, {})();
        }
    }
};

// Updates come before the tween pass within a frame, so the tween created here already advances by
// 0.25 in that same frame.
TEST_F(TweenServiceTest, ATweenStartedInAnUpdateMovesInThatFramesTweenPass) {
    GameObject& label = scene->CreateObject("Label");
    label.AddComponent<ActsOnFirstUpdate>().action = [&] {
        tweens.Scale(label.GetTransform(), {2.0f, 2.0f}, 1.0f).SetEase(Ease::Linear);
    };
    Run(1);
    EXPECT_FLOAT_EQ(label.GetTransform().localScale.x, 1.25f);
}

TEST_F(TweenServiceTest, ATweenStartedByATweenCallbackMovesFromTheNextFrame) {
    Transform& first = scene->CreateObject("First").GetTransform();
    Transform& second = scene->CreateObject("Second").GetTransform();
    // The 0.25 second tween completes during the first frame's tween pass, so the second tween is
    // added while that pass is under way. It must not be advanced until the following pass, which
    // is why its scale is still 1 after one frame.
    tweens.Scale(first, {2.0f, 2.0f}, 0.25f).OnComplete([&] {
        tweens.Scale(second, {2.0f, 2.0f}, 1.0f).SetEase(Ease::Linear);
    });
    Run(1);
    EXPECT_EQ(first.localScale.x, 2.0f);
    EXPECT_EQ(second.localScale.x, 1.0f);
    Run(1);
    EXPECT_FLOAT_EQ(second.localScale.x, 1.25f);
}

// One tween finishes by time at 0.5 seconds and the other is cut short by CompleteAll. The second
// CompleteAll and 7.5 further seconds, longer than the 5 second rotation, would reveal a repeated
// callback.
TEST_F(TweenServiceTest, ACompletionCallbackRunsOnceHoweverTheTweenEnds) {
    Transform& t = scene->CreateObject("Label").GetTransform();
    int byTime = 0;
    int early = 0;
    tweens.Scale(t, {2.0f, 2.0f}, 0.5f).OnComplete([&] { ++byTime; });
    tweens.Rotate(t, 90.0f, 5.0f).OnComplete([&] { ++early; });
    Run(3);
    tweens.CompleteAll();
    tweens.CompleteAll();
    Run(30);
    EXPECT_EQ(byTime, 1);
    EXPECT_EQ(early, 1);
}

TEST_F(TweenServiceTest, CompleteAllEndsFiniteTweensAtTheirEndAndDropsEndlessOnes) {
    Transform& label = scene->CreateObject("Label").GetTransform();
    Transform& marker = scene->CreateObject("Marker").GetTransform();
    Transform& waiting = scene->CreateObject("Waiting").GetTransform();
    std::vector<std::string> calls;
    tweens.Move(label, {0.0f, 100.0f}, 1.0f).OnComplete([&] { calls.push_back("label"); });
    // Halfway through its first pass this tween stands at 1 + 0.5 * (0.8 - 1) = 0.9. It has no
    // final value to jump to, so CompleteAll drops it there and its callback does not run.
    tweens.Scale(marker, {0.8f, 0.8f}, 1.0f)
        .SetEase(Ease::Linear)
        .SetLoops(-1, LoopType::YoYo)
        .OnComplete([&] { calls.push_back("marker"); });
    // Still waiting out its delay when CompleteAll runs, so its end has to be worked out without
    // its having moved. Two YoYo passes lead from 1 to 3 and back to 1.
    tweens.Scale(waiting, {3.0f, 3.0f}, 1.0f).SetLoops(2, LoopType::YoYo).SetDelay(5.0f);
    Run(2);
    tweens.CompleteAll();
    EXPECT_EQ(label.Position(), (Vector2{0.0f, 100.0f}));
    EXPECT_FLOAT_EQ(marker.localScale.x, 0.9f) << "an endless tween stays where it stood";
    EXPECT_EQ(waiting.localScale.x, 1.0f) << "a finished yo-yo of two passes is back at its start";
    EXPECT_EQ(calls, std::vector<std::string>{"label"});
    EXPECT_EQ(tweens.ActiveCount(), 0u);
    Run(4);
    EXPECT_FLOAT_EQ(marker.localScale.x, 0.9f);
}

TEST_F(TweenServiceTest, CompleteAllCompletesTweensStartedEarlierInTheFrame) {
    Transform& t = scene->CreateObject("Label").GetTransform();
    tweens.Scale(t, {2.0f, 2.0f}, 1.0f);
    // No frame has run yet, so the tween is completed without ever having been advanced.
    tweens.CompleteAll();
    EXPECT_EQ(t.localScale.x, 2.0f);
}

TEST_F(TweenServiceTest, FollowUpsStartedByCompletionCallbacksSurviveCompleteAll) {
    Transform& t = scene->CreateObject("Label").GetTransform();
    // Each completion starts the next step of an endless chain; ending all must still end.
    std::function<void()> chain = [&] {
        // The target is read from the current scale at each call, so the first step goes from 1 to
        // 2 and the follow-up from 2 to 3. The lambda refers to `chain` by reference, so that
        // variable must be alive whenever a completion fires.
        tweens.Scale(t, {t.localScale.x + 1.0f, 1.0f}, 1.0f)
            .SetEase(Ease::Linear)
            .OnComplete(chain);
    };
    chain();
    Run(1);
    tweens.CompleteAll();
    EXPECT_EQ(t.localScale.x, 2.0f);
    // The one active tween is the follow-up. Completing it as well would start another, and
    // CompleteAll would not return.
    EXPECT_EQ(tweens.ActiveCount(), 1u);
    Run(2);
    EXPECT_FLOAT_EQ(t.localScale.x, 2.5f);
}

TEST_F(TweenServiceTest, ACallbackMayEndAllTweensWhileTheyAreBeingEnded) {
    Transform& a = scene->CreateObject("A").GetTransform();
    Transform& b = scene->CreateObject("B").GetTransform();
    int completions = 0;
    tweens.Scale(a, {2.0f, 2.0f}, 1.0f).OnComplete([&] {
        ++completions;
        // Re-enters CompleteAll from inside its own run. Whichever of the two calls ends the
        // second tween, each completion must be counted once, which gives 2.
        tweens.CompleteAll();
    });
    tweens.Scale(b, {3.0f, 3.0f}, 1.0f).OnComplete([&] { ++completions; });
    tweens.CompleteAll();
    EXPECT_EQ(a.localScale.x, 2.0f);
    EXPECT_EQ(b.localScale.x, 3.0f);
    EXPECT_EQ(completions, 2);
}

// The throwing tween is created first, so the second one reaches its end of 3 just if the error is
// held back until the rest have been ended.
TEST_F(TweenServiceTest, CompleteAllEndsEveryTweenBeforeRethrowingACallbackError) {
    Transform& a = scene->CreateObject("A").GetTransform();
    Transform& b = scene->CreateObject("B").GetTransform();
    tweens.Scale(a, {2.0f, 2.0f}, 1.0f).OnComplete([] { throw std::runtime_error("boom"); });
    tweens.Scale(b, {3.0f, 3.0f}, 1.0f);
    EXPECT_THROW(tweens.CompleteAll(), std::runtime_error);
    EXPECT_EQ(b.localScale.x, 3.0f);
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(TweenServiceTest, ACallbackErrorDuringAFrameIsLoggedAndEndsOnlyThatTween) {
    // The log settings are shared beyond this test, so echoing is switched back on below once the
    // expected errors have been produced.
    Log::SetEchoToStderr(false);
    std::vector<std::string> lines;
    // The subscriber writes into the local `lines`, so it has to be unsubscribed before the test
    // returns.
    const int id = Log::Subscribe([&](const std::string& line) { lines.push_back(line); });
    Transform& a = scene->CreateObject("A").GetTransform();
    Transform& b = scene->CreateObject("B").GetTransform();
    // Throws on its first step. Two frames run but a single "bad step" line is expected, so the
    // error must end the tween and not repeat with each frame.
    tweens.Value(0.0f, 1.0f, 1.0f, [](float) { throw std::runtime_error("bad step"); });
    tweens.Scale(a, {2.0f, 2.0f}, 0.25f).OnComplete([] { throw std::runtime_error("bad end"); });
    tweens.Scale(b, {3.0f, 3.0f}, 0.5f);
    Run(2);
    Log::Unsubscribe(id);
    Log::SetEchoToStderr(true);
    // Both errors fall in the first frame, and the lines follow the order in which the tweens were
    // created.
    EXPECT_EQ(lines, (std::vector<std::string>{"Exception in tween: bad step",
                                               "Exception in tween: bad end"}));
    // The end value is written before the completion callback runs, so an error there does not
    // lose it.
    EXPECT_EQ(a.localScale.x, 2.0f);
    EXPECT_EQ(b.localScale.x, 3.0f);
}

// How a tween can be bound to an object that is then destroyed.
struct BoundCase {
    const char* name;
    // Starts a tween bound to `object` whose completion bumps `calls`.
    std::function<void(TweenService&, GameObject& object, int& calls)> start;
};

// The rows share an object that carries an Image, which two of them fetch without a null check.
// Their tweens last one second in total, so they are still running when the tests destroy the
// object after 0.25 seconds.
const BoundCase kBound[] = {
    {"TransformTween",
     [](TweenService& tweens, GameObject& object, int& calls) {
         tweens.Jump(object.GetTransform(), {5.0f, 5.0f}, 2.0f, 1, 1.0f).OnComplete([&] {
             ++calls;
         });
     }},
    {"ComponentTween",
     [](TweenService& tweens, GameObject& object, int& calls) {
         tweens.Fade(*object.GetComponent<Image>(), 0.0f, 1.0f).OnComplete([&] { ++calls; });
     }},
    {"LinkedValueTween",
     [](TweenService& tweens, GameObject& object, int& calls) {
         Image* image = object.GetComponent<Image>();
         // The callback holds a bare pointer that the service cannot see. SetLink is what ties the
         // tween to the object and stops it before the pointer dangles.
         tweens.Value(1.0f, 0.0f, 1.0f, [image](float f) { image->color.a = f; })
             .SetLink(object)
             .OnComplete([&] { ++calls; });
     }},
    {"SequenceWithAPart",
     [](TweenService& tweens, GameObject& object, int& calls) {
         // Bound to the object merely through its Scale part. The first callback is due at 0.5
         // seconds, after the tests have destroyed the object, so not even the steps ahead of that
         // part may run.
         tweens.NewSequence()
             .AppendInterval(0.5f)
             .AppendCallback([&] { ++calls; })
             .Append(tweens.Scale(object.GetTransform(), {2.0f, 2.0f}, 0.5f))
             .AppendCallback([&] { ++calls; })
             .OnComplete([&] { ++calls; });
     }},
};

void PrintTo(const BoundCase& bound, std::ostream* out) {
    *out << bound.name;
}

class TweenDestroyedTargetTest : public TweenTestScene,
                                 public ::testing::WithParamInterface<BoundCase> {
protected:
    GameObject& Target() {
        GameObject& object = scene->CreateInterfaceObject("Enemy");
        object.AddComponent<Image>();
        return object;
    }
};

TEST_P(TweenDestroyedTargetTest, StopsWithoutTouchingTheFreedTargetOrCallingBack) {
    GameObject& object = Target();
    int calls = 0;
    GetParam().start(tweens, object, calls);
    Run(1);
    // Destroyed the way the engine does it: marked during the frame, freed at its end.
    scene->Destroy(object);
    // The first of these frames brings the tween to 0.5 seconds while the object is marked but not
    // yet freed; the rest run after it is gone and pass the tween's natural end.
    Run(8);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

// Destroy merely marks the object, so the references below stay readable until DestroyPending.
// Advance and CompleteAll are called directly because a whole frame would free the object before
// it could be compared.
TEST_P(TweenDestroyedTargetTest, LeavesATargetBeingDestroyedThisFrameAlone) {
    GameObject& object = Target();
    int calls = 0;
    GetParam().start(tweens, object, calls);
    Run(1);
    const Transform& t = object.GetTransform();
    const Image& image = *object.GetComponent<Image>();
    const Vector2 position = t.Position();
    const Vector2 scale = t.localScale;
    const float alpha = image.color.a;
    scene->Destroy(object);
    tweens.Advance(0.25);
    tweens.CompleteAll();
    EXPECT_EQ(t.Position(), position);
    EXPECT_EQ(t.localScale, scale);
    EXPECT_EQ(image.color.a, alpha);
    EXPECT_EQ(calls, 0);
    scene->DestroyPending();
}

INSTANTIATE_TEST_SUITE_P(Bindings, TweenDestroyedTargetTest, ::testing::ValuesIn(kBound),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(TweenServiceTest, DestroyingAComponentStopsOnlyItsTweens) {
    GameObject& coin = scene->CreateInterfaceObject("GoldCoin");
    Image& image = coin.AddComponent<Image>();
    tweens.Fade(image, 0.0f, 1.0f);
    tweens.Scale(coin.GetTransform(), {2.0f, 2.0f}, 1.0f);
    // The image is freed at the end of the next frame and its reference dangles from then on, so
    // the test reads just the transform, whose tween must go on to 2.
    scene->Destroy(image);
    Run(4);
    EXPECT_EQ(coin.GetTransform().localScale.x, 2.0f);
}

// Stopped at half time, the scale stays at 1.5. Neither later frames nor CompleteAll may move it
// to its end or run its callback.
TEST_F(TweenServiceTest, KillStopsATweenWhereItStandsWithoutItsCallback) {
    Transform& t = scene->CreateObject("Label").GetTransform();
    int calls = 0;
    Tween tween =
        tweens.Scale(t, {2.0f, 2.0f}, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++calls; });
    Run(2);
    EXPECT_TRUE(tween.IsActive());
    tween.Kill();
    EXPECT_FALSE(tween.IsActive());
    Run(4);
    tweens.CompleteAll();
    EXPECT_EQ(t.localScale.x, 1.5f);
    EXPECT_EQ(calls, 0);
}

TEST_F(TweenServiceTest, AHandleToAFinishedTweenIsInert) {
    Transform& t = scene->CreateObject("Label").GetTransform();
    int calls = 0;
    Tween tween = tweens.Scale(t, {2.0f, 2.0f}, 0.25f);
    Run(1);
    EXPECT_FALSE(tween.IsActive());
    // The setters are accepted on a finished tween and do nothing. An active tween that has
    // already moved refuses a change of loops instead, as RefusesBadArguments shows.
    tween.SetEase(Ease::OutBack).SetDelay(1.0f).SetLoops(3).OnComplete([&] { ++calls; });
    tween.Kill();
    Run(8);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(t.localScale.x, 2.0f);
    EXPECT_FALSE(Tween().IsActive());
}

TEST_F(TweenServiceTest, KillTweensOfStopsEveryTweenOfTheObjectAndItsComponentsOnly) {
    GameObject& coin = scene->CreateInterfaceObject("GoldCoin");
    Image& image = coin.AddComponent<Image>();
    GameObject& other = scene->CreateObject("Other");
    tweens.Jump(coin.GetTransform(), {10.0f, 10.0f}, 5.0f, 1, 1.0f);
    tweens.Fade(image, 0.0f, 1.0f);
    // The sequence itself names no target; killing the coin's tweens must find it through the
    // Scale inside it.
    Tween pulse = tweens.NewSequence()
                      .Append(tweens.Scale(coin.GetTransform(), {0.8f, 0.8f}, 1.0f))
                      .SetLoops(-1, LoopType::YoYo);
    tweens.Rotate(other.GetTransform(), 90.0f, 1.0f);
    Run(1);
    const Vector2 position = coin.GetTransform().Position();
    tweens.KillTweensOf(coin.GetTransform());
    EXPECT_FALSE(pulse.IsActive());
    // Just the rotation of the other object is left: the jump, the fade and the sequence are gone.
    EXPECT_EQ(tweens.ActiveCount(), 1u);
    Run(4);
    EXPECT_EQ(coin.GetTransform().Position(), position);
    // Strictly between the two ends, so the fade had started and was stopped partway, neither
    // undone nor completed.
    EXPECT_LT(image.color.a, 1.0f);
    EXPECT_GT(image.color.a, 0.0f);
    EXPECT_EQ(other.GetTransform().localRotation, 90.0f);
}

// The binding works in one direction: killing by transform takes the components' tweens along,
// killing by component spares the transform's. No frame has run before the kill, so alpha is still
// exactly 1.
TEST_F(TweenServiceTest, KillTweensOfAComponentLeavesTheObjectsOwnTweens) {
    GameObject& coin = scene->CreateInterfaceObject("GoldCoin");
    Image& image = coin.AddComponent<Image>();
    tweens.Fade(image, 0.0f, 1.0f);
    tweens.Scale(coin.GetTransform(), {2.0f, 2.0f}, 1.0f);
    tweens.KillTweensOf(image);
    Run(4);
    EXPECT_EQ(image.color.a, 1.0f);
    EXPECT_EQ(coin.GetTransform().localScale.x, 2.0f);
}

TEST_F(TweenServiceTest, RefusesBadArguments) {
    Transform& t = scene->CreateObject("Label").GetTransform();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_THROW(tweens.Scale(t, {2.0f, 2.0f}, -1.0f), std::invalid_argument);
    // Comparisons with NaN are false, so a plain check for a negative duration would let it
    // through.
    EXPECT_THROW(tweens.Rotate(t, 2.0f, nan), std::invalid_argument);
    EXPECT_THROW(tweens.Jump(t, {1.0f, 1.0f}, 2.0f, 0, 1.0f), std::invalid_argument);
    EXPECT_THROW(tweens.Value(0.0f, 1.0f, 1.0f, nullptr), std::invalid_argument);
    Tween tween = tweens.Scale(t, {2.0f, 2.0f}, 1.0f);
    EXPECT_THROW(tween.SetLoops(0), std::invalid_argument);
    EXPECT_THROW(tween.SetLoops(-2), std::invalid_argument);
    EXPECT_THROW(tween.SetDelay(-0.5f), std::invalid_argument);
    Run(1);
    // Two loops would be a valid argument, so what is refused here is the moment and not the
    // value.
    EXPECT_THROW(tween.SetLoops(2), std::logic_error) << "timing is fixed once a tween moves";
    // The refused calls left no tween behind, and the refused setters did not end the one they
    // were called on.
    EXPECT_EQ(tweens.ActiveCount(), 1u);
}

// With a duration of zero there is no fraction of time to compute, so the first frame must write
// the end value directly and complete once.
TEST_F(TweenServiceTest, AZeroLengthTweenLandsOnItsFirstFrame) {
    Transform& t = scene->CreateObject("Label").GetTransform();
    int calls = 0;
    tweens.Scale(t, {0.0f, 0.0f}, 0.0f).OnComplete([&] { ++calls; });
    Run(1);
    EXPECT_EQ(t.localScale, (Vector2{0.0f, 0.0f}));
    EXPECT_EQ(calls, 1);
}

} // namespace
} // namespace platform
