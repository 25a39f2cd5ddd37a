#pragma once

#include "platform/KeyValueStore.h"
#include "platform/Log.h"
#include "platform/MemoryKeyValueStore.h"
#include "platform/SaveBackups.h"
#include "platform/portable/Threads.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

// The disk side of the key-value store: one thread that owns the store's only connection and
// runs all of its I/O (commits, the checkpoints SQLite makes as a commit fills the write-ahead
// log, syncs, backups), so a frame never waits for the disk. The main thread hands it each
// frame's changes. A batch handed while the thread is busy is merged into the one waiting, so
// handing over never blocks, at most one batch waits and, however far the disk falls behind,
// the waiting batch holds each changed key once. A commit that fails keeps its rows and tries
// them again with the next batch or retry. Every call but the waits is the main thread's.
// Where the program has no threads (the browser build), the same work runs inline: each call
// does at once what the thread would do next, so a handed batch is committed before it returns.
class StoreWriter {
public:
    enum class Mode { Thread, Inline };
    // Threads where the build has them.
    static constexpr Mode DEFAULT_MODE = Threads::AVAILABLE ? Mode::Thread : Mode::Inline;

    using Connection = std::unique_ptr<sqlite3, int (*)(sqlite3*)>;
    // Changed keys with their values as they were handed over.
    using Batch = std::unordered_map<std::string, MemoryKeyValueStore::Value>;

    // How long a commit waits for a lock another program holds before it counts as failed;
    // only the writer thread waits, and only Save() and closing wait for it.
    static constexpr int LOCK_WAIT_MS = 1000;

    // Takes over `db`, the open store at `path`, and starts the thread (in Mode::Thread).
    // Throws std::runtime_error naming the path when the store's statements cannot be prepared.
    StoreWriter(Connection db, std::string path, const SaveBackups& backups,
                Mode mode = DEFAULT_MODE);
    ~StoreWriter();

    StoreWriter(const StoreWriter&) = delete;
    StoreWriter& operator=(const StoreWriter&) = delete;

    // Hands over one frame's changes; returns at once.
    void Hand(Batch batch);
    // Asks for another try of the rows a failed commit kept; returns at once.
    void Retry();
    // Waits until everything handed over has been tried: committed, or kept after a failure.
    void Flush();
    // Flushes, then checkpoints the write-ahead log into the database file and syncs both, so
    // every commit so far survives a power loss too.
    void Sync();
    // Flushes, then copies the database among the backups through the writer's connection.
    void Backup(const std::string& reason);
    // Tries what is handed over a last time, closes the connection and ends the thread; when
    // rows are still unsaved, the last log line says how many keys are lost.
    void Close();

    // Why the latest commit failed, or None once one succeeded; safe from any thread.
    KeyValueStore::SaveFault Fault() const;
    // Frames handed over whose changes are not committed yet: what a killed process would lose.
    std::uint64_t UncommittedFrames() const;
    // What the writer had to say since the last call, oldest first, for the main thread's log.
    std::vector<std::pair<Log::Level, std::string>> TakeLogLines();

private:
    using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

    // The step a caller waits for, run after the commit of everything handed over before it.
    struct Job {
        enum class Kind { Checkpoint, Backup } kind;
        std::string reason;
    };

    void Run();
    // One turn of the writer: takes what waits, commits it, runs the job asked for and tells
    // the waiters. Returns whether closing was asked for. Called with `lock` held.
    bool Turn(std::unique_lock<std::mutex>& lock);
    // Without a thread, takes the writer's turn at once.
    void TurnInline();
    // Reports rows left unsaved and closes the connection.
    void Finish();
    // Asks for `job` and waits until it is done; without one, waits for the writer to go idle.
    void WaitFor(std::optional<Job> job);
    // Writes the kept rows, with the frame number of the newest among them.
    void Commit(std::uint64_t frame);
    // Writes the kept rows in one transaction; the fault, with SQLite's reason, when it rolled
    // back.
    KeyValueStore::SaveFault WriteRows(std::string& error);
    void Checkpoint();
    void Say(Log::Level level, std::string line);
    std::string ErrorText() const;

    const std::string path_;
    const SaveBackups& backups_;
    const Mode mode_;
    bool finished_ = false;
    Connection db_;
    // Kept prepared for the life of the connection; declared after it so they finalize first.
    Statement begin_;
    Statement commit_;
    Statement rollback_;
    Statement upsertOne_;
    Statement upsertMany_;

    // The writer thread's own: rows handed over and not committed yet, the reason of the
    // latest failure and of the latest checkpoint failure (so a lasting one is told once).
    Batch rows_;
    std::string faultReason_;
    std::string checkpointError_;

    std::atomic<KeyValueStore::SaveFault> fault_{KeyValueStore::SaveFault::None};
    // The newest frame whose changes are committed.
    std::atomic<std::uint64_t> committed_{0};

    // Shared, under mutex_.
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    Batch waiting_;
    // Frames handed over so far (the main thread writes it).
    std::uint64_t handed_ = 0;
    bool retry_ = false;
    std::optional<Job> job_;
    bool busy_ = false;
    bool closing_ = false;
    std::vector<std::pair<Log::Level, std::string>> logLines_;

    std::thread thread_;
};

} // namespace platform
