/*
 * Runs short scripts against the real game on a headless host and checks the input, time, events
 * and output they produce. Run parses the text and hands it to the runner, whose commands step the
 * engine; Failure does the same but returns the message of the error that stopped the script.
 * Engine, player and wall clock live as long as the test, so a second Run continues where the
 * first one stopped. Many expectations are frame counts, which depend on how many frames each
 * command takes.
 */
#include "app/ScenarioRunner.h"

#include "app/GameStateDump.h"
#include "app/HeadlessHost.h"
#include "app/ScenarioError.h"
#include "game/GameSceneFixture.h"
#include "platform/Engine.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

namespace tapquest {
namespace {

using Outcome = ScenarioRunner::Outcome;

// Writes down the application events it hears.
class EventProbe : public platform::Component {
public:
    // Kept in order of arrival, so tests can check the sequence as well as the kinds of event.
    std::vector<std::string> events;
    void OnApplicationPause(bool paused) override { events.push_back(paused ? "pause" : "resume"); }
    void OnApplicationFocus(bool focused) override {
        events.push_back(focused ? "focus on" : "focus off");
    }
};

// The game, from its boot scene, on the headless host, with a script runner printing into
// `out`. Scripts give the boot scene and the controller their first frames before they aim at
// the enemy.
class ScenarioRunnerTest : public GameSceneFixture {
protected:
    // The boot scene is loaded but no frame is stepped, so scripts start at frame 0 with no enemy
    // yet. That is why many of them begin with "frames 2".
    ScenarioRunnerTest() {
        GameStateDump::AddTo(dump);
        GameScene::Register(engine);
        engine.LoadScene(GameScene::BOOT_SCENE);
    }

    // The name "t.tq" is what error messages start with. Line numbers restart at 1 with each call,
    // though the game state carries over.
    Outcome Run(const std::string& text) { return runner.Run(ScenarioScript::Parse(text, "t.tq")); }
    // The message of the error the script stops with.
    std::string Failure(const std::string& text) {
        try {
            Run(text);
        } catch (const ScenarioError& error) {
            return error.what();
        }
        // A script that unexpectedly succeeds yields this text, so the comparison in the test
        // fails with a readable value.
        return "no error";
    }

    double Taps() { return Player().GetPlayerStat("stat_taps_on_enemies"); }
    std::int64_t FrameNumber() { return engine.Clock().Frame(); }

