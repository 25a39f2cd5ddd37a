// One frame of the whole game scene late in a run, as the headless game steps it: every coin
// item at level 1000 with all its item abilities bought, automatic taps on, the enemy being
// worn down and replaced, the coin shop listed, and no window open. This is the frame every
// per-frame check of the game controller and its components adds to.

#include "content/GameScene.h"
#include "core/GameSession.h"
#include "core/Vocab.h"
#include "economy/ItemAbility.h"
#include "economy/PlayerItem.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/MemoryKeyValueStore.h"
#include "platform/Scene.h"
#include "player/PlayerData.h"
#include "ui/WindowGui.h"

#include <benchmark/benchmark.h>
#include <string>

namespace {

constexpr int LATE_GAME_LEVEL = 1000;
constexpr double FRAME = 1.0 / 60.0;

// Closes whatever the start-up opened (rewards for time away, the day's reward, tutorials):
// the measured frames are the ordinary ones of a player who is playing.
void CloseEverything(platform::Scene& scene) {
    for (const char* canvas :
         {tapquest::WindowGui::WINDOW_CANVAS, tapquest::WindowGui::TUTORIAL_CANVAS}) {
        if (platform::GameObject* found = scene.Find(canvas, true)) {
            for (platform::GameObject* child : found->Children()) {
                scene.Destroy(*child);
            }
        }
    }
}

void BM_LateGameSceneFrame(benchmark::State& state) {
    platform::Log::SetEchoToStderr(false);
    platform::MemoryKeyValueStore store;
    platform::Engine engine;
    engine.SetStore(&store);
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
    // A minute of play settles the start-up: the shop lists its rows, the first checks ran.
    for (int i = 0; i < 60; ++i) {
        CloseEverything(*engine.CurrentScene());
        engine.Step(FRAME);
    }

    for (auto _ : state) {
        engine.Step(FRAME);
        state.PauseTiming();
        CloseEverything(*engine.CurrentScene());
        state.ResumeTiming();
    }
    platform::Log::SetEchoToStderr(true);
}
BENCHMARK(BM_LateGameSceneFrame)->Unit(benchmark::kMicrosecond);

} // namespace
