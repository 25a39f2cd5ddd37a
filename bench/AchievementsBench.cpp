// What opening the achievements window costs: the window, its eleven rows with their medals
// and badges, and the frame that follows, in which every row checks whether its next level
// can be claimed.

#include "battle/GameSound.h"
#include "content/AchievementTemplates.h"
#include "content/HudTemplates.h"
#include "content/WindowTemplates.h"
#include "core/GameSession.h"
#include "core/Vocab.h"
#include "meta/WindowAchievementsScript.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/MemoryKeyValueStore.h"
#include "platform/Scene.h"
#include "ui/WindowGui.h"

#include <benchmark/benchmark.h>
#include <optional>

namespace {

constexpr double FRAME = 1.0 / 60.0;

// The window canvas with the achievements window registered, on a headless engine.
struct AchievementsScene {
    platform::MemoryKeyValueStore store;
    std::optional<tapquest::GameSession> session;
    platform::Engine engine;

    AchievementsScene() {
        platform::Log::SetEchoToStderr(false);
        session.emplace(store, engine.Wall(), engine.Clock(), 1);
        tapquest::Vocab::SetLang(tapquest::Vocab::ENGLISH);
        tapquest::Vocab::Load();
        engine.RegisterScene("Achievements", [](platform::Scene& scene) {
            tapquest::HudTemplates::AddTextures(scene.CreateObject("Textures"));
            scene.CreateObject("GameSound").AddComponent<tapquest::GameSound>();
            tapquest::AchievementTemplates::Register(
                tapquest::WindowTemplates::BuildCanvases(scene));
        });
        session->SetScene(&engine.LoadScene("Achievements"));
        tapquest::WindowGui::Get().Initialize();
        engine.Step(FRAME);
    }
};

void BM_OpenAchievementsWindow(benchmark::State& state) {
    AchievementsScene scene;
    for (auto _ : state) {
        auto& window = tapquest::WindowGui::Get().Open<tapquest::WindowAchievementsScript>();
        scene.engine.Step(FRAME);
        state.PauseTiming();
        scene.engine.CurrentScene()->Destroy(window.GetGameObject());
        scene.engine.Step(FRAME);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenAchievementsWindow)->Unit(benchmark::kMicrosecond);

} // namespace
