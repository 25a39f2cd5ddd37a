/*
 * Checks what the shared window behaviour does when a window opens and closes: sounds, ending the
 * running tweens, destroying the window, the backdrop and the interstitial gate. A plain text
 * window stands for all windows, and Disappear is called directly on its WindowScript. Destruction
 * is finished a frame after Disappear, so tests run a Frame before they look for the window by
 * name.
 */
#include "ui/WindowScript.h"

#include "economy/PlayerItem.h"
#include "platform/TweenService.h"
#include "player/PlayerData.h"
#include "services/WebApi.h"
#include "support/LogCapture.h"
#include "ui/UiFixture.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace tapquest {
namespace {

struct WindowScriptTest : UiFixture {
    WindowScriptTest() { Load(); }

    platform::GameObject& OpenWindow() {
        platform::GameObject& window = WindowGui::Get().CreateWindowText("Info", "Text");
        // One frame passes so that the window is up and running, its opening sound included,
        // before a test acts on it.
        Frame();
        return window;
    }
};

TEST_F(WindowScriptTest, AWindowOpensAndClosesWithItsSounds) {
    platform::GameObject& window = OpenWindow();
    EXPECT_EQ(PlayedCount(SoundClips::WindowOpen), 1);
    window.GetComponent<WindowScript>()->Disappear();
    EXPECT_EQ(PlayedCount(SoundClips::WindowClose), 1);
}

TEST_F(WindowScriptTest, ClosingEndsEveryTweenCompletingFiniteOnesAndDestroysTheWindow) {
    platform::GameObject& window = OpenWindow();
    platform::GameObject& mover = Scene().CreateObject("Mover");
    platform::GameObject& pulse = Scene().CreateObject("Pulse");
    bool completed = false;
    // The move lasts ten seconds and only one frame is played, so reaching the target and the
    // callback can only be the work of Disappear.
    Scene().Tweens().Move(mover.GetTransform(), {4.0f, 2.0f}, 10.0f).OnComplete([&] {
        completed = true;
    });
    Scene()
        .Tweens()
        .Scale(pulse.GetTransform(), {0.8f, 0.8f}, 1.0f)
        .SetLoops(-1, platform::LoopType::YoYo);
    Frame();

    window.GetComponent<WindowScript>()->Disappear();
    EXPECT_TRUE(completed);
    EXPECT_EQ(mover.GetTransform().Position(), (platform::Vector2{4.0f, 2.0f}));
    EXPECT_EQ(Scene().Tweens().ActiveCount(), 0u) << "the endless pulse is gone too";
    // Right after the call the window is only marked for destruction. It can no longer be found
    // once the next frame has run.
    EXPECT_TRUE(window.IsDestroying());
    Frame();
    EXPECT_EQ(Scene().Find("WindowText", true), nullptr);
}

TEST_F(WindowScriptTest, AFailingTweenIsLoggedAndTheWindowStillCloses) {
    platform::GameObject& window = OpenWindow();
    platform::GameObject& mover = Scene().CreateObject("Mover");
    // The callback throws while Disappear completes the tween. The error must end up in the log
    // and not keep the window from being destroyed.
    Scene().Tweens().Move(mover.GetTransform(), {1.0f, 0.0f}, 5.0f).OnComplete([] {
        throw std::runtime_error("boom");
    });
    Frame();
    testsupport::LogCapture log;
    window.GetComponent<WindowScript>()->Disappear();
    EXPECT_TRUE(log.Contains("Kill all error boom"));
    Frame();
    EXPECT_EQ(Scene().Find("WindowText", true), nullptr);
}

TEST_F(WindowScriptTest, AWindowWithoutASoundPlayerStillOpensAndCloses) {
    // The player goes before the window opens, so neither the opening nor the closing may reach
    // the audio; the empty call list covers both.
    Scene().Destroy(sound->GetGameObject());
    platform::GameObject& window = OpenWindow();
    window.GetComponent<WindowScript>()->Disappear();
    Frame();
    EXPECT_TRUE(audio->calls.empty());
    EXPECT_EQ(Scene().Find("WindowText", true), nullptr);
}

TEST_F(WindowScriptTest, TheBackdropShowsOnlyWhenAsked) {
    platform::GameObject& window = OpenWindow();
    WindowScript& script = *window.GetComponent<WindowScript>();
    EXPECT_FALSE(script.fade_->ActiveSelf());
    script.EnableFade();
    EXPECT_TRUE(script.fade_->ActiveSelf());
}

TEST_F(WindowScriptTest, ClosingPassesTheInterstitialGateUnlessTheWindowSwitchedItOff) {
    // The gate also depends on the level, so the player is put at the lowest one that lets it
    // open.
    PlayerData::Get().SetCurrentGameLevel(WebApi::INTERSTITIAL_MIN_LEVEL);
    // The first pass starts the gate's clock; it opens once the interval is over.
    OpenWindow().GetComponent<WindowScript>()->Disappear();
    Frame();
    engine.Wall().Move(WebApi::INTERSTITIAL_INTERVAL_SECONDS);
    Play(1.1);
    // Capturing starts only now, so that nothing logged during the first pass can satisfy the
    // checks below.
    testsupport::LogCapture log;

    platform::GameObject& paid =
        WindowGui::Get().CreateWindowReward("", PlayerItem::CURRENCY_CRYSTALS, 15.0, true);
    Frame();
    paid.GetComponent<WindowScript>()->Disappear();
    Frame();
    EXPECT_FALSE(log.Contains("Interstitial gate open"));

    // The ordinary window closes right after the paid one and does open the gate. That shows the
    // interval was already over, and that the silence before came from the window's own switch.
    OpenWindow().GetComponent<WindowScript>()->Disappear();
    Frame();
    EXPECT_TRUE(log.Contains("Interstitial gate open"));
}

} // namespace
} // namespace tapquest
