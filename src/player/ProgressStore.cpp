/*
 * Maps each record of the progress to a key and to one of two encodings, int or decimal text. Most
 * named methods only build the key and pass it to Store or StoreDouble, which write locally first
 * and then tell the mirror. Reads run through the reader with the range that suits the record, so
 * limits apply on loading, while writes take values as given. Items are the exception: they write
 * their ints directly and reach the mirror as one whole.
 */
#include "player/ProgressStore.h"

#include "core/StoredNumber.h"
#include "economy/ItemAbility.h"
#include "economy/LevelRules.h"
#include "economy/PlayerAbility.h"
#include "economy/PlayerItem.h"
#include "platform/KeyValueStore.h"
#include "player/StorageProcessor.h"

#include <climits>
#include <vector>

namespace tapquest {

namespace {

// Saved progress is found by these texts, so changing one makes the old values read as missing.
// The currency, statistic and ability texts are prefixes: currency 1 lies under "currency1".
const std::string CURRENCY_KEY = "currency";
const std::string STAT_KEY = "player_stat";
const std::string ABILITY_TIME_KEY = "abilityacttime";
const std::string CURRENT_GAME_LEVEL_KEY = "current_game_level";
const std::string MAXIMUM_GAME_LEVEL_KEY = "maximum_game_level";
const std::string MAXIMUM_GAME_LEVEL_TOTAL_KEY = "maximum_game_level_total";
const std::string RATED_GAME_KEY = "rated_game";
const std::string PAUSE_TIME_KEY = "pause_time";

// The slack a stored time may lie past the present: the 15 digits it is stored with round
// today's times to about ten microseconds.
constexpr double TIME_SLACK_SECONDS = 1.0;

} // namespace

// The store is held by reference and must outlive this object. Until SetMirror is called, writes
// stay local.
ProgressStore::ProgressStore(platform::KeyValueStore& store) : store_(store), reader_(store) {}

// Encodings

void ProgressStore::Store(const std::string& key, int value) {
    store_.SetInt(key, value);
    if (mirror_ != nullptr) {
        mirror_->Store(key, static_cast<double>(value));
    }
}

void ProgressStore::StoreDouble(const std::string& key, double value) {
    store_.SetString(key, StoredNumber::Format(value));
    if (mirror_ != nullptr) {
        // The mirror gets the number as passed, not the rounded text.
        mirror_->Store(key, value);
    }
}

int ProgressStore::LoadInt(const std::string& key, int min, int max) const {
    return reader_.ReadInt(key, min, max);
}

double ProgressStore::LoadDouble(const std::string& key, double min, double max) const {
    return reader_.ReadDouble(key, min, max);
}

double ProgressStore::LoadTime(const std::string& key, double now) const {
    // Only the future is limited: with `now` at 1000, a stored 1001 is accepted and 1001.5 is out
    // of range. Negative times pass.
    return LoadDouble(key, -std::numeric_limits<double>::max(), now + TIME_SLACK_SECONDS);
}

// Currencies and statistics

double ProgressStore::LoadCurrency(int currency) const {
    // A balance may be stored below 0, but the lower bound here keeps it from being loaded that
    // way.
    return LoadDouble(CURRENCY_KEY + std::to_string(currency), 0.0,
                      std::numeric_limits<double>::max());
}

void ProgressStore::StoreCurrency(int currency, double amount) {
    StoreDouble(CURRENCY_KEY + std::to_string(currency), amount);
}

double ProgressStore::LoadPlayerStat(const std::string& playerStat) const {
    // The key repeats a word, as in "player_statstat_total_gold"; saved values depend on it.
    return LoadDouble(STAT_KEY + playerStat);
}

void ProgressStore::StorePlayerStat(const std::string& playerStat, double value) {
    StoreDouble(STAT_KEY + playerStat, value);
}

// Levels, review, pause time

int ProgressStore::LoadCurrentGameLevel() const {
    return LoadInt(CURRENT_GAME_LEVEL_KEY, 0, LevelRules::MAX_LEVEL);
}

void ProgressStore::StoreCurrentGameLevel(int level) {
    Store(CURRENT_GAME_LEVEL_KEY, level);
}

int ProgressStore::LoadMaximumReachedLevel() const {
    return LoadInt(MAXIMUM_GAME_LEVEL_KEY, 0, LevelRules::MAX_LEVEL);
}

void ProgressStore::StoreMaximumReachedLevel(int level) {
    Store(MAXIMUM_GAME_LEVEL_KEY, level);
}

int ProgressStore::LoadMaximumReachedLevelTotal() const {
    return LoadInt(MAXIMUM_GAME_LEVEL_TOTAL_KEY, 0, LevelRules::MAX_LEVEL);
}

void ProgressStore::StoreMaximumReachedLevelTotal(int level) {
    Store(MAXIMUM_GAME_LEVEL_TOTAL_KEY, level);
}

void ProgressStore::StoreRatedGame() {
    Store(RATED_GAME_KEY, 1);
}

bool ProgressStore::LoadRatedGame() const {
    return LoadFlag(RATED_GAME_KEY);
}

double ProgressStore::LoadPauseTime(double now) const {
    return LoadTime(PAUSE_TIME_KEY, now);
}

void ProgressStore::StorePauseTime(double seconds) {
    StoreDouble(PAUSE_TIME_KEY, seconds);
}

// Items and abilities

void ProgressStore::StorePlayerItem(const PlayerItem& item) {
    const std::string key = item.GetKey();
    // Bypasses Store so that the mirror receives one item below instead of a separate entry for
    // each int.
    store_.SetInt(key + "lvl", item.GetLevel());
    store_.SetInt(key + "rank", item.GetRank());
    const std::vector<ItemAbility>& abilities = item.GetItemAbilities();
    for (std::size_t i = 0; i < abilities.size(); ++i) {
        // The 0 is written too, since an earlier 1 would otherwise survive a reset and bring the
        // ability back.
        store_.SetInt(key + "abi" + std::to_string(i), abilities[i].IsBought() ? 1 : 0);
    }
    if (mirror_ != nullptr) {
        mirror_->Store(item);
    }
}

void ProgressStore::LoadPlayerItem(PlayerItem& item) const {
    const std::string key = item.GetKey();
    // A maximum of 0 or less means the item has no limit of its own.
    const int maxLevel = item.GetMaxLevel() > 0 ? item.GetMaxLevel() : LevelRules::MAX_LEVEL;
    item.SetLevel(LoadInt(key + "lvl", 0, maxLevel));
    item.SetRank(LoadInt(key + "rank", 0, INT_MAX));
    std::vector<ItemAbility>& abilities = item.GetItemAbilities();
    for (std::size_t i = 0; i < abilities.size(); ++i) {
        // Flags are matched by position, the second ability under "abi1", so reordering an item's
        // abilities would hand saved purchases to the wrong ones.
        if (LoadFlag(key + "abi" + std::to_string(i))) {
            abilities[i].SetBoughtWithoutSave();
        }
    }
}

void ProgressStore::StorePlayerAbility(const PlayerAbility& ability) {
    // Keyed by type rather than list position, so the order of the abilities may change but their
    // type numbers may not.
    StoreDouble(ABILITY_TIME_KEY + std::to_string(ability.GetAbilityType()),
                ability.GetLastActiveTime());
}

void ProgressStore::LoadPlayerAbility(PlayerAbility& ability, double now) const {
    ability.SetLastActiveTime(
        LoadTime(ABILITY_TIME_KEY + std::to_string(ability.GetAbilityType()), now));
}

} // namespace tapquest
