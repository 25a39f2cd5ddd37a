#pragma once

#include "economy/LevelRules.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class CloudSaveService;
}

namespace tapquest {

class GameSession;
class PlayerData;
class PlayerItem;

// The player data's link to the cloud-save service: it asks for the cloud snapshot when the
// progress is loaded, imports the snapshot into the player data when it is ahead of the local
// progress, and from then on mirrors every local write to the service. A module of the player
// data, reached through PlayerData::Storage(). With the null service nothing ever arrives, the
// mirror stays off and every write returns at once.
//
// The snapshot has no keys of its own: its value i belongs to key i of GetListOfDataKeys().
class StorageProcessor {
public:
    StorageProcessor(PlayerData& player, GameSession& session);
    StorageProcessor(const StorageProcessor&) = delete;
    StorageProcessor& operator=(const StorageProcessor&) = delete;

    // The keys of the snapshot in snapshot order, built fresh from the catalogue, the abilities
    // and the achievements as they are now.
    std::vector<std::string> GetListOfDataKeys() const;

    // The highest level a snapshot may hold: the highest the game keeps.
    static constexpr int MAX_SNAPSHOT_LEVEL = LevelRules::MAX_LEVEL;

    // The local progress as a snapshot: one stored-double text value per key of
    // GetListOfDataKeys(), read from the store as the player data keeps it.
    std::vector<std::string> LocalValues() const;
    // The highest level of each item, by the snapshot key of its level ("playeritem3lvl").
    using LevelCaps = std::map<std::string, int>;
    LevelCaps ItemLevelCaps() const;
    // The first fault of a snapshot: every value a finite number, no negative level or rank, no
    // level above MAX_SNAPSHOT_LEVEL and no item level past its cap in `caps`. Nothing when it
    // is sound. Needs no player data, so the sync folder can check its file off the game.
    static std::optional<std::string> FindFault(const std::vector<std::string>& keys,
                                                const std::vector<std::string>& values,
                                                const LevelCaps& caps);
    // FindFault for a snapshot of this game's keys and items.
    std::optional<std::string> FindImportFault(const std::vector<std::string>& values) const;
    // The player chose to import `values` (one per key, checked with FindImportFault): they are
    // merged by the rules of ParseStorageData whether or not they are ahead. The mirror is not
    // turned on by it.
    void ImportExplicitly(std::vector<std::string> values);

    // Asks the service for the snapshot, once: the player data calls it at the end of its load,
    // and the game controller again once its scene is known, for a load that came before the
    // scene and so found no service to ask.
    void LoadData();
    // Whether a snapshot has been delivered (imported or not): the mirror is live from then on.
    bool LoadedCloudData() const { return loadedCloudData_; }

    // The service delivered the snapshot: it is kept, printed to the log and imported when it is
    // ahead. A failed delivery, or one that does not hold one value per key, is not imported and
    // leaves the mirror off, so local writes never overwrite a cloud copy nobody has read.
    void OnDataLoaded(bool success, std::vector<std::string> data);
    // Whether the delivered snapshot is ahead of the local progress: a higher current level, a
    // higher highest level, or more reincarnations, tested in that order.
    bool CheckNeedToLoadCloudProgress() const;

    // One value of the delivered snapshot by key (the last match in the key list). A key outside
    // the list reads as 0; a missing or unreadable value is logged and reads as 0.
    double LoadDouble(const std::string& key) const;
    // Truncated toward zero, and held inside the int range.
    int LoadInt(const std::string& key) const;
    bool LoadBool(const std::string& key) const { return LoadDouble(key) != 0.0; }

    // Mirror of one stored value, live once a snapshot was delivered.
    void Store(const std::string& key, double value);
    // Mirror of an item's level, rank and ability flags, live once a snapshot was delivered.
    void Store(const PlayerItem& item);
    // Asks the service to send what was mirrored now (after a purchase).
    void Flush();

    // The service's answers to a value write and to an item write.
    void OnStore(bool success);
    void OnSaveItem(bool state);

private:
    // The session's cloud-save service, through the engine of its scene; null without a scene.
    platform::CloudSaveService* Service() const;
    // A service callback that reaches this processor only while it lives.
    template <class... Args> auto Callback(void (StorageProcessor::*method)(Args...));
    void PrintLoadedData(const std::vector<std::string>& keys) const;
    // Sends `values` under `keys` to the service, with `what` logged first.
    void Mirror(const std::string& what, const std::vector<std::string>& keys,
                const std::vector<std::string>& values, void (StorageProcessor::*onWritten)(bool));

    PlayerData& player_;
    GameSession& session_;
    bool loadedCloudData_ = false;
    bool requested_ = false;
    std::vector<std::string> loadedData_;
    // Held by callbacks as a weak view: a service may answer after the game session ended.
    std::shared_ptr<StorageProcessor*> self_;
};

} // namespace tapquest
