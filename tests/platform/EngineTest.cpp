/*
 * Checks what the engine does around a frame: the full-screen shortcut, scene switches, the frame
 * clock, and what it asks of the store, the cloud save and the services. Most of it happens inside
 * Step, so a test sets something up, steps, and then looks at the result. Counting fakes stand in
 * for the store and the cloud save, and the tests read their totals. Pause and Quit act at once,
 * without a step.
 */
#include "platform/Engine.h"

#include "platform/Scene.h"
#include "support/FakeCloudSaveService.h"

#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform {
namespace {

// Counts what the engine asks of a store.
class CountingStore : public KeyValueStore {
public:
    // Reads return the caller's fallback and writes are dropped, so to the engine the store looks
    // empty throughout.
    int GetInt(const std::string&, int fallback) const override { return fallback; }
    std::string GetString(const std::string&, const std::string& fallback) const override {
        return fallback;
    }
    bool HasKey(const std::string&) const override { return false; }
    void SetInt(const std::string&, int) override {}
    void SetString(const std::string&, const std::string&) override {}
    void CommitFrame() override { ++commits; }
    void Save() override { ++saves; }
    void Backup(const std::string& /*reason*/) override {}
    SaveFault Fault() const override { return SaveFault::None; }

    int commits = 0;
    int saves = 0;
};

class Loader : public Component {
public:
    // Asks for the load from inside a running frame, while the scene that holds this component is
    // still being updated.
    void Start() override { load = GetScene().GetEngine().LoadSceneAsync("Game"); }
    std::shared_ptr<const SceneLoad> load;
};

TEST(EngineTest, F11OrAltAndEnterAskTheWindowToSwitchFullScreenOnce) {
    // Order matters for the chord: Alt has to be down when Enter is pressed, so Enter followed by
    // Alt asks for nothing.
    struct Case {
        std::vector<Key> pressed; // in this order
        bool asked;
    };
    const std::vector<Case> cases = {
        {{Key::F11}, true},
        {{Key::Alt, Key::Enter}, true},
        {{Key::Enter, Key::Alt}, false},
        {{Key::Enter}, false},
        {{Key::Alt}, false},
        {{Key::Escape}, false},
        {{Key::Space, Key::Enter}, false},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        for (const bool letGo : {false, true}) {
            Engine engine;
            for (const Key key : cases[i].pressed) {
                engine.GetInput().PressKey(key);
            }
            // A quick chord can be let go within the frame it was pressed in.
            if (letGo) {
                engine.GetInput().ReleaseKeys();
            }
            engine.Step(1.0 / 60.0);
            EXPECT_EQ(engine.GetScreen().TakeFullscreenToggle(), cases[i].asked)
                << "case " << i << (letGo ? ", let go" : ", held");
            // Taking the request also clears it, so a second call within the same frame finds
            // none.
            EXPECT_FALSE(engine.GetScreen().TakeFullscreenToggle());
            // Held on, or let go, the keys ask no more.
            engine.GetInput().BeginFrame();
            engine.Step(1.0 / 60.0);
            EXPECT_FALSE(engine.GetScreen().TakeFullscreenToggle()) << "case " << i;
        }
    }
}

TEST(EngineTest, AnAsyncLoadSwitchesScenesAtTheEndOfTheFrame) {
    Engine engine;
    engine.RegisterScene("Boot", [](Scene& s) { s.CreateObject("Loader").AddComponent<Loader>(); });
    engine.RegisterScene("Game", [](Scene& s) { s.CreateObject("Logic"); });
    engine.LoadScene("Boot");
    Loader* loader = engine.CurrentScene()->Find("Loader")->GetComponent<Loader>();
    // Taken before the step because the switch destroys the old scene and leaves the raw pointer
    // dangling. The handle turns false instead.
    Ref<Loader> handle(loader);
    engine.Step(1.0 / 60);
    EXPECT_EQ(engine.CurrentScene()->Name(), "Game");
    EXPECT_NE(engine.CurrentScene()->Find("Logic"), nullptr);
    EXPECT_FALSE(handle);
}

TEST(EngineTest, AnUnknownSceneIsRefused) {
    Engine engine;
    EXPECT_THROW(engine.LoadScene("Nowhere"), std::invalid_argument);
    // The unknown name is refused at the call itself, not later when the switch would take place.
    EXPECT_THROW(engine.LoadSceneAsync("Nowhere"), std::invalid_argument);
}

TEST(EngineTest, CommitsEveryFrameAndSavesOnPauseAndQuit) {
    Engine engine;
    CountingStore store;
    engine.SetStore(&store);
    engine.Step(1.0 / 60);
    engine.Step(1.0 / 60);
    EXPECT_EQ(store.commits, 2);
    engine.Pause(true);
    engine.Pause(false);
    engine.Quit();
    // Three calls but two saves: resuming with Pause(false) adds none.
    EXPECT_EQ(store.saves, 2);
}

TEST(EngineTest, FlushesTheCloudSaveOnPauseAndQuitOnly) {
    Engine engine;
    auto service = std::make_unique<testsupport::FakeCloudSaveService>(engine.Callbacks());
    // Moving the unique_ptr hands over ownership but leaves the object where it is, so this
    // reference stays good while the engine keeps the service.
    const testsupport::FakeCloudSaveService& cloud = *service;
    engine.SetCloudSave(std::move(service));
    engine.Step(1.0 / 60);
    engine.Pause(false);
    EXPECT_EQ(cloud.flushes, 0);
    engine.Pause(true);
    EXPECT_EQ(cloud.flushes, 1);
    engine.Quit();
    EXPECT_EQ(cloud.flushes, 2);
}

TEST(EngineTest, ServiceCallbacksArriveAtTheStartOfTheNextFrame) {
    Engine engine;
    std::string failure;
    // No advertising service has been set, so the request fails. Even then the failure callback
    // must not run inside the call: the message is still empty afterwards and arrives with the
    // next step.
    engine.Ads().LoadRewardedAd(
        "unit", [](std::shared_ptr<RewardedAd>) {},
        [&failure](const std::string& message) { failure = message; });
    EXPECT_TRUE(failure.empty());
    engine.Step(1.0 / 60);
    EXPECT_EQ(failure, "No advertising service");
}

TEST(EngineTest, TheFrameClockAdvancesByTheGivenTime) {
    Engine engine;
    // Unequal steps tell the total from the last step: the time is 0.25 + 0.5 = 0.75 seconds,
    // while the delta is 0.5.
    engine.Step(0.25);
    engine.Step(0.5);
    EXPECT_EQ(engine.Clock().Frame(), 2);
    EXPECT_DOUBLE_EQ(engine.Clock().Time(), 0.75);
    EXPECT_DOUBLE_EQ(engine.Clock().DeltaTime(), 0.5);
    EXPECT_DOUBLE_EQ(engine.Clock().Milliseconds(), 750.0);
}

} // namespace
} // namespace platform
