#pragma once

#include "core/ClockStart.h"

#include <map>
#include <optional>
#include <vector>

namespace tapquest {

class ItemCatalogue;
class PlayerAbilities;
class PlayerItem;
class ProgressStore;

// Combines the item catalogue (levels, ranks, bought item abilities) and the running timed
// abilities into the values the battle uses: the item totals, the tap damage with its critical
// hits, the coin and reward modifiers, and the coin-doubling video reward, whose start time it
// keeps under "x2rewvideo". It reads the catalogue and the abilities without changing them.
class DamageModel {
public:
    // Seconds the coin-doubling video reward runs.
    static constexpr double X2_COINS_VIDEO_SECONDS = 600.0;

    // The model of `catalogue`, which must not change afterwards: the totals index its items
    // once, here.
    DamageModel(const ItemCatalogue& catalogue, const PlayerAbilities& abilities,
                ProgressStore& store);
    DamageModel(const DamageModel&) = delete;
    DamageModel& operator=(const DamageModel&) = delete;

    // Reads the start of the coin-doubling video from the store, as a time no later than now.
    void Load();
    // Every frame, with the wall clock's reading: a clock moved back moves the video's start
    // back as far, so the reward never runs longer than its 600 seconds (ClockStart).
    void FollowWallClock(double now);

    // Summed effect of every item of item type `type` at its level.
    double CalculateTotalItemTypeEffectValue(int type) const;
    // Product over all items of their bought abilities of `abilityType`, each as 1 + effect.
    double CalculateTotalItemsAbilityEffectMultiplied(int abilityType) const;
    // Sum of the effects of all bought abilities of `abilityType`.
    double CalculateTotalItemsAbilityEffectSum(int abilityType) const;
    double CalculateTotalDamageMultiplier() const;
    double CalculateTotalDamageToAllItemsByItemAbilityMultiplier() const;
    double CalculateTotalDamageToAutoAttackItemsMultiplier() const;
    // Automatic damage per second.
    double CalculateTotalAutoAttack() const;
    // Automatic taps per second: the automatic-tap item's level, 10 more while the ability runs.
    int CalculateAutoClickCount() const;

    // Tap damage without a critical hit. Polled every frame, so it is recomputed only every 15th
    // call: a purchase shows after at most 14 more calls.
    double CalculateTotalClickBaseAttack();
    // Tap damage of one tap, rolling for a critical hit.
    double CalculateTotalClickAttack();
    double CalculateCritChance() const;
    double CalculateCritDamageMultiplier() const;

    double CalculateAbilityDamageBoostCoef() const { return 2.0; }
    double CalculateAbilityCoinBoostCoef() const { return 2.0; }
    // Share of a tap's damage the coins-per-tap ability pays, doubled during the video reward.
    double CalculateAbilityCoinClickCoef() const;

    float CalculateChanceToGenerateCoinOnClick() const { return chanceToGenerateCoinOnClick_; }
    // Share of the enemy reward a tap coin is worth at `level`: doubled during the video reward,
    // a tenth of it on boss levels.
    float CalculateCoinOnClickRewardCoef(int level) const;
    double CalculateBonusCoinModifiers() const;
    // Worth of a collected coin of `reward`: doubled by the coin boost and by the video reward,
    // never below 1 before the video's doubling.
    double CalculateReward(double reward) const;
    double GetEnemyRewardModifier() const;

    // The player watched the coin-doubling video: the period starts again from now.
    void ActivateX2CoinsForRewardedVideo();
    // Seconds of the video reward left; negative once it is over.
    float GetX2CoinsRewardedVideoTimeLeft() const;
    bool IsX2CoinsRewardedVideoActive() const;

private:
    using ItemIndex = std::map<int, std::vector<const PlayerItem*>>;

    // Marks a computation that reads progress without changing it. While one runs, the
    // game-wide damage factors each item's damage chain asks for are computed once and reused,
    // instead of once per item; they cannot change before it ends.
    class ReadOnlyScope {
    public:
        explicit ReadOnlyScope(const DamageModel& model);
        ~ReadOnlyScope();
        ReadOnlyScope(const ReadOnlyScope&) = delete;
        ReadOnlyScope& operator=(const ReadOnlyScope&) = delete;

    private:
        const DamageModel& model_;
    };

    // `compute` once per read-only computation; every time outside one.
    template <class Compute> double Memoized(std::optional<double>& slot, Compute compute) const {
        if (readOnlyDepth_ == 0) {
            return compute();
        }
        if (!slot) {
            slot = compute();
        }
        return *slot;
    }

    void IndexCatalogue(const ItemCatalogue& catalogue);
    static const std::vector<const PlayerItem*>& ItemsUnder(const ItemIndex& index, int key);

    const PlayerAbilities& abilities_;
    ProgressStore& store_;
    // The catalogue never changes after the load, so the items that can add to a total are
    // known once: by item type, and by the item-ability types they carry. The totals walk only
    // those, in catalogue order, which gives the same sums and products as walking them all.
    ItemIndex itemsOfType_;
    ItemIndex itemsWithAbilityType_;
    mutable int readOnlyDepth_ = 0;
    mutable std::optional<double> memoDamageToAllItems_;
    mutable std::optional<double> memoDamageToAutoAttackItems_;
    mutable std::optional<double> memoTotalDamage_;
    float critChance_ = 0.0f;
    float critDamageMultiplier_ = 10.0f;
    float chanceToGenerateCoinOnClick_ = 0.05f;
    float generateCoinOnClickRewardCoef_ = 0.05f;
    ClockStart x2RewardedVideoCoinsActiveTime_{0.0};
    double cached_total_click_base_attack_ = -1.0;
    int cache_timer_ = 10;
};

} // namespace tapquest
