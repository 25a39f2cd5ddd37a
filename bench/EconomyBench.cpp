#include "economy/ItemCatalogue.h"
#include "economy/ItemOwner.h"

#include <benchmark/benchmark.h>

namespace tapquest {
namespace {

// Prices do not depend on the damage factors or the store, so the owner only has to exist.
class LateGameOwner : public ItemOwner {
public:
    void StorePlayerItem(const PlayerItem&) override {}
    void IncreasePlayerStat(const std::string&, double) override {}
    double CalculateTotalDamageToAutoAttackItemsMultiplier() override { return 1.0; }
    double CalculateTotalDamageToAllItemsByItemAbilityMultiplier() override { return 1.0; }
    double CalculateTotalDamageMultiplier() override { return 1.0; }
    bool IsPlayerAbilityActive(int) override { return false; }
    double CalculateAbilityDamageBoostCoef() override { return 2.0; }
};

constexpr int LATE_LEVEL = 1000;
constexpr int MULTIPLIER = 1000;

// Every coin item at level 1000 with all its abilities bought.
class LateGame {
public:
    LateGame() {
        for (PlayerItem* item : catalogue.GetWeaponItems()) {
            item->SetLevel(LATE_LEVEL);
            for (ItemAbility& ability : item->GetItemAbilities()) {
                ability.SetBoughtWithoutSave();
            }
        }
    }

    LateGameOwner owner;
    ItemCatalogue catalogue{owner, 130};
};

// One shop row after a purchase: its level moved, so its x1000 price is computed afresh.
void BM_ShopRowCostAtX1000AfterLevelChange(benchmark::State& state) {
    LateGame game;
    PlayerItem& item = *game.catalogue.FindItem(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        item.SetLevel(item.GetLevel() == LATE_LEVEL ? LATE_LEVEL + MULTIPLIER : LATE_LEVEL);
        benchmark::DoNotOptimize(item.CalculateCostOfLevels(item.GetLevel(), MULTIPLIER));
    }
}
BENCHMARK(BM_ShopRowCostAtX1000AfterLevelChange)
    ->Arg(PlayerItem::ID_DAMAGE_ITEM)
    ->Arg(PlayerItem::ID_AUTO_ATTACK_ITEM_A + 1)
    ->Arg(PlayerItem::ID_AUTO_ATTACK_ITEM_A + 24)
    ->Unit(benchmark::kMicrosecond);

// The worst frame: all 25 coin rows recompute their x1000 price at once (a tab rebuild).
void BM_AllCoinRowsCostAtX1000(benchmark::State& state) {
    LateGame game;
    const std::vector<PlayerItem*>& rows = game.catalogue.GetWeaponItems();
    for (auto _ : state) {
        for (PlayerItem* item : rows) {
            benchmark::DoNotOptimize(item->CalculateCostOfLevels(item->GetLevel(), MULTIPLIER));
        }
    }
}
BENCHMARK(BM_AllCoinRowsCostAtX1000)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace tapquest
