#pragma once

#include "platform/CloudSaveService.h"
#include "platform/MainThreadQueue.h"

#include <condition_variable>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace platform {

// A cloud copy kept as one snapshot file in a folder that a file-sync tool carries between
// machines. The file is read and checked whole at the load; writes are gathered in memory and
// reach the file at most once every WRITE_INTERVAL seconds, at once on Flush, on a writer
// thread so a frame never waits for the disk. A snapshot this installation wrote is not handed
// back to it as news; a missing or read-only folder or a refused file is one log line, and the
// game plays on locally without overwriting anything.
class SyncFolderCloudService : public CloudSaveService {
public:
    static constexpr const char* FILE_NAME = "tapquest-snapshot.json";
    static constexpr double WRITE_INTERVAL = 5.0;

    // Seconds on a clock that only goes forward; tests hand in their own.
    using Clock = std::function<double()>;
    // The game's own checks of a snapshot's values: the first fault, or nothing.
    using Validator = std::function<std::optional<std::string>(
        const std::vector<std::string>& keys, const std::vector<std::string>& values)>;

    SyncFolderCloudService(std::filesystem::path folder, std::string installationId,
                           MainThreadQueue& queue, Validator validator, Clock clock = {});
    // Writes what is still gathered, then stops the writer.
    ~SyncFolderCloudService() override;
    SyncFolderCloudService(const SyncFolderCloudService&) = delete;
    SyncFolderCloudService& operator=(const SyncFolderCloudService&) = delete;

    // The local progress as a snapshot, given before the load: what the file is written over
    // when the folder holds no snapshot of another installation, so the first file, or one
    // after this installation played elsewhere, holds all of the progress and not only what
    // changed since the start.
    void SetLocalSnapshot(std::vector<std::string> keys, std::vector<std::string> values);

    void Load(const std::vector<std::string>& keys, LoadedHandler onLoaded) override;
    void Write(const std::vector<std::string>& keys, const std::vector<std::string>& values,
               WrittenHandler onWritten) override;
    // Hands over what is gathered and returns once it is on disk.
    void Flush() override;

    std::filesystem::path File() const { return folder_ / FILE_NAME; }
    // How many snapshot files reached the disk; tests watch the throttle with it.
    int FilesWritten() const;

private:
    // Why the folder cannot take snapshots, or nothing when it can.
    std::optional<std::string> FolderFault() const;
    // Encodes the gathered values and gives them to the writer thread.
    void HandOver();
    void WriterLoop();
    // Logs a write failure the writer met, once per run of failures.
    void ReportWriterFault();

    std::filesystem::path folder_;
    std::string installationId_;
    MainThreadQueue& queue_;
    Validator validator_;
    Clock clock_;

    // Main thread only.
    bool live_ = false;
    bool dirty_ = false;
    double lastHandOver_ = 0.0;
    bool handedOver_ = false;
    std::vector<std::string> keys_;
    std::vector<std::string> values_;
    std::map<std::string, std::size_t> positions_;
    std::vector<std::string> localKeys_;
    std::vector<std::string> localValues_;
    bool faultLogged_ = false;

    // Shared with the writer thread.
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::optional<std::string> job_;
    bool writing_ = false;
    bool stop_ = false;
    bool lastWriteOk_ = true;
    std::string writerFault_;
    int filesWritten_ = 0;
    std::thread writer_;
};

} // namespace platform
