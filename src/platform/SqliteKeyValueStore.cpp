#include "platform/SqliteKeyValueStore.h"

#include "platform/Log.h"

#include <algorithm>
#include <array>
#include <ctime>
#include <filesystem>
#include <sqlite3.h>
#include <stdexcept>
#include <system_error>
#include <utility>

namespace platform {
namespace {

namespace fs = std::filesystem;

// One row per key, so a key holds an int or a string but never both, and a set of the other
// type replaces the row. The value column has no declared type: SQLite keeps each value exactly
// as bound, and its storage class (INTEGER or TEXT) is the value's type.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS kv (key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID";

// Rows written by one statement in a commit; many rows per statement spare SQLite most of its
// per-statement work.
constexpr int kRowsPerStatement = 32;

// The database and the files SQLite keeps beside it; they belong together and move together.
constexpr std::array<const char*, 4> kDatabaseFiles = {"", "-wal", "-shm", "-journal"};

void CreateParentFolders(const std::string& path) {
    const fs::path parent = fs::path(path).parent_path();
    if (parent.empty()) {
        return;
    }
    std::error_code error;
    fs::create_directories(parent, error);
    if (error) {
        throw std::runtime_error("Cannot create the folder of the key-value store " + path + ": " +
                                 error.message());
    }
}

bool AnyDatabaseFileExists(const std::string& path) {
    for (const char* suffix : kDatabaseFiles) {
        std::error_code error;
        if (fs::exists(fs::symlink_status(path + suffix, error))) {
            return true;
        }
    }
    return false;
}

// Renames the database and its companion files to a dated name that no earlier damaged file
// holds, so nothing is ever overwritten or deleted, and returns the new database path.
std::string MoveAside(const std::string& path) {
    const std::string base = path + ".damaged-" + SaveBackups::Stamp(std::time(nullptr));
    std::string target = base;
    for (int counter = 2; AnyDatabaseFileExists(target); ++counter) {
        target = base + "-" + std::to_string(counter);
    }
    for (const char* suffix : kDatabaseFiles) {
        std::error_code error;
        if (!fs::exists(fs::symlink_status(path + suffix, error))) {
            continue;
        }
        fs::rename(path + suffix, target + suffix, error);
        if (error) {
            throw std::runtime_error("Cannot move the damaged key-value store " + path + suffix +
                                     " to " + target + suffix + ": " + error.message());
        }
    }
    return target;
}

// Runs a statement that returns no rows and resets it for the next use; SQLITE_DONE on success.
int Run(sqlite3_stmt* statement) {
    const int result = sqlite3_step(statement);
    sqlite3_reset(statement);
    return result;
}

// The text of a result column with its exact bytes, embedded zeros included.
std::string ColumnString(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    if (text == nullptr) {
        return {};
    }
    return {text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column))};
}

} // namespace

SqliteKeyValueStore::SqliteKeyValueStore(std::string path)
    : path_(std::move(path)), backups_(path_), db_(nullptr, sqlite3_close_v2),
      begin_(nullptr, sqlite3_finalize), commit_(nullptr, sqlite3_finalize),
      rollback_(nullptr, sqlite3_finalize), upsertOne_(nullptr, sqlite3_finalize),
      upsertMany_(nullptr, sqlite3_finalize) {}

std::unique_ptr<SqliteKeyValueStore> SqliteKeyValueStore::Open(const std::string& path) {
    CreateParentFolders(path);
    std::unique_ptr<SqliteKeyValueStore> store(new SqliteKeyValueStore(path));
    std::string error;
    OpenResult result = store->Connect(error);
    if (result == OpenResult::Damaged) {
        store->Disconnect();
        const std::string movedTo = MoveAside(path);
        Log::Write("Key-value store " + path + " is damaged (" + error + "); moved it to " +
                   movedTo + " and started a fresh store; " + store->NewestBackupHint());
        error.clear();
        result = store->Connect(error);
    }
    if (result != OpenResult::Ok) {
        throw std::runtime_error("Cannot open the key-value store " + path + ": " + error);
    }
    // A fresh store holds nothing worth a copy, and must not rotate a good one away.
    if (store->values_.Size() > 0) {
        store->backups_.Take("at start");
    }
    return store;
}

