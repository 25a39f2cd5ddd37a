#include "player/ProgressStore.h"

#include "core/StoredNumber.h"
#include "economy/ItemAbility.h"
#include "economy/PlayerAbility.h"
#include "economy/PlayerItem.h"
#include "platform/KeyValueStore.h"
#include "player/StorageProcessor.h"

#include <vector>

namespace tapquest {

namespace {

const std::string CURRENCY_KEY = "currency";
const std::string STAT_KEY = "player_stat";
const std::string ABILITY_TIME_KEY = "abilityacttime";
const std::string CURRENT_GAME_LEVEL_KEY = "current_game_level";
const std::string MAXIMUM_GAME_LEVEL_KEY = "maximum_game_level";
const std::string MAXIMUM_GAME_LEVEL_TOTAL_KEY = "maximum_game_level_total";
const std::string RATED_GAME_KEY = "rated_game";
const std::string PAUSE_TIME_KEY = "pause_time";

} // namespace

ProgressStore::ProgressStore(platform::KeyValueStore& store) : store_(store) {}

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
        mirror_->Store(key, value);
    }
}

int ProgressStore::LoadInt(const std::string& key) const {
    return store_.GetInt(key, 0);
}

double ProgressStore::LoadDouble(const std::string& key) const {
    return StoredNumber::Parse(store_.GetString(key, "0"));
}

// Currencies and statistics

double ProgressStore::LoadCurrency(int currency) const {
    return LoadDouble(CURRENCY_KEY + std::to_string(currency));
}

void ProgressStore::StoreCurrency(int currency, double amount) {
    StoreDouble(CURRENCY_KEY + std::to_string(currency), amount);
}

double ProgressStore::LoadPlayerStat(const std::string& playerStat) const {
    return LoadDouble(STAT_KEY + playerStat);
}

void ProgressStore::StorePlayerStat(const std::string& playerStat, double value) {
    StoreDouble(STAT_KEY + playerStat, value);
}

// Levels, review, pause time

int ProgressStore::LoadCurrentGameLevel() const {
    return LoadInt(CURRENT_GAME_LEVEL_KEY);
}

void ProgressStore::StoreCurrentGameLevel(int level) {
    Store(CURRENT_GAME_LEVEL_KEY, level);
}

int ProgressStore::LoadMaximumReachedLevel() const {
    return LoadInt(MAXIMUM_GAME_LEVEL_KEY);
}

void ProgressStore::StoreMaximumReachedLevel(int level) {
    Store(MAXIMUM_GAME_LEVEL_KEY, level);
}

int ProgressStore::LoadMaximumReachedLevelTotal() const {
    return LoadInt(MAXIMUM_GAME_LEVEL_TOTAL_KEY);
}

void ProgressStore::StoreMaximumReachedLevelTotal(int level) {
    Store(MAXIMUM_GAME_LEVEL_TOTAL_KEY, level);
}

void ProgressStore::StoreRatedGame() {
    Store(RATED_GAME_KEY, 1);
}

bool ProgressStore::LoadRatedGame() const {
    return LoadInt(RATED_GAME_KEY) != 0;
}

double ProgressStore::LoadPauseTime() const {
    return LoadDouble(PAUSE_TIME_KEY);
}

void ProgressStore::StorePauseTime(double seconds) {
    StoreDouble(PAUSE_TIME_KEY, seconds);
}

// Items and abilities

void ProgressStore::StorePlayerItem(const PlayerItem& item) {
    const std::string key = item.GetKey();
    store_.SetInt(key + "lvl", item.GetLevel());
    store_.SetInt(key + "rank", item.GetRank());
    const std::vector<ItemAbility>& abilities = item.GetItemAbilities();
    for (std::size_t i = 0; i < abilities.size(); ++i) {
        store_.SetInt(key + "abi" + std::to_string(i), abilities[i].IsBought() ? 1 : 0);
    }
    if (mirror_ != nullptr) {
        mirror_->Store(item);
    }
}

void ProgressStore::LoadPlayerItem(PlayerItem& item) const {
    const std::string key = item.GetKey();
    item.SetLevel(LoadInt(key + "lvl"));
    item.SetRank(LoadInt(key + "rank"));
    std::vector<ItemAbility>& abilities = item.GetItemAbilities();
    for (std::size_t i = 0; i < abilities.size(); ++i) {
        if (LoadInt(key + "abi" + std::to_string(i)) != 0) {
            abilities[i].SetBoughtWithoutSave();
        }
    }
}

void ProgressStore::StorePlayerAbility(const PlayerAbility& ability) {
    StoreDouble(ABILITY_TIME_KEY + std::to_string(ability.GetAbilityType()),
                ability.GetLastActiveTime());
}

void ProgressStore::LoadPlayerAbility(PlayerAbility& ability) const {
    ability.SetLastActiveTime(
        LoadDouble(ABILITY_TIME_KEY + std::to_string(ability.GetAbilityType())));
}

} // namespace tapquest
