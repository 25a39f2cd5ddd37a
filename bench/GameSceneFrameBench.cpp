// One frame of the whole game scene late in a run, as the headless game steps it: every coin
// item at level 1000 with all its item abilities bought, automatic taps on, the enemy being
// worn down and replaced, the coin shop listed, and no window open (or, with the argument 1,
// only the achievements window, whose eleven rows check their claim buttons every frame; with
// the argument 2, no window but a sync folder as the cloud copy, so every stored change is also
// mirrored to it). This is the frame every per-frame check of the game controller and its
// components adds to.

#include "BenchFolder.h"
#include "content/GameScene.h"
#include "core/GameSession.h"
#include "core/Vocab.h"
#include "economy/ItemAbility.h"
#include "economy/PlayerItem.h"
#include "meta/WindowAchievementsScript.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/MemoryKeyValueStore.h"
#include "platform/Scene.h"
#include "platform/SyncFolderCloudService.h"
#include "player/PlayerData.h"
#include "ui/WindowGui.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <string>

namespace {

constexpr int LATE_GAME_LEVEL = 1000;
constexpr double FRAME = 1.0 / 60.0;

// Closes whatever the game opened by itself (rewards for time away, the day's reward,
// tutorials) but `keep`: the measured frames are the ordinary ones of a player who is playing.
void CloseEverything(platform::Scene& scene, const platform::GameObject* keep) {
    for (const char* canvas :
         {tapquest::WindowGui::WINDOW_CANVAS, tapquest::WindowGui::TUTORIAL_CANVAS}) {
        if (platform::GameObject* found = scene.Find(canvas, true)) {
            for (platform::GameObject* child : found->Children()) {
                if (child != keep) {
                    scene.Destroy(*child);
                }
            }
        }
    }
}

void BM_LateGameSceneFrame(benchmark::State& state) {
    platform::Log::SetEchoToStderr(false);
    const BenchFolder sync;
    platform::MemoryKeyValueStore store;
    platform::Engine engine;
    engine.SetStore(&store);
    if (state.range(0) == 2) {
        engine.SetCloudSave(std::make_unique<platform::SyncFolderCloudService>(
            sync.Path(), "bench", engine.Callbacks(),
            platform::SyncFolderCloudService::Validator{}));
    }
    tapquest::GameSession session(store, engine.Wall(), engine.Clock(), 1);
    tapquest::Vocab::SetLang(tapquest::Vocab::ENGLISH);
    tapquest::GameScene::Register(engine);
    engine.LoadScene(tapquest::GameScene::GAME_SCENE);
    engine.Step(FRAME);

    tapquest::PlayerData& data = tapquest::PlayerData::Get();
    for (tapquest::PlayerItem* item : data.GetWeaponItems()) {
        item->SetLevel(LATE_GAME_LEVEL);
        for (tapquest::ItemAbility& ability : item->GetItemAbilities()) {
            ability.SetBoughtWithoutSave();
        }
    }
    data.SetCurrency(tapquest::PlayerItem::CURRENCY_COINS, 1e300);
    // A second of play settles the start-up: the shop lists its rows, the first checks ran.
    for (int i = 0; i < 60; ++i) {
        CloseEverything(*engine.CurrentScene(), nullptr);
        engine.Step(FRAME);
    }
    const platform::GameObject* keep = nullptr;
    if (state.range(0) == 1) {
        keep =
            &tapquest::WindowGui::Get().Open<tapquest::WindowAchievementsScript>().GetGameObject();
        engine.Step(FRAME);
    }

    // The service answers every mirrored write with a "Store success" line: their count shows
    // how much of the frame went through the mirror.
    double mirrored = 0.0;
    const int listener = platform::Log::Subscribe([&mirrored](const std::string& line) {
        if (line.starts_with("Store success")) {
            mirrored += 1.0;
        }
    });
    for (auto _ : state) {
        engine.Step(FRAME);
        state.PauseTiming();
        CloseEverything(*engine.CurrentScene(), keep);
        state.ResumeTiming();
    }
    platform::Log::Unsubscribe(listener);
    state.counters["mirrored"] = benchmark::Counter(mirrored, benchmark::Counter::kAvgIterations);
    if (state.range(0) == 2 && !data.LoadedCloudData()) {
        state.SkipWithError("the sync folder's mirror never went live");
    }
    platform::Log::SetEchoToStderr(true);
}
BENCHMARK(BM_LateGameSceneFrame)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

} // namespace
