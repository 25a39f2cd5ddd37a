#pragma once

#include "economy/AbilityOwner.h"
#include "economy/ItemCatalogue.h"
#include "economy/ItemOwner.h"
#include "economy/LevelRules.h"
#include "economy/PlayerAbility.h"
#include "economy/PlayerItem.h"
#include "player/AchievementProccessor.h"
#include "player/DailyRewards.h"
#include "player/DamageModel.h"
#include "player/PlayerAbilities.h"
#include "player/ProgressStore.h"
#include "player/StorageProcessor.h"
#include "player/TutorialFlags.h"

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tapquest {

class GameSession;

// The one owner of the player's progress and the way the rules reach it, through Get(). It
// keeps the currencies, the statistics, the levels and waves and the rated flag itself, owns
// the item catalogue, and hands everything else to the parts below; its methods forward to
// them, so callers need not know which part answers.
//
//   ProgressStore    the key-value store: encodings, and the keys of the records above and of
//                    items and abilities
//   DamageModel      item totals, tap damage and critical hits, coin and reward modifiers, the
//                    coin-doubling video
//   PlayerAbilities  the five timed abilities
//   TutorialFlags    the tutorial flags
//   DailyRewards     the daily-reward day and streak
//   AchievementProccessor  the achievements and their claimed levels
//   StorageProcessor the cloud snapshot: its import, and the mirror of every write
//
// Everything is loaded from the store when the player data is created, and every change is
// written through at once, one key at a time.
//
// Adding a feature module (achievements, the snapshot import): a class of its own under
// src/player/ that takes the ProgressStore, names its own keys, reads them in Load() (safe to
// call again: it updates its state in place) and writes them through in its setters. Give it
// a member below the other modules, one line in Load(), and an accessor or forwarding methods
// here.
class PlayerData : public ItemOwner, public AbilityOwner {
public:
    static constexpr int TUTORIAL_SLOTS = TutorialFlags::SLOTS;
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

    // The timed abilities as a whole, for a caller that loads them again.
    PlayerAbilities& Abilities() { return abilities_; }
    // The achievements, built and loaded with the rest of the progress.
    AchievementProccessor& Achievements() { return achievements_; }
    // The cloud snapshot import and the mirror of every write to the cloud-save service.
    StorageProcessor& Storage() { return storage_; }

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

    // Levels (0-based) and waves; the rules of both are LevelRules'.
    int GetCurrentGameLevel() const { return currentGameLevel_; }
    int GetMaximumReachedLevel() override { return maximumReachedLevel_; }
    int GetMaximumReachedLevelTotal() const { return maximumReachedLevelTotal_; }
    // Enters `level`, held to 0 to LevelRules::MAX_LEVEL, and raises both maxima to it where
    // they are lower.
    void SetCurrentGameLevel(int level);
    int GetCurrentWave() const { return currentLevelWave_; }
    int GetWavesCount() const { return LevelRules::WAVES_COUNT; }
    // The last wave of an ordinary level, or any wave of a boss level (one wave only).
    bool IsAtMaxWave() const {
        return LevelRules::IsLastWave(currentGameLevel_, currentLevelWave_);
    }
    // Waves are counted in memory only: every run starts at wave 0.
    void IncrementWave() { ++currentLevelWave_; }
    void ResetWave() { currentLevelWave_ = 0; }
    bool IsAtBossLevel() const { return LevelRules::IsBossLevel(currentGameLevel_); }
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
    bool CheckPlayerTutorial(int playerTutorialId) const {
        return tutorials_.IsCompleted(playerTutorialId);
    }
    // A slot outside the list is logged and nothing is stored.
    void SetPlayerTutorialCompleted(int playerTutorialId) {
        tutorials_.SetCompleted(playerTutorialId);
    }

    // Daily reward: the day of the year the reward window last opened, and the position in the
    // seven-day cycle.
    int GetDailyRewardAddedDay() const { return dailyRewards_.GetAddedDay(); }
    int GetDailyRewardStreak() const { return dailyRewards_.GetStreak(); }
    void SetDailyRewardAddedDay(int day) { dailyRewards_.SetAddedDay(day); }
    void SetDailyRewardStreak(int streak) { dailyRewards_.SetStreak(streak); }

    // The store review is asked for once; later calls do nothing.
    bool CanRate() const { return !ratedGame_; }
    void RateGame();

    // Wall-clock seconds of the last pause; kept only in the store, and never read as later
    // than now.
    void SetPauseTime(double v) { store_.StorePauseTime(v); }
    double GetPauseTime() const;

    // Write-through to the key-value store (ProgressStore).
    void Store(const std::string& key, int value) { store_.Store(key, value); }
    // Doubles are kept as text with a decimal point whatever the language.
    void StoreDouble(const std::string& key, double value) { store_.StoreDouble(key, value); }
    // Level, rank and every ability's bought flag of `item`.
    void StorePlayerItem(const PlayerItem& item) override { store_.StorePlayerItem(item); }
    void Store(const PlayerItem& playerItem) { StorePlayerItem(playerItem); }
    // The ability's last activation time.
    void StorePlayerAbility(const PlayerAbility& ability) override {
        store_.StorePlayerAbility(ability);
    }
    void Store(const PlayerAbility& ability) { StorePlayerAbility(ability); }

    // Whether the cloud-save service has delivered a snapshot, imported or not.
    bool LoadedCloudData() const { return storage_.LoadedCloudData(); }
    // Merges a cloud snapshot that is ahead of the local progress: currencies, statistics and
    // tutorials only ever grow, while the rated flag, items, ability times, levels and
    // achievement levels take the snapshot's values. The game controller then moves to the
    // imported level (a game event).
    void ParseStorageData(const StorageProcessor& storageProcessor);
    // Asks the cloud-save service to send what was mirrored; the local store is not saved.
    void Flush() { storage_.Flush(); }

    // Reads from the key-value store (ProgressStore): a missing value reads as 0, a damaged one
    // is repaired and logged.
    double LoadDouble(const std::string& key) const { return store_.LoadDouble(key); }
    int LoadInt(const std::string& key) const { return store_.LoadInt(key); }
    bool LoadFlag(const std::string& key) const { return store_.LoadFlag(key); }
    // The stored number in whichever form it lies, unchecked; nothing when absent.
    std::optional<double> PeekNumber(const std::string& key) const {
        return store_.PeekNumber(key);
    }
    void LoadCurrencies();
    // Level, rank and bought flags of `item`; a flag stored as 0 leaves the ability as it is.
    void LoadPlayerItem(PlayerItem& item) const { store_.LoadPlayerItem(item); }

    // The catalogue and the shop's views of it, in catalogue order.
    const std::vector<PlayerItem*>& GetPlayerItems() const { return catalogue_.GetPlayerItems(); }
    const std::vector<PlayerItem*>& GetWeaponItems() { return catalogue_.GetWeaponItems(); }
    const std::vector<PlayerItem*>& GetSupportItems() { return catalogue_.GetSupportItems(); }
    std::vector<PlayerItem*> GetReincarnationItems() const {
        return catalogue_.GetReincarnationItems();
    }
    // The catalogue item with `id`, or nullptr.
    PlayerItem* FindItem(int id) const { return catalogue_.FindItem(id); }

    // The five timed abilities in type order; the ability buttons are bound to them by position.
    // They never move (see PlayerAbilities), so pointers to them stay valid.
    PlayerAbilities::List& GetPlayerAbilities() { return abilities_.All(); }
    bool IsPlayerAbilityActive(int ability) override { return abilities_.IsActive(ability); }

    // The values of the damage model (DamageModel).
    int CalculateAutoClickCount() { return damage_.CalculateAutoClickCount(); }
    double CalculateTotalItemTypeEffectValue(int type) const {
        return damage_.CalculateTotalItemTypeEffectValue(type);
    }
    double CalculateTotalItemsAbilityEffectMultiplied(int abilityType) const {
        return damage_.CalculateTotalItemsAbilityEffectMultiplied(abilityType);
    }
    double CalculateTotalItemsAbilityEffectSum(int abilityType) const {
        return damage_.CalculateTotalItemsAbilityEffectSum(abilityType);
    }
    double CalculateTotalDamageMultiplier() override {
        return damage_.CalculateTotalDamageMultiplier();
    }
    double CalculateTotalDamageToAllItemsByItemAbilityMultiplier() override {
        return damage_.CalculateTotalDamageToAllItemsByItemAbilityMultiplier();
    }
    double CalculateTotalDamageToAutoAttackItemsMultiplier() override {
        return damage_.CalculateTotalDamageToAutoAttackItemsMultiplier();
    }
    double CalculateTotalAutoAttack() const { return damage_.CalculateTotalAutoAttack(); }
    double CalculateTotalClickBaseAttack() { return damage_.CalculateTotalClickBaseAttack(); }
    double CalculateTotalClickAttack() { return damage_.CalculateTotalClickAttack(); }
    double CalculateCritChance() { return damage_.CalculateCritChance(); }
    double CalculateCritDamageMultiplier() const { return damage_.CalculateCritDamageMultiplier(); }
    double CalculateAbilityDamageBoostCoef() override {
        return damage_.CalculateAbilityDamageBoostCoef();
    }
    double CalculateAbilityCoinBoostCoef() const { return damage_.CalculateAbilityCoinBoostCoef(); }
    double CalculateAbilityCoinClickCoef() { return damage_.CalculateAbilityCoinClickCoef(); }
    float CalculateChanceToGenerateCoinOnClick() const {
        return damage_.CalculateChanceToGenerateCoinOnClick();
    }
    // At the current level.
    float CalculateCoinOnClickRewardCoef() {
        return damage_.CalculateCoinOnClickRewardCoef(currentGameLevel_);
    }
    double CalculateBonusCoinModifiers() const { return damage_.CalculateBonusCoinModifiers(); }
    // Credits `value` coins, first raised by the coin abilities of the items when asked, and
    // returns what was credited.
    double AddCoins(double value, bool applyBonusCoinModifiers);
    double CalculateReward(double reward) { return damage_.CalculateReward(reward); }
    double GetEnemyRewardModifier() const { return damage_.GetEnemyRewardModifier(); }
    void ActivateX2CoinsForRewardedVideo() { damage_.ActivateX2CoinsForRewardedVideo(); }
    float GetX2CoinsRewardedVideoTimeLeft() { return damage_.GetX2CoinsRewardedVideoTimeLeft(); }
    bool IsX2CoinsRewardedVideoActive() override { return damage_.IsX2CoinsRewardedVideoActive(); }

    double GetTotalSeconds() override;
    // Called every frame: a wall clock moved back moves the start of every running boost and
    // cooldown back as far, so none of them lasts longer for the move.
    void FollowWallClock();

private:
    double& CurrencySlot(int currency);
    const double& CurrencySlot(int currency) const;
    void Load();

    GameSession& session_;
    ProgressStore store_;
    std::array<double, 3> currencies_{};
    std::map<std::string, double> playerStats_;
    int currentGameLevel_ = 0;
    int maximumReachedLevel_ = 0;
    int maximumReachedLevelTotal_ = 0;
    int currentLevelWave_ = 0;
    bool ratedGame_ = false;
    ItemCatalogue catalogue_;
    // The modules, each built on the store; the damage model reads the catalogue and the
    // abilities, so it comes after them.
    TutorialFlags tutorials_;
    DailyRewards dailyRewards_;
    PlayerAbilities abilities_;
    DamageModel damage_;
    AchievementProccessor achievements_;
    StorageProcessor storage_;
};

} // namespace tapquest