SqliteKeyValueStore::~SqliteKeyValueStore() {
    if (db_ != nullptr) {
        CommitFrame();
    }
}

SqliteKeyValueStore::OpenResult SqliteKeyValueStore::Connect(std::string& error) {
    sqlite3* db = nullptr;
    int result =
        sqlite3_open_v2(path_.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // SQLite hands out a connection even when opening fails; it still has to be closed.
    db_.reset(db);
    if (result == SQLITE_OK) {
        sqlite3_extended_result_codes(db, 1);
        // A damaged file must be moved aside exactly as found, so closing must not checkpoint
        // the log into it; allowed again once the file has proved sound.
        sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        result = Configure(error);
    }
    if (result == SQLITE_OK) {
        result = LoadValues();
    }
    if (result == SQLITE_OK) {
        result = PrepareStatements();
    }
    if (result == SQLITE_OK) {
        sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
        return OpenResult::Ok;
    }
    if (error.empty()) {
        error = ErrorText();
    }
    const int primary = result & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT ? OpenResult::Damaged
                                                                 : OpenResult::Failed;
}

int SqliteKeyValueStore::Configure(std::string& error) {
    sqlite3* db = db_.get();
    if (sqlite3_db_readonly(db, "main") == 1) {
        error = "the file is read-only";
        return SQLITE_READONLY;
    }
    // Switching to WAL reads the header first, so a file that is no database fails here.
    int result = sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
    if (result != SQLITE_OK) {
        return result;
    }
    sqlite3_stmt* raw = nullptr;
    result = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &raw, nullptr);
    const Statement check(raw, sqlite3_finalize);
    if (result != SQLITE_OK) {
        return result;
    }
    result = sqlite3_step(raw);
    if (result != SQLITE_ROW) {
        return result;
    }
    const std::string verdict = ColumnString(raw, 0);
    if (verdict != "ok") {
        // The verdict spans lines, but the log reports the damage in one.
        error = "quick_check: " + verdict.substr(0, 200);
        std::replace(error.begin(), error.end(), '\n', ' ');
        return SQLITE_CORRUPT;
    }
    // In WAL mode NORMAL survives any crash of the process; only a power loss can take back the
    // last commits, and Save() covers that by syncing.
    result = sqlite3_exec(db, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
    if (result == SQLITE_OK) {
        result = sqlite3_exec(db, kSchema, nullptr, nullptr, nullptr);
    }
    return result;
}

int SqliteKeyValueStore::LoadValues() {
    sqlite3_stmt* raw = nullptr;
    int result = sqlite3_prepare_v2(db_.get(), "SELECT key, value FROM kv", -1, &raw, nullptr);
    const Statement select(raw, sqlite3_finalize);
    if (result != SQLITE_OK) {
        return result;
    }
    while ((result = sqlite3_step(raw)) == SQLITE_ROW) {
        if (sqlite3_column_type(raw, 1) == SQLITE_INTEGER) {
            values_.SetInt(ColumnString(raw, 0), sqlite3_column_int(raw, 1));
        } else {
            values_.SetString(ColumnString(raw, 0), ColumnString(raw, 1));
        }
    }
    return result == SQLITE_DONE ? SQLITE_OK : result;
}

int SqliteKeyValueStore::PrepareStatements() {
    std::string upsertMany = "INSERT OR REPLACE INTO kv (key, value) VALUES (?, ?)";
    for (int row = 1; row < kRowsPerStatement; ++row) {
        upsertMany += ", (?, ?)";
    }
    const std::pair<Statement*, std::string> statements[] = {
        {&begin_, "BEGIN IMMEDIATE"},
        {&commit_, "COMMIT"},
        {&rollback_, "ROLLBACK"},
        {&upsertOne_, "INSERT OR REPLACE INTO kv (key, value) VALUES (?, ?)"},
        {&upsertMany_, upsertMany},
    };
    for (const auto& [statement, sql] : statements) {
        sqlite3_stmt* raw = nullptr;
        const int result = sqlite3_prepare_v3(db_.get(), sql.c_str(), -1, SQLITE_PREPARE_PERSISTENT,
                                              &raw, nullptr);
        statement->reset(raw);
        if (result != SQLITE_OK) {
            return result;
        }
    }
    return SQLITE_OK;
}

void SqliteKeyValueStore::Disconnect() {
    begin_.reset();
    commit_.reset();
    rollback_.reset();
    upsertOne_.reset();
    upsertMany_.reset();
    db_.reset();
    values_ = MemoryKeyValueStore();
    pending_.clear();
}

int SqliteKeyValueStore::GetInt(const std::string& key, int fallback) const {
    return values_.GetInt(key, fallback);
}

std::string SqliteKeyValueStore::GetString(const std::string& key,
                                           const std::string& fallback) const {
    return values_.GetString(key, fallback);
}

bool SqliteKeyValueStore::HasKey(const std::string& key) const {
    return values_.HasKey(key);
}

void SqliteKeyValueStore::SetInt(const std::string& key, int value) {
    values_.SetInt(key, value);
    pending_.insert(key);
}

void SqliteKeyValueStore::SetString(const std::string& key, const std::string& value) {
    values_.SetString(key, value);
    pending_.insert(key);
}

void SqliteKeyValueStore::CommitFrame() {
    if (pending_.empty()) {
        return;
    }
    std::string error;
    if (WritePending(error)) {
        pending_.clear();
        if (failing_) {
            failing_ = false;
            Log::Write("Key-value store " + path_ + " commits again");
        }
        return;
    }
    if (!failing_) {
        failing_ = true;
        Log::Write("Key-value store " + path_ + " could not commit " +
                   std::to_string(pending_.size()) +
                   " changed keys, keeping them for the next frame: " + error);
    }
}

bool SqliteKeyValueStore::WritePending(std::string& error) {
    int result = Run(begin_.get());
    auto key = pending_.begin();
    for (std::size_t left = pending_.size(); result == SQLITE_DONE && left > 0;) {
        const bool many = left >= kRowsPerStatement;
        sqlite3_stmt* statement = many ? upsertMany_.get() : upsertOne_.get();
        const int rows = many ? kRowsPerStatement : 1;
        for (int row = 0; row < rows; ++row, ++key) {
            BindRow(statement, row, *key);
        }
        left -= rows;
        result = Run(statement);
    }
    if (result == SQLITE_DONE) {
        result = Run(commit_.get());
    }
    if (result == SQLITE_DONE) {
        return true;
    }
    error = ErrorText();
    if (sqlite3_get_autocommit(db_.get()) == 0) {
        Run(rollback_.get());
    }
    return false;
}

void SqliteKeyValueStore::BindRow(sqlite3_stmt* statement, int row, const std::string& key) {
    const MemoryKeyValueStore::Value* value = values_.Find(key);
    const int keyIndex = 2 * row + 1;
    // Key and value outlive the step, so SQLite need not copy them.
    sqlite3_bind_text(statement, keyIndex, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (const int* number = std::get_if<int>(value)) {
        sqlite3_bind_int(statement, keyIndex + 1, *number);
    } else {
        const std::string& text = std::get<std::string>(*value);
        sqlite3_bind_text(statement, keyIndex + 1, text.data(), static_cast<int>(text.size()),
                          SQLITE_STATIC);
    }
}

void SqliteKeyValueStore::Save() {
    CommitFrame();
    // A full checkpoint syncs the log, copies it into the database file and syncs that too, so
    // every commit so far is durable, including those made before this call.
    if (sqlite3_wal_checkpoint_v2(db_.get(), nullptr, SQLITE_CHECKPOINT_FULL, nullptr, nullptr) !=
        SQLITE_OK) {
        Log::Write("Key-value store " + path_ + " could not save: " + ErrorText());
    }
}

void SqliteKeyValueStore::Backup(const std::string& reason) {
    CommitFrame();
    backups_.Take(reason);
}

std::string SqliteKeyValueStore::NewestBackupHint() const {
    const std::vector<SaveBackups::Entry> entries = backups_.List();
    if (entries.empty()) {
        return "there is no backup to restore";
    }
    const fs::path newest = entries.front().path;
    return "the newest backup is " +
           (newest.parent_path().filename() / newest.filename()).string() +
           " (restore it with --restore-backup 1)";
}

std::string SqliteKeyValueStore::ErrorText() const {
    return db_ != nullptr ? sqlite3_errmsg(db_.get()) : "out of memory";
}

} // namespace platform
