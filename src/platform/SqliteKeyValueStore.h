#pragma once

#include "platform/KeyValueStore.h"
#include "platform/MemoryKeyValueStore.h"
#include "platform/SaveBackups.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_set>

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

// The game's persistent store: an SQLite database in WAL mode behind an in-memory copy. Reads
// and writes touch only memory; the keys changed since the last commit are written together in
// one transaction per frame, so a killed process loses at most the frame it was in. Rolling
// copies of the file are kept in the folder "backups" beside it.
class SqliteKeyValueStore : public KeyValueStore {
public:
    // Opens the store at `path`, creating the file and its folders when missing. A save that
    // holds anything is backed up as found, before the game changes it. A file that is not a
    // database, a damaged one or one without the store's table is moved aside under a dated
    // name, reported in the log with the newest backup, and replaced by a fresh store. A
    // write-ahead log that is not the file's own (another database's, or one that damages a
    // sound file) is moved aside alone and the file is kept. Throws std::runtime_error naming
    // the path when no store can be opened there.
    static std::unique_ptr<SqliteKeyValueStore> Open(const std::string& path);

    // Commits what is still pending, so an orderly shutdown loses nothing; when that fails the
    // log says how many changed keys are lost.
    ~SqliteKeyValueStore() override;

    SqliteKeyValueStore(const SqliteKeyValueStore&) = delete;
    SqliteKeyValueStore& operator=(const SqliteKeyValueStore&) = delete;

    int GetInt(const std::string& key, int fallback = 0) const override;
    std::string GetString(const std::string& key, const std::string& fallback = "") const override;
    bool HasKey(const std::string& key) const override;

    void SetInt(const std::string& key, int value) override;
    void SetString(const std::string& key, const std::string& value) override;

    // Writes every key changed since the last commit in one transaction; does nothing when
    // nothing changed. A failed write keeps its keys pending for the next commit and sets the
    // fault until a commit succeeds; the log hears of each new fault once.
    void CommitFrame() override;
    // Commits, then checkpoints the write-ahead log into the database file and syncs it.
    void Save() override;
    // Commits, then copies the file among the backups; a copy of a late-game save takes about
    // two milliseconds, so it runs where it is asked for.
    void Backup(const std::string& reason) override;
    SaveFault Fault() const override;

    // The fault a commit that failed with the SQLite result `result` shows, for the store at
    // `path`: a full disk or a file size limit in reach, a read-only file or disk, or another.
    static SaveFault FaultOf(int result, const std::string& path);

private:
    using Connection = std::unique_ptr<sqlite3, int (*)(sqlite3*)>;
    using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

    // Why opening the file failed, which decides between moving the log aside, moving the
    // whole save aside and giving up.
    enum class OpenResult { Ok, ForeignLog, Damaged, Failed };

    // What the database file and its write-ahead log say of themselves, read before SQLite
    // opens them: a log is replayed into whatever file it lies beside.
    struct DiskHeaders {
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
    // the table in a new one, switches to WAL and gives a store without an id (`id` 0) its own.
    int Configure(const DiskHeaders& found, std::int32_t id, std::string& error);
    // Gives a store made before ids its own; a failure leaves it for a later start.
    void AssignId();
    // Whether the database file read without its log is a sound store.
    bool FileAloneIsSound() const;
    int LoadValues();
    int PrepareStatements();
    // Closes the connection and forgets what it loaded, before a damaged file is moved aside.
    void Disconnect();
    // Writes the pending keys in one transaction; the fault, with SQLite's reason, when it
    // rolled back.
    SaveFault WritePending(std::string& error);
    // Binds `key` and its current value as row `row` of an upsert statement.
    void BindRow(sqlite3_stmt* statement, int row, const std::string& key);
    std::string ErrorText() const;
    // Where a player finds the newest backup, for the line that reports a damaged save.
    std::string NewestBackupHint() const;

    std::string path_;
    SaveBackups backups_;
    Connection db_;
    // Kept prepared for the life of the connection; declared after it so they finalize first.
    Statement begin_;
    Statement commit_;
    Statement rollback_;
    Statement upsertOne_;
    Statement upsertMany_;
    // The in-memory copy every read is served from.
    MemoryKeyValueStore values_;
    // Keys set since the last successful commit.
    std::unordered_set<std::string> pending_;
    // Why commits fail, while they do, so a lasting fault is shown, and logged once.
    SaveFault fault_ = SaveFault::None;
    std::string faultReason_;
    // The last checkpoint's failure, so a lasting one is logged once.
    std::string checkpointError_;
};

} // namespace platform
