// What the game's rules cost per frame late in a run, when every coin item is at level 1000 with
// all its item abilities bought: the head-up display's three values, the enemy's automatic
// damage, and the rows of the coin shop, whose purchase costs are cached by level and
// multiplier while their descriptions are rebuilt every frame.

#include "core/GameSession.h"
#include "core/Tools.h"
#include "core/Vocab.h"
#include "economy/ItemAbility.h"
#include "economy/PlayerItem.h"
#include "platform/FrameClock.h"
#include "platform/Log.h"
#include "platform/MemoryKeyValueStore.h"
#include "platform/WallClock.h"
#include "player/PlayerData.h"

#include <benchmark/benchmark.h>
#include <string>
#include <vector>

namespace {

using tapquest::PlayerData;
using tapquest::PlayerItem;

constexpr int LATE_GAME_LEVEL = 1000;
constexpr int SHOP_MULTIPLIER = 1;

// The per-frame work of one shop row: its description and the comparisons against the cached
// labels, with the cost recomputed only when the level or the multiplier changed.
struct ShopRow {
    explicit ShopRow(PlayerItem& shown) : item(&shown) {}

    PlayerItem* item;
    int cachedLevel = -1;
    std::string cachedDescription;
    int cachedItemLevel = -1;
    int cachedMultiplier = -1;
    double cachedCost = -1.0;
    double cachedCostLabel = -1.0;
    std::string costLabel;
    int cachedRank = -1;
    bool interactable = false;

    void Update(PlayerData& data) {
        const std::string description = item->GetDescription();
        if (item->GetLevel() != cachedLevel || description != cachedDescription) {
            cachedLevel = item->GetLevel();
            cachedDescription = description;
        }
        if (item->GetLevel() != cachedItemLevel || SHOP_MULTIPLIER != cachedMultiplier) {
            cachedItemLevel = item->GetLevel();
            cachedMultiplier = SHOP_MULTIPLIER;
            cachedCost = item->CalculateCostOfLevels(cachedItemLevel, SHOP_MULTIPLIER);
        }
        if (cachedCost != cachedCostLabel) {
            cachedCostLabel = cachedCost;
            costLabel = tapquest::Tools::NumberToString(cachedCost);
        }
        interactable = data.EnoughCurrency(item->GetCurrency(), cachedCost);
        if (item->GetRank() > 0 && item->GetRank() != cachedRank) {
            cachedRank = item->GetRank();
        }
        for (const tapquest::ItemAbility& ability : item->GetItemAbilities()) {
            if (item->GetLevel() >= ability.GetLevelRequired() && !ability.IsBought()) {
                benchmark::DoNotOptimize(data.EnoughCurrency(0, ability.GetCost()));
            }
        }
    }
};

void BM_LateGameRulesPerFrame(benchmark::State& state) {
    platform::Log::SetEchoToStderr(false);
    platform::MemoryKeyValueStore store;
    platform::WallClock clock;
    platform::FrameClock frames;
    tapquest::GameSession session(store, clock, frames, 1);
    tapquest::Vocab::SetLang(tapquest::Vocab::ENGLISH);
    tapquest::Vocab::Load();

    PlayerData& data = PlayerData::Get();
    std::vector<ShopRow> rows;
    for (PlayerItem* item : data.GetWeaponItems()) {
        item->SetLevel(LATE_GAME_LEVEL);
        for (tapquest::ItemAbility& ability : item->GetItemAbilities()) {
            ability.SetBoughtWithoutSave();
        }
        rows.emplace_back(*item);
    }
    data.SetCurrency(PlayerItem::CURRENCY_COINS, 1e300);
    for (ShopRow& row : rows) {
        row.Update(data);
    }

    for (auto _ : state) {
        benchmark::DoNotOptimize(data.CalculateTotalClickBaseAttack());
        benchmark::DoNotOptimize(data.CalculateTotalAutoAttack());
        benchmark::DoNotOptimize(data.GetCoins());
        benchmark::DoNotOptimize(data.CalculateTotalAutoAttack());
        for (ShopRow& row : rows) {
            row.Update(data);
        }
        benchmark::ClobberMemory();
    }
    state.counters["shopRows"] = static_cast<double>(rows.size());
    platform::Log::SetEchoToStderr(true);
}
BENCHMARK(BM_LateGameRulesPerFrame)->Unit(benchmark::kMicrosecond);

} // namespace
