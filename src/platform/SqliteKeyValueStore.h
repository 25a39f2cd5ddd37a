#pragma once

#include "platform/KeyValueStore.h"
#include "platform/MemoryKeyValueStore.h"
#include "platform/SaveBackups.h"
#include "platform/StoreWriter.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_set>

struct sqlite3;

namespace platform {

// The game's persistent store: an SQLite database in WAL mode behind an in-memory copy. Reads
// and writes touch only memory; at the end of each frame the keys it changed are handed to the
// store's writer thread, which owns the only connection and commits them in one transaction, so
// the main thread never waits for the disk except in Save(), Backup() and closing. A killed
// process loses at most the frames handed over and not committed yet (UncommittedFrames()),
// and never part of one. Rolling copies of the file are kept in the folder "backups" beside it.
class SqliteKeyValueStore : public KeyValueStore {
public:
    // Opens the store at `path`, creating the file and its folders when missing. A save that
    // holds anything is backed up as found, before the game changes it. A file that is not a
    // database, a damaged one or one without the store's table is moved aside under a dated
    // name, reported in the log with the newest backup, and replaced by a fresh store. A
    // write-ahead log that is not the file's own (another database's, or one that damages a
    // sound file) is moved aside alone and the file is kept. Throws std::runtime_error naming
    // the path when no store can be opened there. `mode` says whether the writer has a thread.
    static std::unique_ptr<SqliteKeyValueStore>
    Open(const std::string& path, StoreWriter::Mode mode = StoreWriter::DEFAULT_MODE);

    // Commits what is still pending and waits for it, so an orderly shutdown loses nothing;
    // when that fails the log says how many changed keys are lost.
    ~SqliteKeyValueStore() override;

    SqliteKeyValueStore(const SqliteKeyValueStore&) = delete;
    SqliteKeyValueStore& operator=(const SqliteKeyValueStore&) = delete;

    int GetInt(const std::string& key, int fallback = 0) const override;
    std::string GetString(const std::string& key, const std::string& fallback = "") const override;
    bool HasKey(const std::string& key) const override;

    void SetInt(const std::string& key, int value) override;
    void SetString(const std::string& key, const std::string& value) override;

    // Hands every key changed since the last call to the writer, to be written in one
    // transaction, and returns at once; hands nothing when nothing changed. A failed write keeps
    // its keys for the next try (each frame while the fault lasts) and sets the fault until a
    // commit succeeds; the log hears of each new fault once, at a later frame.
    void CommitFrame() override;
    // Commits, then checkpoints the write-ahead log into the database file and syncs it; waits.
    void Save() override;
    // Commits, then copies the file among the backups; a copy of a late-game save takes about
    // two milliseconds, and the caller waits for it.
    void Backup(const std::string& reason) override;
    // The writer's latest verdict: it lags the frame that caused it by the commit's time.
    SaveFault Fault() const override;

    // Waits until the writer has tried everything handed over so far, without the sync of
    // Save(), and passes on what it logged.
    void Flush();
    // Frames handed over whose changes are not committed yet: what a killed process would lose.
    std::uint64_t UncommittedFrames() const;

    // The fault a commit that failed with the SQLite result `result` shows, for the store at
    // `path`: a full disk or a file size limit in reach, a read-only file or disk, or another.
    static SaveFault FaultOf(int result, const std::string& path);

private:
    using Connection = StoreWriter::Connection;

    // Why opening the file failed, which decides between moving the log aside, moving the
    // whole save aside and giving up.
    enum class OpenResult { Ok, ForeignLog, Damaged, Failed };

    // What the database file and its write-ahead log say of themselves, read before SQLite
    // opens them: a log is replayed into whatever file it lies beside.
    struct DiskHeaders {
        // No file, or one of no bytes: a new store.
        bool fileIsEmpty = false;
        bool fileHasHeader = false;
        std::uint32_t filePageSize = 0;
        // The file's random id as last written whole; 0 in a file made before ids.
        std::int32_t fileId = 0;
        bool logPresent = false;
        // The log starts as SQLite's write-ahead logs do.
        bool logIsShaped = false;
        std::uint32_t logPageSize = 0;
    };

    explicit SqliteKeyValueStore(std::string path);

    DiskHeaders ReadHeaders() const;
    // Opens, checks and loads the file; `error` says what went wrong when it did not work.
    OpenResult Connect(std::string& error);
    // The steps of Connect; each returns the SQLite result code of its first failure.
    int ReadId(std::int32_t& id) const;
    // Refuses a read-only file, checks the shape and soundness of what a file holds or creates
    // the table in a new one (`created`), switches to WAL and gives a store without an id (`id`
    // 0) its own.
    int Configure(const DiskHeaders& found, std::int32_t id, bool& created, std::string& error);
    // Gives a store made before ids its own; a failure leaves it for a later start.
    void AssignId();
    // Whether the database file read without its log is a sound store.
    bool FileAloneIsSound() const;
    int LoadValues();
    // Closes the connection and forgets what it loaded, before a damaged file is moved aside.
    void Disconnect();
    // Writes what the writer said to the log, which is the main thread's.
    void PassOnLogLines();
    std::string ErrorText() const;
    // Where a player finds the newest backup, for the line that reports a damaged save.
    std::string NewestBackupHint() const;

    std::string path_;
    SaveBackups backups_;
    // The connection while the store opens; the writer owns it from then on.
    Connection db_;
    // The in-memory copy every read is served from.
    MemoryKeyValueStore values_;
    // Keys set since the last frame was handed over.
    std::unordered_set<std::string> pending_;
    std::unique_ptr<StoreWriter> writer_;
};

} // namespace platform
