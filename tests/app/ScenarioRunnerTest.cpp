#include "app/ScenarioRunner.h"

#include "app/ClickCounter.h"
#include "app/DemoScene.h"
#include "app/HeadlessHost.h"
#include "app/ScenarioError.h"
#include "platform/Engine.h"
#include "platform/Text.h"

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
    std::vector<std::string> events;
    void OnApplicationPause(bool paused) override { events.push_back(paused ? "pause" : "resume"); }
    void OnApplicationFocus(bool focused) override {
        events.push_back(focused ? "focus on" : "focus off");
    }
};

// The demonstration scene on the headless host, with a script runner printing into `out`.
class ScenarioRunnerTest : public testing::Test {
protected:
    ScenarioRunnerTest() {
        DemoScene::Register(engine, dump);
        engine.LoadScene(DemoScene::NAME);
    }

    Outcome Run(const std::string& text) { return runner.Run(ScenarioScript::Parse(text, "t.tq")); }
    // The message of the error the script stops with.
    std::string Failure(const std::string& text) {
        try {
            Run(text);
        } catch (const ScenarioError& error) {
            return error.what();
        }
        return "no error";
    }

    platform::GameObject& Object(const char* name) { return *engine.CurrentScene()->Find(name); }
    std::string Label() { return Object("DemoCounter").GetComponent<platform::Text>()->GetText(); }
    std::int64_t Frame() { return engine.Clock().Frame(); }

    platform::Engine engine;
    StateDump dump;
    HeadlessHost host{engine};
    std::ostringstream out;
    ScenarioRunner runner{host, dump, out};
};

TEST_F(ScenarioRunnerTest, TappingTheButtonByNameOrByPointCountsAClick) {
    EXPECT_EQ(Label(), "Clicks: 0");
    EXPECT_EQ(Run("tap-object DemoButton"), Outcome::Finished);
    EXPECT_EQ(Label(), "Clicks: 1");
    // At 540x960 the button sits at a quarter of the height from the bottom.
    Run("tap 270 720\ntap 10 10\ntap 270 500");
    EXPECT_EQ(Label(), "Clicks: 2");
}

TEST_F(ScenarioRunnerTest, TapObjectAimsAtTheObjectAsDrawnInAnyWindowSize) {
    engine.GetScreen().Resize(1080, 1200);
    Run("frames 1\ntap-object DemoButton");
    EXPECT_EQ(Label(), "Clicks: 1");
}

TEST_F(ScenarioRunnerTest, APressLastsOneFrameAndTheReleaseComesOnTheNext) {
    Run("move 270 720");
    EXPECT_EQ(Frame(), 1);
    EXPECT_FALSE(engine.GetInput().GetButton(platform::Input::PRIMARY));
    Run("tap 270 720");
    EXPECT_EQ(Frame(), 3);
    EXPECT_TRUE(engine.GetInput().GetButtonUp(platform::Input::PRIMARY));
    EXPECT_FALSE(engine.GetInput().GetButton(platform::Input::PRIMARY));
    EXPECT_EQ(engine.GetInput().PointerPosition(), (platform::Vector2{270, 720}));
    // Moving onto the button and off again is no click.
    Run("move-object DemoButton\nmove 10 10");
    EXPECT_EQ(Label(), "Clicks: 1");
}

TEST_F(ScenarioRunnerTest, TimePassesInFramesOfASixtiethOfASecond) {
    const std::vector<std::pair<std::string, std::int64_t>> cases = {
        {"frames 0", 0},  {"frames 7", 7},  {"wait 0", 0},     {"wait 1", 60},
        {"wait 0.5", 30}, {"wait 0.01", 1}, {"wait 2.5", 150},
    };
    for (const auto& [line, frames] : cases) {
        const std::int64_t before = Frame();
        Run(line);
        EXPECT_EQ(Frame() - before, frames) << line;
    }
    EXPECT_NEAR(engine.Clock().Time(), (7 + 60 + 30 + 1 + 150) / 60.0, 1e-9);
}

