// What the item shop costs per frame late in a run: the weapons tab lists all 25 coin items at
// level 1000 with the multiplier at x1000, scrolled part way down the list, so every row checks
// its cached labels, its price and its place in the visible band each frame. And the frame of a
// purchase at x1000, where the bought row prices its next thousand levels afresh, or where the
// purchase lists a further item below the others.

#include "battle/GameSound.h"
#include "content/HudTemplates.h"
#include "content/ShopTemplates.h"
#include "content/WindowTemplates.h"
#include "core/GameSession.h"
#include "core/Vocab.h"
#include "economy/PlayerItem.h"
#include "platform/Canvas.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/MemoryKeyValueStore.h"
#include "platform/Scene.h"
#include "platform/ScrollView.h"
#include "player/PlayerData.h"
#include "ui/ButtonShopMultiplier.h"
#include "ui/ItemShop.h"
#include "ui/PanelShopItem.h"
#include "ui/WindowPrefabs.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <optional>

namespace {

using tapquest::ItemShop;
using tapquest::PlayerData;
using tapquest::PlayerItem;

constexpr int LATE_GAME_LEVEL = 1000;
constexpr int MULTIPLIER = 1000;
constexpr double FRAME = 1.0 / 60.0;
// Reference units the list is scrolled down: the rows about a third of the way down show.
constexpr float SCROLLED = 1500.0f;

// The game screen with the shop at its bottom, as the game scene builds it, on a headless
// engine in a 540×960 window.
struct ShopScene {
    platform::MemoryKeyValueStore store;
    std::optional<tapquest::GameSession> session;
    platform::Engine engine;
    ItemShop* shop = nullptr;

    ShopScene() {
        platform::Log::SetEchoToStderr(false);
        session.emplace(store, engine.Wall(), engine.Clock(), 1);
        tapquest::Vocab::SetLang(tapquest::Vocab::ENGLISH);
        tapquest::Vocab::Load();
        engine.RegisterScene("Shop", [this](platform::Scene& scene) {
            platform::GameObject& gui = scene.CreateInterfaceObject("GuiCanvas");
            gui.AddComponent<platform::Canvas>();
            tapquest::HudTemplates::AddTextures(scene.CreateObject("Textures"));
            scene.CreateObject("GameSound").AddComponent<tapquest::GameSound>();
            tapquest::ShopTemplates::Register(tapquest::WindowTemplates::BuildCanvases(scene));
            shop = &tapquest::ShopTemplates::Build(gui);
        });
        session->SetScene(&engine.LoadScene("Shop"));
        engine.Step(FRAME);

        PlayerData& player = PlayerData::Get();
        for (PlayerItem* item : player.GetWeaponItems()) {
            item->SetLevel(LATE_GAME_LEVEL);
        }
        player.SetCurrency(PlayerItem::CURRENCY_COINS, 1e300);
        shop->Initialize();
        engine.CurrentScene()->FindObjectOfType<tapquest::ButtonShopMultiplier>()->SetMultiplier(
            MULTIPLIER);
        engine.CurrentScene()
            ->Find(tapquest::ShopTemplates::SHOP_LIST)
            ->GetComponent<platform::ScrollView>()
            ->ScrollBy(SCROLLED);
        engine.Step(FRAME);
    }
};

void BM_ShopFrameWithAllCoinRowsScrolled(benchmark::State& state) {
    ShopScene scene;
    if (scene.shop->GetCurrentPanelShopItems().size() != 25) {
        state.SkipWithError("the weapons tab does not list every coin item");
        return;
    }
    for (auto _ : state) {
        scene.engine.GetInput().BeginFrame();
        scene.engine.Step(FRAME);
    }
}
BENCHMARK(BM_ShopFrameWithAllCoinRowsScrolled)->Unit(benchmark::kMicrosecond);

// One purchase at x1000 and the frame after it, in which every row updates and the bought
// one prices its next thousand levels.
void BM_ShopFrameOfAPurchaseAtX1000(benchmark::State& state) {
    ShopScene scene;
    tapquest::PanelShopItem& row = *scene.shop->GetCurrentPanelShopItems().at(12);
    for (auto _ : state) {
        row.OnClickBuy();
        scene.engine.GetInput().BeginFrame();
        scene.engine.Step(FRAME);
    }
    state.counters["level"] = row.GetItemLevel();
}
BENCHMARK(BM_ShopFrameOfAPurchaseAtX1000)->Unit(benchmark::kMicrosecond);

// The purchase that lists a further item: the 24th coin item's first thousand levels list the
// 25th, whose row and ability buttons are made in the frame of the purchase.
void BM_ShopFrameOfAPurchaseThatListsTheNextItem(benchmark::State& state) {
    ShopScene scene;
    PlayerItem& last = *PlayerData::Get().GetWeaponItems().at(23);
    for (auto _ : state) {
        state.PauseTiming();
        last.SetLevel(0);
        scene.shop->InitWeaponShop();
        scene.engine.Step(FRAME);
        tapquest::PanelShopItem& row = *scene.shop->GetCurrentPanelShopItems().back();
        state.ResumeTiming();
        row.OnClickBuy();
        scene.engine.GetInput().BeginFrame();
        scene.engine.Step(FRAME);
    }
    state.counters["rows"] = static_cast<double>(scene.shop->GetCurrentPanelShopItems().size());
}
BENCHMARK(BM_ShopFrameOfAPurchaseThatListsTheNextItem)->Unit(benchmark::kMicrosecond);

} // namespace
