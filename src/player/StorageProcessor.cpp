/*
 * Ties the player's progress to a snapshot whose values carry no keys and are matched by position
 * to GetListOfDataKeys. LoadData asks the service once, and OnDataLoaded checks the answer, hands
 * this object to ParseStorageData when the cloud is ahead, and then sets loadedCloudData_, which
 * lets Store and Flush through. LoadDouble and LoadInt read loadedData_, the buffer that cloud
 * deliveries and ImportExplicitly both fill. Local progress goes the other way through
 * LocalValues, in the same order.
 */
#include "player/StorageProcessor.h"

#include "core/GameSession.h"
#include "core/StoredNumber.h"
#include "economy/ItemAbility.h"
#include "economy/PlayerItem.h"
#include "platform/CloudSaveService.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "player/PlayerData.h"
#include "player/PlayerStat.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <exception>
#include <iterator>
#include <optional>
#include <utility>

namespace tapquest {

namespace {

const char* BoolText(bool value) {
    return value ? "True" : "False";
}

bool EndsWith(const std::string& text, const std::string& end) {
    // The size test comes first because the subtraction is unsigned and would wrap to a huge
    // offset for a text shorter than the ending.
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Item levels and the game levels: never negative, never past MAX_SNAPSHOT_LEVEL.
bool IsLevel(const std::string& key) {
    // Prefix and ending are both needed: "playeritem3lvl" is a level, while "playeritem3rank" and
    // "playeritem3abi0" share its prefix but follow other rules.
    return (key.starts_with("playeritem") && EndsWith(key, "lvl")) || key == "current_game_level" ||
           key == "maximum_game_level" || key == "maximum_game_level_total";
}

// Ranks and achievement levels: never negative.
bool IsCount(const std::string& key) {
    return (key.starts_with("playeritem") && EndsWith(key, "rank")) ||
           key.starts_with(AchievementProccessor::KEY_PREFIX);
}

} // namespace

// self_ owns a small cell holding this pointer, not the processor itself. The cell goes when the
// processor does, which is how a weak view held by a late callback finds out.
StorageProcessor::StorageProcessor(PlayerData& player, GameSession& session)
    : player_(player), session_(session), self_(std::make_shared<StorageProcessor*>(this)) {}

// Values are matched to this list by index, so it must be the same when a snapshot is requested
// and when it is read. The size check in OnDataLoaded notices a changed count, not a changed
// order.
std::vector<std::string> StorageProcessor::GetListOfDataKeys() const {
    std::vector<std::string> keys;
    for (int currency = PlayerItem::CURRENCY_COINS; currency <= PlayerItem::CURRENCY_SOULS;
         ++currency) {
        keys.push_back("currency" + std::to_string(currency));
    }
    for (const std::string& stat : PlayerStat::GetListOfStats()) {
        keys.push_back("player_stat" + stat);
    }
    keys.emplace_back("drewadday");
    keys.emplace_back("dailyrewstreak");
    for (int slot = 0; slot < PlayerData::TUTORIAL_SLOTS; ++slot) {
        keys.push_back("player_tutorial" + std::to_string(slot));
    }
    keys.emplace_back("rated_game");
    keys.emplace_back("x2rewvideo");
    // An item takes two entries plus one for each ability: with two abilities, "playeritem3" adds
    // its lvl, rank, abi0 and abi1 keys in that order. Store(const PlayerItem&) builds the same
    // names, so the two must change together.
    for (const PlayerItem* item : player_.GetPlayerItems()) {
        const std::string key = item->GetKey();
        keys.push_back(key + "lvl");
        keys.push_back(key + "rank");
        for (std::size_t i = 0; i < item->GetItemAbilities().size(); ++i) {
            keys.push_back(key + "abi" + std::to_string(i));
        }
    }
    for (const PlayerAbility& ability : player_.GetPlayerAbilities()) {
        keys.push_back("abilityacttime" + std::to_string(ability.GetAbilityType()));
    }
    keys.emplace_back("current_game_level");
    keys.emplace_back("maximum_game_level");
    keys.emplace_back("maximum_game_level_total");
    const AchievementProccessor& achievements = player_.Achievements();
    for (int i = 0; i < achievements.GetAchievementsCount(); ++i) {
        keys.push_back(AchievementProccessor::KEY_PREFIX +
                       std::to_string(achievements.GetAchievementData(i).GetId()));
    }
    return keys;
}

platform::CloudSaveService* StorageProcessor::Service() const {
    platform::Scene* scene = session_.GetScene();
    return scene == nullptr ? nullptr : &scene->GetEngine().CloudSave();
}

template <class... Args>
auto StorageProcessor::Callback(void (StorageProcessor::*method)(Args...)) {
    // The lock yields the cell and a second dereference yields the processor; once self_ is gone
    // the lock is empty and the answer is dropped. The lock keeps the cell alive, not the
    // processor, so the processor must not be destroyed while the method runs.
    return [self = std::weak_ptr<StorageProcessor*>(self_), method](Args... args) {
        if (const std::shared_ptr<StorageProcessor*> processor = self.lock()) {
            ((**processor).*method)(std::move(args)...);
        }
    };
}

// Export and explicit import

std::vector<std::string> StorageProcessor::LocalValues() const {
    // A key without a readable number still gets an entry, a zero, because leaving it out would
    // shift every later value onto the wrong key.
    std::vector<std::string> values;
    for (const std::string& key : GetListOfDataKeys()) {
        // A value lies in the store as an int or as double text; both read back as the number
        // they hold, and the loaded player data has already repaired what was damaged.
        values.push_back(StoredNumber::Format(player_.PeekNumber(key).value_or(0.0)));
    }
    return values;
}

StorageProcessor::LevelCaps StorageProcessor::ItemLevelCaps() const {
    LevelCaps caps;
    for (const PlayerItem* item : player_.GetPlayerItems()) {
        // An item without a maximum is held only by MAX_SNAPSHOT_LEVEL.
        if (item->GetMaxLevel() > 0) {
            caps[item->GetKey() + "lvl"] = item->GetMaxLevel();
        }
    }
    return caps;
}

std::optional<std::string> StorageProcessor::FindFault(const std::vector<std::string>& keys,
                                                       const std::vector<std::string>& values,
                                                       const LevelCaps& caps) {
    // Comes before the loop, which uses one index for both lists and would run past the end of a
    // shorter value list.
    if (keys.size() != values.size()) {
        return std::to_string(values.size()) + " values for " + std::to_string(keys.size()) +
               " keys";
    }
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const std::optional<double> value = StoredNumber::TryParse(values[i]);
        // Has to precede the range tests: a NaN compares false with everything and would slip
        // through all of them.
        if (!value || !std::isfinite(*value)) {
            return keys[i] + " is \"" + values[i] + "\", not a finite number";
        }
        if ((IsLevel(keys[i]) || IsCount(keys[i])) && *value < 0.0) {
            return keys[i] + " is negative (" + values[i] + ")";
        }
        if (IsLevel(keys[i]) && *value > MAX_SNAPSHOT_LEVEL) {
            return keys[i] + " is " + values[i] + ", above the highest level " +
                   std::to_string(MAX_SNAPSHOT_LEVEL);
        }
        // A key without an entry in caps has no limit of its own here. With a cap of 50, "50"
        // passes while "50.5" and "51" are faults, since the number is compared untruncated.
        if (const auto cap = caps.find(keys[i]); cap != caps.end() && *value > cap->second) {
            return keys[i] + " is " + values[i] + ", past the item's maximum level " +
                   std::to_string(cap->second);
        }
    }
    return std::nullopt;
}

std::optional<std::string>
StorageProcessor::FindImportFault(const std::vector<std::string>& values) const {
    return FindFault(GetListOfDataKeys(), values, ItemLevelCaps());
}

void StorageProcessor::ImportExplicitly(std::vector<std::string> values) {
    platform::Log::Write("Import a snapshot chosen by the player");
    // The values must be in place before ParseStorageData is called, because the Load methods
    // answer from loadedData_. They replace whatever a cloud delivery left there.
    loadedData_ = std::move(values);
    player_.ParseStorageData(*this);
}

// Delivery

void StorageProcessor::LoadData() {
    if (requested_) {
        return;
    }
    platform::Log::Write("Listen to data loaded");
    if (platform::CloudSaveService* service = Service()) {
        // Set only once a service is found, so a call that finds none can be repeated, and set
        // before Load, so an answer arriving inside that call already finds it true. A failed
        // delivery does not clear it, so this object does not ask again.
        requested_ = true;
        service->Load(GetListOfDataKeys(), Callback(&StorageProcessor::OnDataLoaded));
    }
}

void StorageProcessor::OnDataLoaded(bool success, std::vector<std::string> data) {
    platform::Log::Write(std::string("Data Loaded ") + BoolText(success));
    loadedData_ = std::move(data);
    const std::vector<std::string> keys = GetListOfDataKeys();
    PrintLoadedData(keys);
    if (!success) {
        platform::Log::Write("Cloud data not loaded: the local progress stays and is not mirrored");
        return;
    }
    if (loadedData_.size() != keys.size()) {
        // Values cannot be matched to keys by position: importing them could put a level into
        // a rank or an ability time into a level.
        platform::Log::Warn("Cloud data has " + std::to_string(loadedData_.size()) +
                            " values for " + std::to_string(keys.size()) +
                            " keys: the local progress stays and is not mirrored");
        return;
    }
    if (CheckNeedToLoadCloudProgress()) {
        player_.ParseStorageData(*this);
    }
    // Set after the import, so on a first delivery any Store call reached from ParseStorageData
    // returns early instead of sending the cloud's own values back.
    loadedCloudData_ = true;
}

void StorageProcessor::PrintLoadedData(const std::vector<std::string>& keys) const {
    platform::Log::Write("Print loaded data");
    // The printing runs before the success and size checks, so either list may be the shorter one,
    // and only the pairs both can supply are logged.
    const std::size_t keyed = std::min(keys.size(), loadedData_.size());
    for (std::size_t i = 0; i < keyed; ++i) {
        platform::Log::Write(keys[i] + " " + loadedData_[i]);
    }
    platform::Log::Write("End print loaded data");
}

bool StorageProcessor::CheckNeedToLoadCloudProgress() const {
    // One higher figure is enough and equal figures do not count. A cloud level of 10 against a
    // local 50 is still ahead if the cloud has three reincarnations and the player two.
    if (LoadInt("current_game_level") > player_.GetCurrentGameLevel()) {
        return true;
    }
    if (LoadInt("maximum_game_level_total") > player_.GetMaximumReachedLevelTotal()) {
        return true;
    }
    // The doubled "stat" in the key is intended: GetListOfDataKeys puts "player_stat" in front of
    // a stat name that itself starts with "stat_".
    return player_.GetPlayerStat("stat_total_reincarnations") <
           LoadInt("player_statstat_total_reincarnations");
}

// Reading the snapshot

double StorageProcessor::LoadDouble(const std::string& key) const {
    const std::vector<std::string> keys = GetListOfDataKeys();
    const auto found = std::find(keys.rbegin(), keys.rend(), key);
    if (found == keys.rend()) {
        return 0.0;
    }
    // Turns the reverse iterator into a forward index. With five keys and a match at index 1, two
    // steps remain to rend(), and 2 - 1 gives 1.
    const auto position = static_cast<std::size_t>(std::distance(found, keys.rend()) - 1);
    // Also covers a read before anything was delivered: loadedData_ is then empty, and a listed
    // key reads as 0.
    if (position >= loadedData_.size()) {
        platform::Log::Warn("Cloud data has no value for " + key);
        return 0.0;
    }
    const std::optional<double> value = StoredNumber::TryParse(loadedData_[position]);
    if (!value) {
        platform::Log::Warn("Cloud data value of " + key +
                            " is not a number: " + loadedData_[position]);
        return 0.0;
    }
    return *value;
}

// The clamp works on the double, before the cast: "7.9" gives 7, "-7.9" gives -7 and "3000000000"
// gives 2147483647.
int StorageProcessor::LoadInt(const std::string& key) const {
    // A cast of a double outside the int range is undefined; such a value means the most an
    // int holds.
    return static_cast<int>(std::clamp(std::trunc(LoadDouble(key)), static_cast<double>(INT_MIN),
                                       static_cast<double>(INT_MAX)));
}

// Mirror

void StorageProcessor::Store(const std::string& key, double value) {
    // A write that comes before the delivery is not queued for later; it is left out of the
    // mirror.
    if (!loadedCloudData_) {
        return;
    }
    const std::string text = StoredNumber::Format(value);
    Mirror("Store " + key + " " + text, {key}, {text}, &StorageProcessor::OnStore);
}

void StorageProcessor::Store(const PlayerItem& item) {
    if (!loadedCloudData_) {
        return;
    }
    const std::string key = item.GetKey();
    // Keys and values are built in step, since the service gets them as parallel lists. Level 12,
    // rank 2, and a bought and an unbought ability send "12", "2", "1", "0"; LoadBool reads the
    // flags back as nonzero or zero.
    std::vector<std::string> keys{key + "lvl", key + "rank"};
    std::vector<std::string> values{std::to_string(item.GetLevel()),
                                    std::to_string(item.GetRank())};
    const std::vector<ItemAbility>& abilities = item.GetItemAbilities();
    for (std::size_t i = 0; i < abilities.size(); ++i) {
        keys.push_back(key + "abi" + std::to_string(i));
        values.emplace_back(abilities[i].IsBought() ? "1" : "0");
    }
    Mirror("Store item " + key, keys, values, &StorageProcessor::OnSaveItem);
}

void StorageProcessor::Mirror(const std::string& what, const std::vector<std::string>& keys,
                              const std::vector<std::string>& values,
                              void (StorageProcessor::*onWritten)(bool)) {
    // The local store holds the value already: a failing service costs the cloud copy only.
    try {
        platform::Log::Write(what);
        if (platform::CloudSaveService* service = Service()) {
            // The answer comes back through onWritten, and both handlers passed here only log it,
            // so a refused write is not sent again by this class.
            service->Write(keys, values, Callback(onWritten));
        }
    } catch (const std::exception& error) {
        platform::Log::Error("Cloud store error " + what + ": " + error.what());
    }
}

void StorageProcessor::Flush() {
    // Nothing has been mirrored before a delivery, so there is nothing to send yet.
    if (!loadedCloudData_) {
        return;
    }
    if (platform::CloudSaveService* service = Service()) {
        service->Flush();
    }
}

void StorageProcessor::OnStore(bool success) {
    platform::Log::Write(std::string("Store success ") + BoolText(success));
}

void StorageProcessor::OnSaveItem(bool state) {
    platform::Log::Write(std::string("Save item ") + BoolText(state));
}

} // namespace tapquest
