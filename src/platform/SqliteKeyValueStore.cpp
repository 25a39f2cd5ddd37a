#include "platform/SqliteKeyValueStore.h"

#include "platform/Log.h"
#include "platform/StoreShape.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <climits>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <random>
#include <sqlite3.h>
#include <stdexcept>
#include <sys/resource.h>
#include <sys/statvfs.h>
#include <system_error>
#include <utility>

namespace platform {
namespace {

namespace fs = std::filesystem;

using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

// The database and the files SQLite keeps beside it; they belong together and move together.
constexpr std::array<const char*, 4> kDatabaseFiles = {"", "-wal", "-shm", "-journal"};
// The write-ahead log and its index, which move aside together when the log is not the file's.
constexpr std::array<const char*, 2> kLogFiles = {"-wal", "-shm"};

// How close to the file size limit a file must be for a failed write to count as no room.
constexpr std::uintmax_t kLimitMargin = 1 << 20;

// The magic numbers that open a write-ahead log (big- or little-endian checksums) and the only
// log format version SQLite writes.
constexpr std::uint32_t kLogMagic = 0x377f0682;
constexpr std::uint32_t kLogVersion = 3007000;

std::uint32_t BigEndian(const std::string& bytes, std::size_t offset, std::size_t width) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < width; ++i) {
        value = value << 8 | static_cast<unsigned char>(bytes[offset + i]);
    }
    return value;
}

std::string ReadStart(const std::string& path, std::size_t count) {
    std::ifstream in(path, std::ios::binary);
    std::string bytes(count, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(count));
    bytes.resize(static_cast<std::size_t>(std::max<std::streamsize>(in.gcount(), 0)));
    return bytes;
}

// A "file:" URI naming `path`, for the open that reads the database file without its log.
std::string FileUri(const std::string& path) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string uri = "file:";
    for (const char c : path) {
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) != 0 || c == '/' || c == '.' || c == '_' || c == '-' || c == '~') {
            uri += c;
        } else {
            uri += {'%', kHex[byte >> 4], kHex[byte & 0xf]};
        }
    }
    return uri;
}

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

