#pragma once

#include <memory>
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

    // Asks the service for the snapshot; the player data calls it at the end of its load.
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
    std::vector<std::string> loadedData_;
    // Held by callbacks as a weak view: a service may answer after the game session ended.
    std::shared_ptr<StorageProcessor*> self_;
};

} // namespace tapquest
