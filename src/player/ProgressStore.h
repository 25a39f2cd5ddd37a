#pragma once

#include <string>

namespace platform {
class KeyValueStore;
}

namespace tapquest {

class PlayerAbility;
class PlayerItem;
class StorageProcessor;

// The player's progress as it lies in the key-value store: the two encodings every value uses
// and the keys of the records PlayerData keeps itself (currencies, statistics, levels, the
// rated flag, the pause time) and of the item and ability records. Every write goes through at
// once, one key at a time. A feature module with state of its own (tutorial flags, daily
// rewards, the coin video of the damage model) names its own keys and stores them through the
// encodings here. Every value and item written is then handed to the cloud mirror, if one is
// set.
class ProgressStore {
public:
    explicit ProgressStore(platform::KeyValueStore& store);
    ProgressStore(const ProgressStore&) = delete;
    ProgressStore& operator=(const ProgressStore&) = delete;

    // The cloud mirror that hears of every write after it reached the store; null for none.
    void SetMirror(StorageProcessor* mirror) { mirror_ = mirror; }

    // Encodings. Ints use the store's int operations; doubles are kept as text with a decimal
    // point whatever the language. A missing or unreadable value reads as 0.
    void Store(const std::string& key, int value);
    void StoreDouble(const std::string& key, double value);
    int LoadInt(const std::string& key) const;
    double LoadDouble(const std::string& key) const;

    // Currencies by id, under "currency" + id.
    double LoadCurrency(int currency) const;
    void StoreCurrency(int currency, double amount);

    // Statistics by PlayerStat key, under "player_stat" + key.
    double LoadPlayerStat(const std::string& playerStat) const;
    void StorePlayerStat(const std::string& playerStat, double value);

    // Levels.
    int LoadCurrentGameLevel() const;
    void StoreCurrentGameLevel(int level);
    int LoadMaximumReachedLevel() const;
    void StoreMaximumReachedLevel(int level);
    int LoadMaximumReachedLevelTotal() const;
    void StoreMaximumReachedLevelTotal(int level);

    // Whether the store review has been asked for.
    bool LoadRatedGame() const;
    void StoreRatedGame();

    // Wall-clock seconds of the last pause.
    double LoadPauseTime() const;
    void StorePauseTime(double seconds);

    // Level, rank and every ability's bought flag of `item`, under "playeritem" + id + "lvl",
    // "rank" and "abi" + index.
    void StorePlayerItem(const PlayerItem& item);
    // A bought flag stored as 0 leaves the ability as it is.
    void LoadPlayerItem(PlayerItem& item) const;

    // The ability's last activation time, under "abilityacttime" + type.
    void StorePlayerAbility(const PlayerAbility& ability);
    void LoadPlayerAbility(PlayerAbility& ability) const;

private:
    platform::KeyValueStore& store_;
    StorageProcessor* mirror_ = nullptr;
};

} // namespace tapquest
