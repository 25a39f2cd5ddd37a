#pragma once

#include "economy/AbilityOwner.h"
#include "economy/ItemCatalogue.h"
#include "economy/ItemOwner.h"
#include "economy/PlayerAbility.h"
#include "economy/PlayerItem.h"

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tapquest {

class GameSession;

// The one owner of the player's progress: currencies, the item catalogue with levels, ranks and
// bought item abilities, the timed abilities, statistics, tutorial flags, levels and waves, the
// daily-reward counters and the rated flag. It loads everything from the key-value store when
// it is created and writes every change through at once, one key at a time. It also combines
// the catalogue and the running abilities into the damage, critical and reward values the
// battle uses.
class PlayerData : public ItemOwner, public AbilityOwner {
public:
    static constexpr int TUTORIAL_SLOTS = 10;
    static constexpr int WAVES_COUNT = 10;
    // Seconds the coin-doubling video reward runs.
    static constexpr double X2_COINS_VIDEO_SECONDS = 600.0;
    // The highest level reached (shown one higher) from which the player may reincarnate.
    static constexpr int REINCARNATION_LEVEL = 100;
    // Levels above this one pay one soul each on reincarnation.
    static constexpr int REINCARNATION_SOULS_LEVEL = 97;

    // Loads the session's progress from its store. Reached through Get(); a test creates a
    // session to get a fresh one.
    explicit PlayerData(GameSession& session);
    PlayerData(const PlayerData&) = delete;
    PlayerData& operator=(const PlayerData&) = delete;

    // The player data of the running game, loaded on first use.
    static PlayerData& Get();

    // Currencies, by id (PlayerItem::CURRENCY_COINS, _CRYSTALS, _SOULS). An id outside 0 to 2
    // throws std::out_of_range and changes nothing.
    double GetCurrency(int currency) const;
    double GetCoins() const;
    bool EnoughCurrency(int currency, double value) const;
    // Coins and souls also count in their statistics, with the sign of `add`; the amount grows
    // by its magnitude.
    void AddCurrency(int currency, double add);
    // Shrinks the amount by the magnitude of `remove`, below 0 if it comes to that: callers
    // check EnoughCurrency first.
    void RemoveCurrency(int currency, double remove);
    void RemoveCoins(double value);
    void SetCurrency(int currency, double value);

    // Levels (0-based) and waves.
    int GetCurrentGameLevel() const { return currentGameLevel_; }
    int GetMaximumReachedLevel() override { return maximumReachedLevel_; }
    int GetMaximumReachedLevelTotal() const { return maximumReachedLevelTotal_; }
    // Enters `level` and raises both maxima to it where they are lower; the caller clamps the
    // level at 0.
    void SetCurrentGameLevel(int level);
    int GetCurrentWave() const { return currentLevelWave_; }
    int GetWavesCount() const { return WAVES_COUNT; }
    // The last wave of an ordinary level, or any wave of a boss level (one wave only).
    bool IsAtMaxWave() const;
    void IncrementWave() { ++currentLevelWave_; }
    void ResetWave() { currentLevelWave_ = 0; }
    bool IsAtBossLevel() const;
    bool IsAtMaximumReachedLevel() const;

    // Souls a reincarnation at the current level pays: one per level above 97, none at or below
    // it (the level panel lets a player step back that far before reincarnating).
    int CalculateRewardForReincarnation() const;
    // Trades the run for souls once the highest level reached is at least 100: the souls are
    // paid, coins and both levels go to 0, every coin item goes back to level 0 without its
    // bought item abilities (ranks stay), and the scene restarts at level 0. Below that level
    // nothing happens.
    void Reincarnate();
    // Awards `count` gacha pulls: each raises the rank of a random coin item by one. Every item
    // that gains ranks gets one result window, created hidden, with the summed gain and
    // `additionalText` when it is not empty; the window manager shows them one at a time. A
    // count of 0 or less awards nothing.
    void AddGachaCount(int count, const std::string& additionalText = "");

    // Player statistics by PlayerStat key; other keys are kept and stored too, but only the
    // listed ones are loaded.
    double GetPlayerStat(const std::string& playerStat) const;
    void IncreasePlayerStat(const std::string& playerStat) { IncreasePlayerStat(playerStat, 1.0); }
    void IncreasePlayerStat(const std::string& playerStat, double value) override;
    void SetPlayerStat(const std::string& playerStat, double value);

    // Tutorial flags by slot 0 to 9. A slot outside the list is logged and counts as completed.
    bool CheckPlayerTutorial(int playerTutorialId) const;
    // A slot outside the list is logged and nothing is stored.
    void SetPlayerTutorialCompleted(int playerTutorialId);

    // Daily reward: the day of the year the reward window last opened, and the position in the
    // seven-day cycle.
    int GetDailyRewardAddedDay() const { return dailyRewardAddedDay_; }
    int GetDailyRewardStreak() const { return dailyRewardStreak_; }
    void SetDailyRewardAddedDay(int day);
    void SetDailyRewardStreak(int streak);

    // The store review is asked for once; later calls do nothing.
    bool CanRate() const { return !ratedGame_; }
    void RateGame();

    // Wall-clock seconds of the last pause; kept only in the store.
    void SetPauseTime(double v);
    double GetPauseTime() const;

    // Write-through to the key-value store.
    void Store(const std::string& key, int value);
    // Doubles are kept as text with a decimal point whatever the language.
    void StoreDouble(const std::string& key, double value);
    // Level, rank and every ability's bought flag of `item`.
    void StorePlayerItem(const PlayerItem& item) override;
    void Store(const PlayerItem& playerItem) { StorePlayerItem(playerItem); }
    // The ability's last activation time.
    void StorePlayerAbility(const PlayerAbility& ability) override;
    void Store(const PlayerAbility& ability) { StorePlayerAbility(ability); }

    // Reads from the key-value store; a missing or unreadable value reads as 0.
    double LoadDouble(const std::string& key) const;
    int LoadInt(const std::string& key) const;
    void LoadCurrencies();
    // Level, rank and bought flags of `item`; a flag stored as 0 leaves the ability as it is.
    void LoadPlayerItem(PlayerItem& item) const;
    void LoadPlayerAbility(PlayerAbility& ability) const;

    // The catalogue and the shop's views of it, in catalogue order.
    const std::vector<PlayerItem*>& GetPlayerItems() const;
    const std::vector<PlayerItem*>& GetWeaponItems();
    const std::vector<PlayerItem*>& GetSupportItems();
    std::vector<PlayerItem*> GetReincarnationItems() const;
    // The catalogue item with `id`, or nullptr.
    PlayerItem* FindItem(int id) const;

    // The five timed abilities in type order; the ability buttons are bound to them by position.
    std::vector<PlayerAbility>& GetPlayerAbilities() { return playerAbilities_; }
    bool IsPlayerAbilityActive(int ability) override;
    // Automatic taps per second: the automatic-tap item's level, 10 more while the ability runs.
    int CalculateAutoClickCount();

    // Summed effect of every item of item type `type` at its level.
    double CalculateTotalItemTypeEffectValue(int type) const;
    // Product over all items of their bought abilities of `abilityType`, each as 1 + effect.
    double CalculateTotalItemsAbilityEffectMultiplied(int abilityType) const;
    // Sum of the effects of all bought abilities of `abilityType`.
    double CalculateTotalItemsAbilityEffectSum(int abilityType) const;
    double CalculateTotalDamageMultiplier() override;
    double CalculateTotalDamageToAllItemsByItemAbilityMultiplier() override;
    double CalculateTotalDamageToAutoAttackItemsMultiplier() override;
    // Automatic damage per second.
    double CalculateTotalAutoAttack() const;

    // Tap damage without a critical hit. Polled every frame, so it is recomputed only every 15th
    // call: a purchase shows after at most 14 more calls.
    double CalculateTotalClickBaseAttack();
    // Tap damage of one tap, rolling for a critical hit.
    double CalculateTotalClickAttack();
    double CalculateCritChance();
    double CalculateCritDamageMultiplier() const;

    double CalculateAbilityDamageBoostCoef() override { return 2.0; }
    double CalculateAbilityCoinBoostCoef() const { return 2.0; }
    // Share of a tap's damage the coins-per-tap ability pays, doubled during the video reward.
    double CalculateAbilityCoinClickCoef();

    float CalculateChanceToGenerateCoinOnClick() const { return chanceToGenerateCoinOnClick_; }
    // Share of the enemy reward a tap coin is worth: doubled during the video reward, a tenth of
    // it on boss levels.
    float CalculateCoinOnClickRewardCoef();
    double CalculateBonusCoinModifiers() const;
    // Credits `value` coins, first raised by the coin abilities of the items when asked, and
    // returns what was credited.
    double AddCoins(double value, bool applyBonusCoinModifiers);
    // Worth of a collected coin of `reward`: doubled by the coin boost and by the video reward,
    // never below 1 before the video's doubling.
    double CalculateReward(double reward);
    double GetEnemyRewardModifier() const;

    // The player watched the coin-doubling video: the period starts again from now.
    void ActivateX2CoinsForRewardedVideo();
    // Seconds of the video reward left; negative once it is over.
    float GetX2CoinsRewardedVideoTimeLeft();
    bool IsX2CoinsRewardedVideoActive() override;

    double GetTotalSeconds() override;

    // Read and written directly by the frame loop, reincarnation and the interface.
    int currentGameLevel_ = 0;
    int maximumReachedLevel_ = 0;
    int maximumReachedLevelTotal_ = 0;
    int currentLevelWave_ = 0;
    std::vector<PlayerAbility> playerAbilities_;
    float chanceToGenerateCoinOnClick_ = 0.05f;
    bool ratedGame_ = false;
    int dailyRewardAddedDay_ = 0;
    int dailyRewardStreak_ = 0;

private:
    using ItemIndex = std::map<int, std::vector<const PlayerItem*>>;

    // Marks a computation that reads progress without changing it. While one runs, the
    // game-wide damage factors each item's damage chain asks for are computed once and reused,
    // instead of once per item; they cannot change before it ends.
    class ReadOnlyScope {
    public:
        explicit ReadOnlyScope(const PlayerData& data);
        ~ReadOnlyScope();
        ReadOnlyScope(const ReadOnlyScope&) = delete;
        ReadOnlyScope& operator=(const ReadOnlyScope&) = delete;

    private:
        const PlayerData& data_;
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

    double& CurrencySlot(int currency);
    const double& CurrencySlot(int currency) const;
    void Load();
    void IndexCatalogue();
    static const std::vector<const PlayerItem*>& ItemsUnder(const ItemIndex& index, int key);

    GameSession& session_;
    std::unique_ptr<ItemCatalogue> catalogue_;
    // The catalogue never changes after the load, so the items that can add to a total are
    // known once: by item type, and by the item-ability types they carry. The totals walk only
    // those, in catalogue order, which gives the same sums and products as walking them all.
    ItemIndex itemsOfType_;
    ItemIndex itemsWithAbilityType_;
    mutable int readOnlyDepth_ = 0;
    mutable std::optional<double> memoDamageToAllItems_;
    mutable std::optional<double> memoDamageToAutoAttackItems_;
    mutable std::optional<double> memoTotalDamage_;
    std::array<double, 3> currencies_{};
    std::map<std::string, double> playerStats_;
    std::array<int, TUTORIAL_SLOTS> playerTutorials_{};
    float critChance_ = 0.0f;
    float critDamageMultiplier_ = 10.0f;
    float generateCoinOnClickRewardCoef_ = 0.05f;
    double x2RewardedVideoCoinsActiveTime_ = 0.0;
    double cached_total_click_base_attack_ = -1.0;
    int cache_timer_ = 10;
};

} // namespace tapquest