// Renames `files` (suffixes of the database path) to a dated name that no earlier damaged file
// holds, so nothing is ever overwritten or deleted, and returns the new database path.
template <std::size_t N>
std::string MoveAside(const std::string& path, const std::array<const char*, N>& files) {
    const std::string base = path + ".damaged-" + SaveBackups::Stamp(std::time(nullptr));
    std::string target = base;
    for (int counter = 2; AnyDatabaseFileExists(target); ++counter) {
        target = base + "-" + std::to_string(counter);
    }
    for (const char* suffix : files) {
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
    : path_(std::move(path)), backups_(path_), db_(nullptr, sqlite3_close_v2) {}

std::unique_ptr<SqliteKeyValueStore> SqliteKeyValueStore::Open(const std::string& path,
                                                               StoreWriter::Mode mode) {
    CreateParentFolders(path);
    std::unique_ptr<SqliteKeyValueStore> store(new SqliteKeyValueStore(path));
    std::string error;
    OpenResult result = store->Connect(error);
    if (result == OpenResult::ForeignLog) {
        // The file is the player's own save as last written whole; only the log is set aside.
        store->Disconnect();
        const std::string movedTo = MoveAside(path, kLogFiles);
        Log::Warn("Key-value store " + path + " has a write-ahead log that is not its own (" +
                  error + "); moved it to " + movedTo + "-wal and kept the save as last written " +
                  "whole; " + store->NewestBackupHint());
        error.clear();
        result = store->Connect(error);
    }
    if (result == OpenResult::Damaged || result == OpenResult::ForeignLog) {
        store->Disconnect();
        const std::string movedTo = MoveAside(path, kDatabaseFiles);
        Log::Warn("Key-value store " + path + " is damaged (" + error + "); moved it to " +
                  movedTo + " and started a fresh store; " + store->NewestBackupHint());
        error.clear();
        result = store->Connect(error);
    }
    if (result != OpenResult::Ok) {
        throw std::runtime_error("Cannot open the key-value store " + path + ": " + error);
    }
    store->writer_ =
        std::make_unique<StoreWriter>(std::move(store->db_), path, store->backups_, mode);
    // A fresh store holds nothing worth a copy, and must not rotate a good one away.
    if (store->values_.Size() > 0) {
        store->Backup("at start");
    }
    return store;
}

SqliteKeyValueStore::~SqliteKeyValueStore() {
    if (writer_ == nullptr) {
        return;
    }
    CommitFrame();
    writer_->Close();
    PassOnLogLines();
}

SqliteKeyValueStore::DiskHeaders SqliteKeyValueStore::ReadHeaders() const {
    DiskHeaders found;
    std::error_code missing;
    const auto fileSize = fs::file_size(path_, missing);
    found.fileIsEmpty = missing ? missing == std::errc::no_such_file_or_directory : fileSize == 0;
    const std::string file = ReadStart(path_, 100);
    if (file.size() == 100 && file.compare(0, 16, std::string("SQLite format 3\0", 16)) == 0) {
        found.fileHasHeader = true;
        const std::uint32_t pageSize = BigEndian(file, 16, 2);
        found.filePageSize = pageSize == 1 ? 65536 : pageSize;
        found.fileId = static_cast<std::int32_t>(BigEndian(file, 68, 4));
    }
    std::error_code error;
    const auto logSize = fs::file_size(path_ + "-wal", error);
    found.logPresent = !error && logSize > 0;
    if (found.logPresent) {
        const std::string log = ReadStart(path_ + "-wal", 32);
        found.logIsShaped = log.size() == 32 && (BigEndian(log, 0, 4) | 1) == (kLogMagic | 1) &&
                            BigEndian(log, 4, 4) == kLogVersion;
        found.logPageSize = found.logIsShaped ? BigEndian(log, 8, 4) : 0;
    }
    return found;
}

SqliteKeyValueStore::OpenResult SqliteKeyValueStore::Connect(std::string& error) {
    const DiskHeaders found = ReadHeaders();
    // SQLite replays a log into whatever file it lies beside; one that cannot be this file's
    // is refused before it is read.
    if (found.logPresent && !found.logIsShaped) {
        error = "it is no write-ahead log";
        return OpenResult::ForeignLog;
    }
    if (found.logPresent && found.fileHasHeader && found.logPageSize != found.filePageSize) {
        error = "it holds pages of " + std::to_string(found.logPageSize) + " bytes, the save " +
                std::to_string(found.filePageSize);
        return OpenResult::ForeignLog;
    }
    sqlite3* db = nullptr;
    int result =
        sqlite3_open_v2(path_.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // SQLite hands out a connection even when opening fails; it still has to be closed.
    db_.reset(db);
    std::int32_t id = 0;
    if (result == SQLITE_OK) {
        sqlite3_extended_result_codes(db, 1);
        // A damaged file must be moved aside exactly as found, so closing must not checkpoint
        // the log into it; allowed again once the file has proved sound.
        sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        // Reading the header first, so a file that is no database fails here.
        result = ReadId(id);
    }
    // Every store's first page carries its own random id, which its log never changes.
    if (result == SQLITE_OK && found.fileId != 0 && id != found.fileId) {
        error = "it belongs to another database";
        return OpenResult::ForeignLog;
    }
    bool created = false;
    if (result == SQLITE_OK) {
        result = Configure(found, id, created, error);
    }
    // A store made just now holds nothing to load.
    if (result == SQLITE_OK && !created) {
        result = LoadValues();
    }
    if (result == SQLITE_OK) {
        sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
        return OpenResult::Ok;
    }
    if (error.empty()) {
        error = ErrorText();
    }
    const int primary = result & 0xff;
    if (primary != SQLITE_NOTADB && primary != SQLITE_CORRUPT) {
        return OpenResult::Failed;
    }
    // Read with its log the save is unsound, but the file alone is a sound save: the log is to
    // blame, and the file is what the player saved last.
    if (found.logPresent && FileAloneIsSound()) {
        error = "read with it, the save is unsound: " + error;
        return OpenResult::ForeignLog;
    }
    return OpenResult::Damaged;
}

int SqliteKeyValueStore::Configure(const DiskHeaders& found, std::int32_t id, bool& created,
                                   std::string& error) {
    sqlite3* db = db_.get();
    if (sqlite3_db_readonly(db, "main") == 1) {
        error = "the file is read-only";
        return SQLITE_READONLY;
    }
    // A file of no bytes and no log has no tables to ask after: on a first start, not asking
    // spares running SQLite's query code, which the browser compiles as it first runs (about
    // 10 ms of a first visit's start).
    bool empty = found.fileIsEmpty && !found.logPresent;
    int result = empty ? SQLITE_OK : StoreShape::IsEmpty(db, empty);
    if (result != SQLITE_OK) {
        return result;
    }
    // A file without tables is a new store, unless its log is what emptied it. Anything else is
    // checked before the switch to WAL, which would change a file that has to be moved aside.
    created = empty && !(found.logPresent && found.fileHasHeader);
    if (!created) {
        result = StoreShape::Check(db, error);
        if (result != SQLITE_OK) {
            return result;
        }
        error.clear();
    }
    result = sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
    if (result == SQLITE_OK && created) {
        result = sqlite3_exec(db, StoreShape::CREATE_TABLE, nullptr, nullptr, nullptr);
    }
    if (result != SQLITE_OK) {
        return result;
    }
    // A store that cannot be written now still opens, and gets its id at a later start.
    if (id == 0) {
        AssignId();
    }
    // In WAL mode NORMAL survives any crash of the process; only a power loss can take back the
    // last commits, and Save() covers that by syncing.
    return sqlite3_exec(db, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
}

int SqliteKeyValueStore::ReadId(std::int32_t& id) const {
    sqlite3_stmt* raw = nullptr;
    int result = sqlite3_prepare_v2(db_.get(), "PRAGMA application_id", -1, &raw, nullptr);
    const Statement query(raw, sqlite3_finalize);
    if (result == SQLITE_OK && (result = sqlite3_step(raw)) == SQLITE_ROW) {
        id = sqlite3_column_int(raw, 0);
        result = SQLITE_OK;
    }
    return result;
}

void SqliteKeyValueStore::AssignId() {
    std::random_device device;
    std::int32_t id = 0;
    while (id == 0) {
        id = static_cast<std::int32_t>(device());
    }
    const std::string sql = "PRAGMA application_id = " + std::to_string(id);
    sqlite3_exec(db_.get(), sql.c_str(), nullptr, nullptr, nullptr);
}

bool SqliteKeyValueStore::FileAloneIsSound() const {
    sqlite3* raw = nullptr;
    // Immutable, SQLite reads the file as it is and neither reads nor touches the log.
    const int result = sqlite3_open_v2((FileUri(path_) + "?immutable=1").c_str(), &raw,
                                       SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    const Connection alone(raw, sqlite3_close_v2);
    std::string fault;
    return result == SQLITE_OK && StoreShape::Check(raw, fault) == SQLITE_OK;
}

int SqliteKeyValueStore::LoadValues() {
    sqlite3_stmt* raw = nullptr;
    int result = sqlite3_prepare_v2(db_.get(), "SELECT key, value FROM kv", -1, &raw, nullptr);
    const Statement select(raw, sqlite3_finalize);
    if (result != SQLITE_OK) {
        return result;
    }
    while ((result = sqlite3_step(raw)) == SQLITE_ROW) {
        const sqlite3_int64 whole = sqlite3_column_int64(raw, 1);
        // An INTEGER past the int range (a hand edit) is kept as its text, so the game reads the
        // number it is instead of its low 32 bits.
        if (sqlite3_column_type(raw, 1) == SQLITE_INTEGER && whole >= INT_MIN && whole <= INT_MAX) {
            values_.SetInt(ColumnString(raw, 0), static_cast<int>(whole));
        } else {
            values_.SetString(ColumnString(raw, 0), ColumnString(raw, 1));
        }
    }
    return result == SQLITE_DONE ? SQLITE_OK : result;
}

void SqliteKeyValueStore::Disconnect() {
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
    if (!pending_.empty()) {
        StoreWriter::Batch batch;
        batch.reserve(pending_.size());
        // The keys move from the pending set into the batch; only the values are copied.
        while (!pending_.empty()) {
            auto node = pending_.extract(pending_.begin());
            const MemoryKeyValueStore::Value& value = *values_.Find(node.value());
            batch.emplace(std::move(node.value()), value);
        }
        writer_->Hand(std::move(batch));
    } else if (writer_->Fault() != SaveFault::None) {
        writer_->Retry();
    }
    PassOnLogLines();
}

void SqliteKeyValueStore::Save() {
    CommitFrame();
    writer_->Sync();
    PassOnLogLines();
}

void SqliteKeyValueStore::Flush() {
    writer_->Flush();
    PassOnLogLines();
}

std::uint64_t SqliteKeyValueStore::UncommittedFrames() const {
    return writer_->UncommittedFrames();
}

void SqliteKeyValueStore::PassOnLogLines() {
    for (const auto& [level, line] : writer_->TakeLogLines()) {
        Log::Write(level, line);
    }
}

KeyValueStore::SaveFault SqliteKeyValueStore::FaultOf(int result, const std::string& path) {
    const int primary = result & 0xff;
    if (primary == SQLITE_FULL) {
        return SaveFault::DiskFull;
    }
    if (primary == SQLITE_READONLY || primary == SQLITE_PERM) {
        return SaveFault::ReadOnly;
    }
    if (primary != SQLITE_IOERR && primary != SQLITE_CANTOPEN) {
        return SaveFault::Other;
    }
    // SQLite names only a full disk; a disk made read-only or a file size limit reaches it as a
    // bare I/O error, so the folder and the limit are asked.
    const fs::path folder = fs::path(path).parent_path();
    struct statvfs disk {};
    if (statvfs(folder.empty() ? "." : folder.c_str(), &disk) == 0 &&
        (disk.f_flag & ST_RDONLY) != 0) {
        return SaveFault::ReadOnly;
    }
    rlimit limit{};
    if (getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY) {
        for (const char* suffix : kDatabaseFiles) {
            std::error_code error;
            const std::uintmax_t size = fs::file_size(path + suffix, error);
            // A commit adds pages at the end; one that would cross the limit cannot be written.
            if (!error && size + kLimitMargin >= limit.rlim_cur) {
                return SaveFault::DiskFull;
            }
        }
    }
    return SaveFault::Other;
}

KeyValueStore::SaveFault SqliteKeyValueStore::Fault() const {
    return writer_->Fault();
}

void SqliteKeyValueStore::Backup(const std::string& reason) {
    CommitFrame();
    writer_->Backup(reason);
    PassOnLogLines();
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
