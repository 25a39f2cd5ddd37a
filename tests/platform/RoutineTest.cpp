/*
 * Checks how routines started on a component run, wait and end. Each step writes its name and the
 * frame number to a journal, and the tests step the engine by tenths of a second and compare the
 * entries. A routine runs up to its first wait inside StartRoutine; later frames carry it on, as
 * long as its owner lives.
 */
#include "platform/Routine.h"

#include "platform/Engine.h"
#include "platform/Scene.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace platform {
namespace {

class Runner : public Component {
public:
    explicit Runner(std::vector<std::string>& journal) : journal_(journal) {}

    Routine Steps() {
        // The frame number in the entry shows when the step ran, not just that it did.
        journal_.push_back("begin@" + std::to_string(GetScene().Clock().Frame()));
        co_await NextFrame{};
        journal_.push_back("next@" + std::to_string(GetScene().Clock().Frame()));
        co_await WaitSeconds{0.5};
        journal_.push_back("waited@" + std::to_string(GetScene().Clock().Frame()));
    }
    // Throws only after a wait, so the error arises while a frame resumes the routine and not
    // inside StartRoutine.
    Routine Fails() {
        co_await NextFrame{};
        throw std::runtime_error("routine failed");
    }

private:
    std::vector<std::string>& journal_;
};

struct RoutineFixture : ::testing::Test {
    std::vector<std::string> journal; // outlives the scene, whose teardown still writes to it
    Engine engine;
    // Members are initialised in the order they are declared: the engine has to come before the
    // scene it loads, and the scene before the runner.
    Scene& scene = [this]() -> Scene& {
        engine.RegisterScene("Test", [](Scene&) {});
        return engine.LoadScene("Test");
    }();
    Runner& runner = scene.CreateObject("runner").AddComponent<Runner>(journal);

    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            engine.Step(0.1);
        }
    }
};

TEST_F(RoutineFixture, RunsAtOnceThenResumesOnLaterFramesAndAfterEngineSeconds) {
    runner.StartRoutine(runner.Steps());
    EXPECT_EQ(journal, std::vector<std::string>{"begin@0"});
    Frames(1);
    EXPECT_EQ(journal.back(), "next@1");
    // Half a second at 0.1 s a frame: frames 2 to 5 still wait, frame 6 resumes.
    Frames(4);
    EXPECT_EQ(journal.size(), 2u);
    Frames(1);
    EXPECT_EQ(journal.back(), "waited@6");
}

TEST_F(RoutineFixture, EndsWithItsOwner) {
    runner.StartRoutine(runner.Steps());
    // The routine is waiting for the next frame here, and that wait never ends: ten frames add no
    // entry.
    scene.Destroy(runner.GetGameObject());
    Frames(10);
    EXPECT_EQ(journal, std::vector<std::string>{"begin@0"});
}

TEST_F(RoutineFixture, AnErrorInsideIsLoggedAndEndsOnlyThatRoutine) {
    testsupport::LogCapture log;
    runner.StartRoutine(runner.Fails());
    // Same owner as the failing routine, yet it goes through all its steps.
    runner.StartRoutine(runner.Steps());
    Frames(7);
    EXPECT_EQ(log.lines,
              std::vector<std::string>{"Exception in routine of runner: routine failed"});
    EXPECT_EQ(journal.back(), "waited@6");
}

} // namespace
} // namespace platform
