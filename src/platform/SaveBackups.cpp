#include "platform/SaveBackups.h"

#include "platform/Log.h"
#include "platform/StoreShape.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <memory>
#include <sqlite3.h>
#include <stdexcept>
#include <system_error>
#include <tuple>

namespace platform {
namespace {

namespace fs = std::filesystem;

using Connection = std::unique_ptr<sqlite3, int (*)(sqlite3*)>;
using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

// A copy is "tapquest-YYYYMMDD-HHMMSS-N.db": the stamp orders copies by time, the counter those
// taken within one second.
constexpr std::string_view PREFIX = "tapquest-";
constexpr std::string_view SUFFIX = ".db";
constexpr std::size_t STAMP_LENGTH = 15;
// A copy is written under its name plus this and renamed only once it is whole and sound.
constexpr std::string_view PARTIAL = ".partial";

// The files SQLite may keep beside a database; a restored save must not meet the old ones.
constexpr std::array<const char*, 3> COMPANION_FILES = {"-wal", "-shm", "-journal"};

// What a copy's name says about when it was taken.
struct Name {
    std::string stamp;
    long counter = 0;
};

std::optional<Name> ParseName(const std::string& name) {
    const std::size_t counterStart = PREFIX.size() + STAMP_LENGTH + 1;
    if (!name.starts_with(PREFIX) || !name.ends_with(SUFFIX) ||
        name.size() <= counterStart + SUFFIX.size() || name[counterStart - 1] != '-') {
        return std::nullopt;
    }
    Name parsed{name.substr(PREFIX.size(), STAMP_LENGTH), 0};
    const bool stampShaped = parsed.stamp[8] == '-' &&
                             std::all_of(parsed.stamp.begin(), parsed.stamp.end(),
                                         [](char c) { return c == '-' || (c >= '0' && c <= '9'); });
    const char* end = name.data() + name.size() - SUFFIX.size();
    const auto [stop, error] = std::from_chars(name.data() + counterStart, end, parsed.counter);
    if (!stampShaped || error != std::errc() || stop != end || parsed.counter < 1) {
        return std::nullopt;
    }
    return parsed;
}

std::string Reason(sqlite3* db) {
    return db != nullptr ? sqlite3_errmsg(db) : "out of memory";
}

// Opens the database at `path`; throws with SQLite's reason when it cannot.
Connection OpenDatabase(const fs::path& path, int flags) {
    sqlite3* db = nullptr;
    const int result = sqlite3_open_v2(path.c_str(), &db, flags, nullptr);
    // SQLite hands out a connection even when opening fails; it still has to be closed.
    Connection connection(db, sqlite3_close_v2);
    if (result != SQLITE_OK) {
        throw std::runtime_error(Reason(db));
    }
    return connection;
}

// Why `db` is not a sound database holding the store's table, or nothing when it is.
std::optional<std::string> Unsoundness(sqlite3* db) {
    std::string fault;
    if (StoreShape::Check(db, fault) != SQLITE_OK) {
        return fault;
    }
    return std::nullopt;
}

// Writes the whole of `source` as a new database at `target` and checks it. The copy is in
// rollback-journal mode, so it is one self-contained file, and SQLite has synced it when the
// copy returns. Throws with the reason; what was written is then removed.
void CopyInto(sqlite3* source, const fs::path& target) {
    try {
        fs::remove(target);
        const Connection copy = OpenDatabase(target, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
        sqlite3_backup* backup = sqlite3_backup_init(copy.get(), "main", source, "main");
        if (backup == nullptr) {
            throw std::runtime_error(Reason(copy.get()));
        }
        sqlite3_backup_step(backup, -1);
        if (sqlite3_backup_finish(backup) != SQLITE_OK ||
            sqlite3_exec(copy.get(), "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr) !=
                SQLITE_OK) {
            throw std::runtime_error(Reason(copy.get()));
        }
        if (const auto unsound = Unsoundness(copy.get())) {
            throw std::runtime_error("the copy is not sound: " + *unsound);
        }
    } catch (...) {
        std::error_code ignored;
        fs::remove(target, ignored);
        throw;
    }
}

std::string WithSuffix(const fs::path& path, std::string_view suffix) {
    return path.string() + std::string(suffix);
}

} // namespace

SaveBackups::SaveBackups(const fs::path& savePath)
    : savePath_(savePath), folder_(savePath.parent_path() / "backups") {}

std::string SaveBackups::Stamp(std::time_t when) {
    std::tm local{};
    localtime_r(&when, &local);
    std::array<char, 32> text{};
    std::strftime(text.data(), text.size(), "%Y%m%d-%H%M%S", &local);
    return text.data();
}

std::optional<fs::path> SaveBackups::Take(const std::string& reason) const {
    std::string failure;
    std::optional<fs::path> copy;
    try {
        const Connection save = OpenDatabase(savePath_, SQLITE_OPEN_READWRITE);
        copy = Take(save.get(), reason, failure);
    } catch (const std::exception& error) {
        failure = FailureLine(reason, error.what());
    }
    if (!failure.empty()) {
        Log::Warn(failure);
    }
    return copy;
}

std::optional<fs::path> SaveBackups::Take(sqlite3* source, const std::string& reason,
                                          std::string& failure) const {
    fs::path partial;
    try {
        fs::create_directories(folder_);
        const std::string stamp = Stamp(std::time(nullptr));
        long counter = 1;
        for (const Entry& entry : List()) {
            if (const auto name = ParseName(entry.path.filename().string()); name->stamp == stamp) {
                counter = std::max(counter, name->counter + 1);
            }
        }
        const fs::path target = folder_ / (std::string(PREFIX) + stamp + "-" +
                                           std::to_string(counter) + std::string(SUFFIX));
        partial = WithSuffix(target, PARTIAL);
        CopyInto(source, partial);
        fs::rename(partial, target);
        const std::vector<Entry> entries = List();
        for (std::size_t old = KEPT; old < entries.size(); ++old) {
            fs::remove(entries[old].path);
        }
        return target;
    } catch (const std::exception& error) {
        std::error_code ignored;
        fs::remove(partial, ignored);
        failure = FailureLine(reason, error.what());
        return std::nullopt;
    }
}

std::string SaveBackups::FailureLine(const std::string& reason, const std::string& why) const {
    return "Could not back up the save " + reason + " into " + folder_.string() + ": " + why;
}

std::vector<SaveBackups::Entry> SaveBackups::List() const {
    std::vector<std::pair<Name, Entry>> found;
    std::error_code error;
    for (const auto& file : fs::directory_iterator(folder_, error)) {
        const auto name = ParseName(file.path().filename().string());
        if (!name || !file.is_regular_file(error)) {
            continue;
        }
        const std::string& s = name->stamp;
        Entry entry{file.path(),
                    s.substr(0, 4) + "-" + s.substr(4, 2) + "-" + s.substr(6, 2) + " " +
                        s.substr(9, 2) + ":" + s.substr(11, 2) + ":" + s.substr(13, 2),
                    file.file_size(error)};
        found.emplace_back(*name, std::move(entry));
    }
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
        return std::tie(a.first.stamp, a.first.counter) > std::tie(b.first.stamp, b.first.counter);
    });
    std::vector<Entry> entries;
    for (auto& [name, entry] : found) {
        entries.push_back(std::move(entry));
    }
    return entries;
}

std::optional<fs::path> SaveBackups::Restore(const Entry& backup) const {
    const fs::path incoming = WithSuffix(savePath_, ".restoring");
    const auto refuse = [&](const std::string& why) {
        return std::runtime_error("backup " + backup.path.string() + " " + why +
                                  "; nothing was changed");
    };
    Connection copy(nullptr, sqlite3_close_v2);
    try {
        copy = OpenDatabase(backup.path, SQLITE_OPEN_READONLY);
    } catch (const std::exception& error) {
        throw refuse("cannot be opened (" + std::string(error.what()) + ")");
    }
    if (const auto unsound = Unsoundness(copy.get())) {
        throw refuse("is not a sound save (" + *unsound + ")");
    }
    try {
        // Copied aside first: keeping the current save may rotate the chosen copy away.
        CopyInto(copy.get(), incoming);
    } catch (const std::exception& error) {
        throw refuse("cannot be copied beside the save (" + std::string(error.what()) + ")");
    }
    std::optional<fs::path> kept;
    if (fs::exists(savePath_)) {
        kept = Take("before a restore");
        if (!kept) {
            fs::remove(incoming);
            throw std::runtime_error("cannot keep a copy of the current save " +
                                     savePath_.string() + " first; nothing was changed");
        }
    }
    // The old log goes first: met by the restored file, it would be replayed into it.
    for (const char* suffix : COMPANION_FILES) {
        fs::remove(WithSuffix(savePath_, suffix));
    }
    fs::rename(incoming, savePath_);
    return kept;
}

} // namespace platform
