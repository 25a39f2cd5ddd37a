#pragma once

#include "player/StoredValueReader.h"

#include <limits>
#include <optional>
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
    // point whatever the language. Every read goes through the StoredValueReader: a missing
    // value reads as 0, one in the other form by its meaning, and one outside [min, max] (or
    // not a number) is repaired and logged.
    void Store(const std::string& key, int value);
    void StoreDouble(const std::string& key, double value);
    int LoadInt(const std::string& key, int min = std::numeric_limits<int>::min(),
                int max = std::numeric_limits<int>::max()) const;
    double LoadDouble(const std::string& key, double min = -std::numeric_limits<double>::max(),
                      double max = std::numeric_limits<double>::max()) const;
    // A flag: 0 or 1.
    bool LoadFlag(const std::string& key) const { return LoadInt(key, 0, 1) != 0; }
    // A wall-clock time in seconds: finite and not after `now` (a second later is allowed for
    // the rounding of the stored text). A later time was written before the clock was moved
    // back and would hold an ability or a video boost for as long as the clock was moved.
    double LoadTime(const std::string& key, double now) const;
    // The number under `key` in whichever form it lies, unchecked; nothing when absent or not a
    // number. For the export, which passes values on as they are kept.
    std::optional<double> PeekNumber(const std::string& key) const { return reader_.Peek(key); }

    // Currencies by id, under "currency" + id.
    double LoadCurrency(int currency) const;
    void StoreCurrency(int currency, double amount);

    // Statistics by PlayerStat key, under "player_stat" + key.
    double LoadPlayerStat(const std::string& playerStat) const;
    void StorePlayerStat(const std::string& playerStat, double value);

    // Levels, each held to 0 to LevelRules::MAX_LEVEL.
    int LoadCurrentGameLevel() const;
    void StoreCurrentGameLevel(int level);
    int LoadMaximumReachedLevel() const;
    void StoreMaximumReachedLevel(int level);
    int LoadMaximumReachedLevelTotal() const;
    void StoreMaximumReachedLevelTotal(int level);

    // Whether the store review has been asked for.
    bool LoadRatedGame() const;
    void StoreRatedGame();

    // Wall-clock seconds of the last pause, read as a time no later than `now`.
    double LoadPauseTime(double now) const;
    void StorePauseTime(double seconds);

    // Level, rank and every ability's bought flag of `item`, under "playeritem" + id + "lvl",
    // "rank" and "abi" + index.
    void StorePlayerItem(const PlayerItem& item);
    // The level is held to 0 to the item's maximum (LevelRules::MAX_LEVEL for an item without
    // one), the rank to 0 or more. A bought flag stored as 0 leaves the ability as it is.
    void LoadPlayerItem(PlayerItem& item) const;

    // The ability's last activation time, under "abilityacttime" + type; read as a time no
    // later than `now`.
    void StorePlayerAbility(const PlayerAbility& ability);
    void LoadPlayerAbility(PlayerAbility& ability, double now) const;

private:
    platform::KeyValueStore& store_;
    StoredValueReader reader_;
    StorageProcessor* mirror_ = nullptr;
};

} // namespace tapquest