    // Members are built in this order, and the runner takes the three above it, so it has to stay
    // last.
    StateDump dump;
    HeadlessHost host{engine};
    std::ostringstream out;
    ScenarioRunner runner{host, dump, out};
};

TEST_F(ScenarioRunnerTest, TappingTheEnemyByNameOrByPointHitsIt) {
    EXPECT_EQ(Run("frames 2\ntap-object Enemy"), Outcome::Finished);
    EXPECT_EQ(Taps(), 1.0);
    EXPECT_EQ(Enemy().GetHealth(), 9.0);
    // At 540x960 the enemy stands a little above the middle; the top left corner is no enemy.
    Run("tap 270 420\ntap 10 10");
    // Two taps ran but only one more hit was counted, so the tap in the corner missed.
    EXPECT_EQ(Taps(), 2.0);
}

TEST_F(ScenarioRunnerTest, TapObjectAimsAtTheObjectAsDrawnInAnyWindowSize) {
    // The new window is wider in shape, 0.9 against 0.5625 for 540x960, so the aim has to come
    // from where the enemy is drawn in this window.
    engine.GetScreen().Resize(1080, 1200);
    Run("frames 2\ntap-object Enemy");
    EXPECT_EQ(Taps(), 1.0);
}

TEST_F(ScenarioRunnerTest, APressLastsOneFrameAndTheReleaseComesOnTheNext) {
    // A move takes one frame and a tap two, one for the press and one for the release: 1 + 2 = 3.
    // The script ends on the release frame, so GetButtonUp is still true afterwards while
    // GetButton is already false.
    Run("move 270 560");
    EXPECT_EQ(FrameNumber(), 1);
    EXPECT_FALSE(engine.GetInput().GetButton(platform::Input::PRIMARY));
    Run("tap 270 560");
    EXPECT_EQ(FrameNumber(), 3);
    EXPECT_TRUE(engine.GetInput().GetButtonUp(platform::Input::PRIMARY));
    EXPECT_FALSE(engine.GetInput().GetButton(platform::Input::PRIMARY));
    EXPECT_EQ(engine.GetInput().PointerPosition(), (platform::Vector2{270, 560}));
    // Moving onto the settings button and off again is no click: no window opens.
    Run("move-object ButtonSettings\nmove 10 10\nframes 2");
    EXPECT_EQ(Windows(), std::vector<std::string>{});
    Run("tap-object ButtonSettings\nframes 1");
    EXPECT_EQ(Windows(), std::vector<std::string>{"WindowSettings"});
}

TEST_F(ScenarioRunnerTest, KeysArePressedForAFrameAndReleasedOnTheNext) {
    // Two frames of waiting plus press and release make 4. Space counts as one tap on the enemy.
    Run("frames 2\nkey space");
    EXPECT_EQ(FrameNumber(), 4);
    EXPECT_EQ(Taps(), 1.0);
    EXPECT_FALSE(engine.GetInput().GetKey(platform::Key::Space));
    Run("key escape\nframes 1");
    EXPECT_EQ(Windows(), std::vector<std::string>{"WindowSettings"});
    Run("key escape\nframes 1");
    EXPECT_EQ(Windows(), std::vector<std::string>{});
    // Alt is held while Enter goes down: the window is asked to leave or enter full screen.
    Run("key alt+enter");
    EXPECT_TRUE(engine.GetScreen().TakeFullscreenToggle());
    // Every key of a combination is let go, not just the last one, or Alt would stay held for
    // later commands.
    EXPECT_FALSE(engine.GetInput().GetKey(platform::Key::Alt));
}

TEST_F(ScenarioRunnerTest, TimePassesInFramesOfASixtiethOfASecond) {
    // Seconds are turned into whole frames at 60 per second: 2.5 gives 150. A wait of 0.01 is 0.6
    // of a frame and still takes one, while 0 takes none.
    const std::vector<std::pair<std::string, std::int64_t>> cases = {
        {"frames 0", 0},  {"frames 7", 7},  {"wait 0", 0},     {"wait 1", 60},
        {"wait 0.5", 30}, {"wait 0.01", 1}, {"wait 2.5", 150},
    };
    for (const auto& [line, frames] : cases) {
        const std::int64_t before = FrameNumber();
        Run(line);
        EXPECT_EQ(FrameNumber() - before, frames) << line;
    }
    // The rows add up to 248 frames, about 4.13 seconds on the game clock.
    EXPECT_NEAR(engine.Clock().Time(), (7 + 60 + 30 + 1 + 150) / 60.0, 1e-9);
}

TEST_F(ScenarioRunnerTest, DumpPrintsOneJsonLineOfTheState) {
    Run("dump\nframes 2\ntap-object Enemy\nframes 3\ndump");
    std::istringstream lines(out.str());
    std::string first;
    std::string second;
    std::string extra;
    ASSERT_TRUE(std::getline(lines, first));
    ASSERT_TRUE(std::getline(lines, second));
    // Two dump commands must print exactly two lines, so the JSON may not contain line breaks of
    // its own.
    EXPECT_FALSE(std::getline(lines, extra));
    // The boot scene holds only its loader: no enemy and no boss timer yet.
    const auto boot = nlohmann::json::parse(first);
    EXPECT_EQ(boot["frame"], 0);
    EXPECT_EQ(boot["level"], 0);
    EXPECT_EQ(boot["enemy"], nullptr);
    EXPECT_EQ(boot["objects"], 1);
    const auto state = nlohmann::json::parse(second);
    // Two frames, two for the tap and three more make 7; dump itself takes none. As it is the last
    // command, the live counts below can be compared with what it printed.
    EXPECT_EQ(state["frame"], 7);
    EXPECT_EQ(state["enemy"]["health"], 9.0);
    EXPECT_EQ(state["stats"]["stat_taps_on_enemies"], 1.0);
    EXPECT_EQ(state["objects"], engine.CurrentScene()->ObjectCount());
    EXPECT_EQ(state["tweens"], engine.Tweens().ActiveCount());
}

TEST_F(ScenarioRunnerTest, ClockMovesTheWallClockAndNothingElse) {
    // Freezing the wall clock leaves the script as the only thing that moves it, which makes the
    // exact sum below possible.
    engine.Wall().Freeze(1'700'000'000.0);
    Run("clock +3600\nclock -0.5\nclock +86400");
    EXPECT_DOUBLE_EQ(engine.Wall().Now(), 1'700'000'000.0 + 3600 - 0.5 + 86400);
    EXPECT_EQ(FrameNumber(), 0);
}

TEST_F(ScenarioRunnerTest, AClockMovedPastACenturyStopsTheScriptAtItsLine) {
    engine.Wall().Freeze(1'700'000'000.0);
    EXPECT_EQ(Failure("clock +60\nclock +1e300"),
              "t.tq:2: the wall clock cannot move by 1e+300 s: it stays within 3155760000 s (a "
              "century) of the time it follows");
    // The first line's 60 seconds stay in effect; the refused move changes nothing.
    EXPECT_DOUBLE_EQ(engine.Wall().Now(), 1'700'000'060.0);
}

TEST_F(ScenarioRunnerTest, PauseResumeAndFocusReachTheComponents) {
    auto& probe = engine.CurrentScene()->CreateObject("Probe").AddComponent<EventProbe>();
    Run("pause\nclock +600\nresume\nfocus off\nfocus on");
    EXPECT_EQ(probe.events, (std::vector<std::string>{"pause", "resume", "focus off", "focus on"}));
}

TEST_F(ScenarioRunnerTest, APausedGameRunsNoFramesWhileItsWallClockGoesOn) {
    Player().SetCurrentGameLevel(4);
    engine.Wall().Freeze(1'700'000'000.0);
    // Three frames run before the pause. Afterwards "wait 40" adds 40 seconds to the wall clock
    // and 600 frames add 600 / 60 = 10, while the frame number stands still.
    Run("frames 3\npause\nwait 40\nframes 600");
    EXPECT_EQ(FrameNumber(), 3);
    EXPECT_DOUBLE_EQ(engine.Wall().Now(), 1'700'000'000.0 + 40 + 10);
    // The boss timer has not run out behind the background window.
    Run("resume\nframes 1");
    EXPECT_EQ(Player().GetCurrentGameLevel(), 4);
    // Four frames in all have run, about 0.067 seconds, so the timer may have lost less than 0.1.
    // Had the 50 paused seconds counted, it would be far lower.
    EXPECT_GT(GetLogic().GetBossTimer(), Logic::BOSS_TIMER - 0.1f);
}

TEST_F(ScenarioRunnerTest, EventsTheApplicationCannotHaveAreRefused) {
    // The order of the rows matters, because each script starts in the state the one before left.
    // The second leaves the game paused, so the third has to resume first; the fifth does so
    // again, which is why the last two open with "resume".
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"resume", "t.tq:1: the game is not paused"},
        {"pause\npause", "t.tq:2: the game is already paused"},
        {"resume\nfocus on", "t.tq:2: the game already has focus"},
        {"focus off\nfocus off", "t.tq:2: the game has already lost focus"},
        {"pause\ntap 10 10",
         "t.tq:2: the game is paused: a window in the background takes no input"},
        {"resume\npause\nmove-object Enemy",
         "t.tq:3: the game is paused: a window in the background takes no input"},
        {"resume\npause\nkey space",
         "t.tq:3: the game is paused: a window in the background takes no input"},
    };
    for (const auto& [script, message] : cases) {
        EXPECT_EQ(Failure(script), message) << script;
    }
}

TEST_F(ScenarioRunnerTest, ObjectsThatAreNotOnScreenStopTheScriptAtTheirLine) {
    Run("frames 2");
    // The button still exists but is not drawn, which has to give a different message from a name
    // that matches nothing.
    Object("ButtonAbility").SetActive(false);
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"frames 2\ntap-object Nobody", "t.tq:2: no object named 'Nobody'"},
        {"move-object ButtonAbility",
         "t.tq:1: 'ButtonAbility' is hidden: it was not drawn in the last frame"},
        {"\n\ntap 541 10", "t.tq:3: the point 541 10 is outside the 540x960 window"},
        {"move 10 961", "t.tq:1: the point 10 961 is outside the 540x960 window"},
    };
    for (const auto& [script, message] : cases) {
        EXPECT_EQ(Failure(script), message) << script;
    }
    // The line before the failing one has run; nothing after it does.
    EXPECT_EQ(FrameNumber(), 4);
    EXPECT_EQ(Failure("tap-object Enemy\ntap-object Nobody\ntap-object Enemy"),
              "t.tq:2: no object named 'Nobody'");
    EXPECT_EQ(Taps(), 1.0);
}

TEST_F(ScenarioRunnerTest, AHeadlessScriptWithAScreenshotIsRefusedBeforeItRuns) {
    EXPECT_EQ(Failure("frames 2\ntap-object Enemy\nscreenshot shot.png"),
              "t.tq:3: screenshot needs a window");
    // Frame 0 shows that the whole script is checked before its first line runs, although the
    // screenshot comes last.
    EXPECT_EQ(FrameNumber(), 0);
}

TEST_F(ScenarioRunnerTest, QuitEndsTheScriptThere) {
    // Quit is reported as its own outcome, distinct from Finished. The second tap and the dump
    // after it are skipped, so there is one hit and no output.
    EXPECT_EQ(Run("frames 2\ntap-object Enemy\nquit\ntap-object Enemy\ndump"), Outcome::Quit);
    EXPECT_EQ(Taps(), 1.0);
    EXPECT_EQ(out.str(), "");
}

} // namespace
} // namespace tapquest
