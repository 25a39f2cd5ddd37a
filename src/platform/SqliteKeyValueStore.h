#pragma once

#include "platform/KeyValueStore.h"
#include "platform/MemoryKeyValueStore.h"
#include "platform/SaveBackups.h"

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
    // database, or a damaged one, is moved aside under a dated name, reported in the log with
    // the newest backup, and replaced by a fresh store. Throws std::runtime_error naming the
    // path when no store can be opened there.
    static std::unique_ptr<SqliteKeyValueStore> Open(const std::string& path);

    // Commits what is still pending, so an orderly shutdown loses nothing.
    ~SqliteKeyValueStore() override;

    SqliteKeyValueStore(const SqliteKeyValueStore&) = delete;
    SqliteKeyValueStore& operator=(const SqliteKeyValueStore&) = delete;

    int GetInt(const std::string& key, int fallback = 0) const override;
    std::string GetString(const std::string& key, const std::string& fallback = "") const override;
    bool HasKey(const std::string& key) const override;

    void SetInt(const std::string& key, int value) override;
    void SetString(const std::string& key, const std::string& value) override;

    // Writes every key changed since the last commit in one transaction; does nothing when
    // nothing changed. A failed write is logged and its keys stay pending for the next commit.
    void CommitFrame() override;
    // Commits, then checkpoints the write-ahead log into the database file and syncs it.
    void Save() override;
    // Commits, then copies the file among the backups; a copy of a late-game save takes about
    // two milliseconds, so it runs where it is asked for.
    void Backup(const std::string& reason) override;

private:
    using Connection = std::unique_ptr<sqlite3, int (*)(sqlite3*)>;
    using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

    // Why opening the file failed, which decides between moving it aside and giving up.
    enum class OpenResult { Ok, Damaged, Failed };

    explicit SqliteKeyValueStore(std::string path);

    // Opens, checks and loads the file; `error` says what went wrong when it did not work.
    OpenResult Connect(std::string& error);
    // The steps of Connect; each returns the SQLite result code of its first failure.
    int Configure(std::string& error);
    int LoadValues();
    int PrepareStatements();
    // Closes the connection and forgets what it loaded, before a damaged file is moved aside.
    void Disconnect();
    // Writes the pending keys in one transaction; false, with the reason, when it rolled back.
    bool WritePending(std::string& error);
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
    // Set while commits keep failing, so a lasting fault is logged once, not every frame.
    bool failing_ = false;
};

} // namespace platform
