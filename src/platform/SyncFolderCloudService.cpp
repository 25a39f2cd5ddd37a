/*
 * Keeps a copy of key-value progress in one snapshot file: a load reads and checks it, later
 * writes are merged into an in-memory copy, and a writer thread puts that copy on disk. Load has
 * to come first, since it fixes the key order and sets live_, without which Write and Flush gather
 * and hand over nothing. Work passes through a single slot, job_, filled by HandOver and emptied
 * by WriterLoop. mutex_ guards that slot and the writer's results, and changed_ signals both new
 * work and finished work. Handlers are posted to the queue, not called in place.
 */
#include "platform/SyncFolderCloudService.h"

#include "platform/Log.h"
#include "platform/SnapshotFile.h"

#include <chrono>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace platform {

namespace {

// Steady time rather than system time, so setting the computer's clock can neither stretch nor cut
// short the write interval.
double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace

SyncFolderCloudService::SyncFolderCloudService(std::filesystem::path folder,
                                               std::string installationId, MainThreadQueue& queue,
                                               Validator validator, Clock clock)
    : folder_(std::move(folder)), installationId_(std::move(installationId)), queue_(queue),
      validator_(std::move(validator)), clock_(clock ? std::move(clock) : Clock(&SteadySeconds)) {}

SyncFolderCloudService::~SyncFolderCloudService() {
    Flush();
    {
        // Set under the mutex, so the writer cannot miss the change between testing its wait
        // condition and going to sleep.
        const std::lock_guard lock(mutex_);
        stop_ = true;
    }
    changed_.notify_all();
    // The thread is started by the first hand-over, so there may be none to join.
    if (writer_.joinable()) {
        writer_.join();
    }
}

std::optional<std::string> SyncFolderCloudService::FolderFault() const {
    std::error_code error;
    if (!std::filesystem::is_directory(folder_, error)) {
        return "the sync folder " + folder_.string() + " is missing";
    }
    // Creating a file in a folder takes both write and search permission on it.
    if (::access(folder_.c_str(), W_OK | X_OK) != 0) {
        return "the sync folder " + folder_.string() + " cannot be written";
    }
    return std::nullopt;
}

void SyncFolderCloudService::SetLocalSnapshot(std::vector<std::string> keys,
                                              std::vector<std::string> values) {
    localKeys_ = std::move(keys);
    localValues_ = std::move(values);
}

void SyncFolderCloudService::Load(const std::vector<std::string>& keys, LoadedHandler onLoaded) {
    // The posted closure copies the handler, because the reference held here is good just while
    // Load runs.
    const auto deliver = [this, &onLoaded](bool success, std::vector<std::string> values) {
        queue_.Post([onLoaded, success, values = std::move(values)] { onLoaded(success, values); });
    };
    // Returning here leaves live_ as it was, false on a first load, so later Writes gather nothing
    // and report failure.
    if (const std::optional<std::string> fault = FolderFault()) {
        Log::Warn("Cloud save: " + *fault + ": the game plays on locally");
        deliver(false, {});
        return;
    }
    keys_ = keys;
    positions_.clear();
    for (std::size_t i = 0; i < keys_.size(); ++i) {
        positions_[keys_[i]] = i;
    }
    // Nothing to import reads as a snapshot of zeros: never ahead of any progress.
    const std::vector<std::string> nothing(keys_.size(), "0");
    // The local values count only when their keys match the requested ones in the same order,
    // because values_ is addressed by index.
    const bool haveLocal = localKeys_ == keys_ && localValues_.size() == keys_.size();
    values_ = haveLocal ? localValues_ : nothing;
    std::error_code missing;
    if (!std::filesystem::exists(File(), missing)) {
        Log::Write("Cloud save: no snapshot in " + folder_.string() + " yet");
        live_ = true;
        deliver(true, nothing);
        return;
    }
    try {
        SnapshotFile file = SnapshotFile::Read(File(), keys_);
        if (validator_) {
            if (const std::optional<std::string> fault = validator_(file.keys, file.values)) {
                throw SnapshotFile::Error(File().string() + ": " + *fault);
            }
        }
        // Set once the file has been read and validated; a refusal on a first load leaves it
        // false, which keeps later writes off that file.
        live_ = true;
        // For this installation's own file the caller gets zeros, while values_ keeps the local
        // progress as the base of the next file. Without local values the file's own are the base,
        // so a partial Write does not turn the other keys into zeros.
        if (file.writer == installationId_) {
            if (!haveLocal) {
                values_ = file.values;
            }
            Log::Write("Cloud save: " + File().string() +
                       " was written by this installation: not imported again");
            deliver(true, nothing);
            return;
        }
        values_ = file.values;
        Log::Write("Cloud save: snapshot of " + file.written + " read from " + File().string());
        deliver(true, std::move(file.values));
    } catch (const SnapshotFile::Error& error) {
        // The file stays as it is: it may be the only copy of someone's progress.
        Log::Warn(std::string("Cloud save: refused ") + error.what() +
                  "; the game plays on locally");
        deliver(false, {});
    }
}

void SyncFolderCloudService::Write(const std::vector<std::string>& keys,
                                   const std::vector<std::string>& values,
                                   WrittenHandler onWritten) {
    if (live_) {
        // Values are merged by key into the full set, so a Write may carry just the changed keys.
        // Keys that were not part of the load are skipped.
        for (std::size_t i = 0; i < keys.size() && i < values.size(); ++i) {
            if (const auto found = positions_.find(keys[i]); found != positions_.end()) {
                values_[found->second] = values[i];
                dirty_ = true;
            }
        }
        // No timer runs here: values gathered too early wait for a later Write or a Flush. After a
        // hand-over at 10.0, a Write at 12.0 only gathers, and one at 15.0 hands over both.
        if (dirty_ && (!handedOver_ || clock_() - lastHandOver_ >= WRITE_INTERVAL)) {
            HandOver();
        }
        ReportWriterFault();
    }
    bool ok = live_;
    {
        // This is the result of the latest finished file write, which may not hold these values
        // yet; before any has finished it counts as good.
        const std::lock_guard lock(mutex_);
        ok = ok && lastWriteOk_;
    }
    if (onWritten) {
        queue_.Post([onWritten, ok] { onWritten(ok); });
    }
}

void SyncFolderCloudService::Flush() {
    if (!live_) {
        return;
    }
    if (dirty_) {
        HandOver();
    }
    {
        std::unique_lock lock(mutex_);
        // Both conditions are needed: the writer empties job_ before it touches the disk, so an
        // empty slot alone does not mean the file is written. A failed write ends the wait too.
        changed_.wait(lock, [this] { return !job_ && !writing_; });
    }
    ReportWriterFault();
}

void SyncFolderCloudService::HandOver() {
    SnapshotFile file;
    file.keys = keys_;
    file.values = values_;
    file.written = SnapshotFile::Now();
    file.writer = installationId_;
    // Encoded before the lock is taken, so the mutex is held just for the exchange of the slot.
    std::string text = file.Encode();
    {
        const std::lock_guard lock(mutex_);
        // An older snapshot still waiting is replaced: only the latest values matter.
        job_ = std::move(text);
        if (!writer_.joinable()) {
            writer_ = std::thread(&SyncFolderCloudService::WriterLoop, this);
        }
    }
    changed_.notify_all();
    dirty_ = false;
    handedOver_ = true;
    lastHandOver_ = clock_();
}

void SyncFolderCloudService::WriterLoop() {
    std::unique_lock lock(mutex_);
    while (true) {
        // A waiting job goes before a stop: the loop ends when it is woken with the slot empty, so
        // a snapshot handed over before stop_ is still written.
        changed_.wait(lock, [this] { return stop_ || job_; });
        if (!job_) {
            return;
        }
        const std::string text = std::move(*job_);
        job_.reset();
        writing_ = true;
        // Unlocked during the disk write, so the main thread can fill the slot again meanwhile;
        // writing_ tells Flush that this job is still under way.
        lock.unlock();
        std::string fault;
        try {
            SnapshotFile::WriteAtomically(File(), text);
        } catch (const SnapshotFile::Error& error) {
            fault = error.what();
        }
        lock.lock();
        writing_ = false;
        lastWriteOk_ = fault.empty();
        writerFault_ = fault;
        if (fault.empty()) {
            ++filesWritten_;
        }
        // Wakes a Flush waiting for the slot and the write to be done.
        changed_.notify_all();
    }
}

void SyncFolderCloudService::ReportWriterFault() {
    std::string fault;
    {
        // Copied out so that logging does not hold the mutex. A good write empties writerFault_,
        // which lets the next failure be logged again.
        const std::lock_guard lock(mutex_);
        fault = writerFault_;
    }
    if (fault.empty()) {
        faultLogged_ = false;
        return;
    }
    if (!faultLogged_) {
        Log::Warn("Cloud save: cannot write the snapshot: " + fault);
        faultLogged_ = true;
    }
}

int SyncFolderCloudService::FilesWritten() const {
    const std::lock_guard lock(mutex_);
    return filesWritten_;
}

} // namespace platform