TEST_F(ScenarioRunnerTest, DumpPrintsOneJsonLineOfTheState) {
    Run("dump\ntap-object DemoButton\nframes 3\ndump");
    std::istringstream lines(out.str());
    std::string first;
    std::string second;
    std::string extra;
    ASSERT_TRUE(std::getline(lines, first));
    ASSERT_TRUE(std::getline(lines, second));
    EXPECT_FALSE(std::getline(lines, extra));
    EXPECT_EQ(first, R"({"frame":0,"clicks":0,"objects":6,"tweens":1})");
    const auto state = nlohmann::json::parse(second);
    EXPECT_EQ(state["frame"], 5);
    EXPECT_EQ(state["clicks"], 1);
    EXPECT_EQ(state["objects"], engine.CurrentScene()->ObjectCount());
    EXPECT_EQ(state["tweens"], 1);
}

TEST_F(ScenarioRunnerTest, ClockMovesTheWallClockAndNothingElse) {
    engine.Wall().Freeze(1'700'000'000.0);
    Run("clock +3600\nclock -0.5\nclock +86400");
    EXPECT_DOUBLE_EQ(engine.Wall().Now(), 1'700'000'000.0 + 3600 - 0.5 + 86400);
    EXPECT_EQ(Frame(), 0);
}

TEST_F(ScenarioRunnerTest, PauseResumeAndFocusReachTheComponents) {
    auto& probe = engine.CurrentScene()->CreateObject("Probe").AddComponent<EventProbe>();
    Run("pause\nclock +600\nresume\nfocus off\nfocus on");
    EXPECT_EQ(probe.events, (std::vector<std::string>{"pause", "resume", "focus off", "focus on"}));
}

TEST_F(ScenarioRunnerTest, EventsTheApplicationCannotHaveAreRefused) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"resume", "t.tq:1: the game is not paused"},
        {"pause\npause", "t.tq:2: the game is already paused"},
        {"resume\nfocus on", "t.tq:2: the game already has focus"},
        {"focus off\nfocus off", "t.tq:2: the game has already lost focus"},
    };
    for (const auto& [script, message] : cases) {
        EXPECT_EQ(Failure(script), message) << script;
    }
}

TEST_F(ScenarioRunnerTest, ObjectsThatAreNotOnScreenStopTheScriptAtTheirLine) {
    Object("DemoSprite").SetActive(false);
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"frames 2\ntap-object Nobody", "t.tq:2: no object named 'Nobody'"},
        {"move-object DemoSprite",
         "t.tq:1: 'DemoSprite' is hidden: it was not drawn in the last frame"},
        {"\n\ntap 541 10", "t.tq:3: the point 541 10 is outside the 540x960 window"},
        {"move 10 961", "t.tq:1: the point 10 961 is outside the 540x960 window"},
    };
    for (const auto& [script, message] : cases) {
        EXPECT_EQ(Failure(script), message) << script;
    }
    // The line before the failing one has run; nothing after it does.
    EXPECT_EQ(Frame(), 2);
    EXPECT_EQ(Failure("tap-object DemoButton\ntap-object Nobody\ntap-object DemoButton"),
              "t.tq:2: no object named 'Nobody'");
    EXPECT_EQ(Label(), "Clicks: 1");
}

TEST_F(ScenarioRunnerTest, AHeadlessScriptWithAScreenshotIsRefusedBeforeItRuns) {
    EXPECT_EQ(Failure("tap-object DemoButton\nscreenshot shot.png"),
              "t.tq:2: screenshot needs a window");
    EXPECT_EQ(Frame(), 0);
    EXPECT_EQ(Label(), "Clicks: 0");
}

TEST_F(ScenarioRunnerTest, QuitEndsTheScriptThere) {
    EXPECT_EQ(Run("tap-object DemoButton\nquit\ntap-object DemoButton\ndump"), Outcome::Quit);
    EXPECT_EQ(Label(), "Clicks: 1");
    EXPECT_EQ(out.str(), "");
}

} // namespace
} // namespace tapquest
