/*
 * Exercises a key-value store kept in an SQLite file: when a frame reaches the disk, and what
 * happens when the disk, the file, its log or its backups fail. Most tests open a store, set
 * values, hand them over with CommitFrame, wait with Flush or Save, and look at the result through
 * a second connection that sees just what was committed. Each test has its own temporary folder
 * and captures the log, so silence can be checked as well as messages. Tests with a table of cases
 * empty that folder between cases.
 */
#include "platform/SqliteKeyValueStore.h"

#include "platform/Log.h"
#include "platform/SaveBackups.h"
#include "support/KilledWriter.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>
#include <climits>
#include <csignal>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <poll.h>
#include <random>
#include <sqlite3.h>
#include <sstream>
#include <stdexcept>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <tuple>
#include <unistd.h>
#include <vector>

namespace platform {
namespace {

namespace fs = std::filesystem;
using Value = MemoryKeyValueStore::Value;

// A file that cannot be opened gives an empty string and no error, so a caller that depends on the
// file has to check for it separately.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Replaces what the file held and does not create folders. The unnamed stream is closed at the end
// of the statement, so the bytes can be read through another handle on return.
void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// Opening for reading and writing together keeps the present bytes, where writing alone would
// empty the file. The file must exist, and it grows only if the new bytes run past its end.
void Overwrite(const std::string& path, std::streamoff offset, const std::string& bytes) {
    std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
    file.seekp(offset);
    file << bytes;
}

// A second, independent connection to the file: what it sees is what reached the disk.
class DiskView {
public:
    explicit DiskView(const std::string& path) {
        // Without the CREATE flag a missing file is an error, so looking at a store cannot bring
        // one into being. Tests that need a new database write an empty file first.
        if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
            const std::string error = sqlite3_errmsg(db_);
            // The destructor does not run when a constructor throws, so the handle is closed here.
            // The message was copied before, as it belongs to the handle.
            sqlite3_close_v2(db_);
            throw std::runtime_error("cannot open " + path + ": " + error);
        }
    }
    ~DiskView() { sqlite3_close_v2(db_); }
    // A copy would close the same connection a second time.
    DiskView(const DiskView&) = delete;
    DiskView& operator=(const DiskView&) = delete;

    // Every row as key -> "int N" or "text T"; none while not even the table reached the disk.
    std::map<std::string, std::string> Rows() const {
        std::map<std::string, std::string> rows;
        // Preparing a query on a missing table would throw, so the schema is asked first.
        if (One("SELECT count(*) FROM sqlite_schema WHERE name = 'kv'") == "0") {
            return rows;
        }
        for (const auto& row : Query("SELECT key, typeof(value), value FROM kv")) {
            // The prefix keeps the integer 5 and the text "5" apart, which a comparison of bare
            // strings would not.
            rows[row[0]] = (row[1] == "integer" ? "int " : "text ") + row[2];
        }
        return rows;
    }

    // A query without a row throws out_of_range here, so a wrong query cannot pass for an empty
    // value.
    std::string One(const std::string& sql) const { return Query(sql).at(0).at(0); }

    // ASSERT needs a function that returns void. A failed statement marks the test as failed and
    // leaves Exec, but the caller carries on.
    void Exec(const std::string& sql) const {
        ASSERT_EQ(sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
            << sqlite3_errmsg(db_);
    }

private:
    std::vector<std::vector<std::string>> Query(const std::string& sql) const {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
            throw std::runtime_error(sqlite3_errmsg(db_));
        }
        std::vector<std::vector<std::string>> rows;
        while (sqlite3_step(statement) == SQLITE_ROW) {
            auto& row = rows.emplace_back();
            for (int column = 0; column < sqlite3_column_count(statement); ++column) {
                // The text is asked for before its length, since this call may convert the value,
                // and the length is then that of the converted text. Taking the length keeps zero
                // bytes inside a value. An SQL NULL comes as a null pointer and becomes an empty
                // string.
                const auto* text =
                    reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
                row.emplace_back(text != nullptr ? text : "",
                                 sqlite3_column_bytes(statement, column));
            }
        }
        sqlite3_finalize(statement);
        return rows;
    }

    sqlite3* db_ = nullptr;
};

bool AllDigits(const std::string& text) {
    // An empty text is no number. The character is taken as unsigned because isdigit is undefined
    // for negative values, which bytes of non-ASCII names can have.
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); });
}

// "tapquest.db.damaged-YYYYMMDD-HHMMSS", optionally followed by "-N".
bool IsDatedDamagedName(const std::string& name) {
    const std::string prefix = "tapquest.db.damaged-";
    // The stamp is 8 digits, a hyphen and 6 digits, so 15 characters. The length is checked before
    // any of them is indexed.
    if (name.rfind(prefix, 0) != 0 || name.size() < prefix.size() + 15) {
        return false;
    }
    const std::string stamp = name.substr(prefix.size(), 15);
    const std::string counter = name.substr(prefix.size() + 15);
    // After the stamp, "-2" passes and "-wal" does not, so a log that was moved along with its
    // database is not counted as a second damaged file.
    return AllDigits(stamp.substr(0, 8)) && stamp[8] == '-' && AllDigits(stamp.substr(9)) &&
           (counter.empty() || (counter[0] == '-' && AllDigits(counter.substr(1))));
}

class SqliteKeyValueStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string folder = "/tmp/kvstore-test-XXXXXX";
        // mkdtemp replaces the X characters in place, so it needs the writable buffer, and
        // `folder` holds the real name afterwards.
        ASSERT_NE(mkdtemp(folder.data()), nullptr);
        dir_ = folder;
        path_ = dir_ + "/tapquest.db";
        Log::SetEchoToStderr(false);
        // The subscriber writes into this fixture, so TearDown has to remove it before the fixture
        // is gone. TearDown also turns the echo back on, as that setting outlives the test.
        subscription_ = Log::Subscribe([this](const std::string& line) { log_.push_back(line); });
    }

    void TearDown() override {
        Log::Unsubscribe(subscription_);
        Log::SetEchoToStderr(true);
        fs::remove_all(dir_);
    }

    // Files beside the store that were moved aside as damaged.
    std::vector<std::string> DamagedFiles() const {
        std::vector<std::string> found;
        for (const auto& entry : fs::directory_iterator(dir_)) {
            if (IsDatedDamagedName(entry.path().filename().string())) {
                found.push_back(entry.path().string());
            }
        }
        return found;
    }

    std::string dir_;
    std::string path_;
    std::vector<std::string> log_;
    int subscription_ = 0;
};

// The type held by the value picks the setter, so one table of cases can mix integers and strings.
void Set(KeyValueStore& store, const std::string& key, const Value& value) {
    if (const int* number = std::get_if<int>(&value)) {
        store.SetInt(key, *number);
    } else {
        store.SetString(key, std::get<std::string>(value));
    }
}

TEST_F(SqliteKeyValueStoreTest, ValuesSurviveCloseAndReopen) {
    // Covers both ends of int, non-ASCII text, an empty value and an empty key. The value with a
    // zero byte is given its length of 3, because a string made from the bare literal would end
    // after the a.
    const std::vector<std::pair<std::string, Value>> cases = {
        {"current_game_level", 42},
        {"smallest", INT_MIN},
        {"largest", INT_MAX},
        {"negative", -123456789},
        {"zero", 0},
        {"currency0", std::string("1.5E+20")},
        {"empty", std::string()},
        {"unicode", std::string("Привет, мир ✓ 🐉")},
        {"zero byte", std::string("a\0b", 3)},
        {"ключ", std::string("under a unicode key")},
        {"", std::string("under the empty key")},
    };
    {
        auto store = SqliteKeyValueStore::Open(path_);
        for (const auto& [key, value] : cases) {
            Set(*store, key, value);
        }
        // The store is closed at the end of this block, so the one opened next has nothing but the
        // file to read from.
        store->CommitFrame();
    }
    const auto store = SqliteKeyValueStore::Open(path_);
    for (const auto& [key, value] : cases) {
        SCOPED_TRACE("key '" + key + "'");
        EXPECT_TRUE(store->HasKey(key));
        if (const int* number = std::get_if<int>(&value)) {
            EXPECT_EQ(store->GetInt(key, 7), *number);
            // Reading a key as the other type gives the caller's fallback and no conversion: the
            // integer 42 read as a string is "fallback", and "1.5E+20" read as an integer is 7.
            EXPECT_EQ(store->GetString(key, "fallback"), "fallback");
        } else {
            EXPECT_EQ(store->GetString(key, "fallback"), std::get<std::string>(value));
            EXPECT_EQ(store->GetInt(key, 7), 7);
        }
    }
    EXPECT_FALSE(store->HasKey("never written"));
    EXPECT_TRUE(log_.empty());
}

TEST_F(SqliteKeyValueStoreTest, AKeySwitchingTypeKeepsOnlyItsLatestValue) {
    {
        auto store = SqliteKeyValueStore::Open(path_);
        store->SetInt("pause_time", 5);
        store->CommitFrame();
        store->SetString("pause_time", "1234.5");
        store->CommitFrame();
    }
    // One row is left for the key. The text took the place of the integer 5 and does not stand
    // beside it under another type.
    EXPECT_EQ(DiskView(path_).Rows(),
              (std::map<std::string, std::string>{{"pause_time", "text 1234.5"}}));
    {
        auto store = SqliteKeyValueStore::Open(path_);
        EXPECT_EQ(store->GetString("pause_time"), "1234.5");
        EXPECT_EQ(store->GetInt("pause_time", -1), -1);
        // No CommitFrame follows, so it is the closing of the store at the end of the block that
        // writes this.
        store->SetInt("pause_time", 9);
    }
    const auto store = SqliteKeyValueStore::Open(path_);
    EXPECT_EQ(store->GetInt("pause_time"), 9);
    EXPECT_EQ(store->GetString("pause_time", "none"), "none");
}

TEST_F(SqliteKeyValueStoreTest, ReadsSeeWritesBeforeAnyCommit) {
    const auto store = SqliteKeyValueStore::Open(path_);
    // Neither CommitFrame nor Save is called in this test, so the reads must be answered from
    // changes that have not been committed.
    store->SetInt("maximum_game_level", 3);
    store->SetString("currency1", "25");
    EXPECT_TRUE(store->HasKey("maximum_game_level"));
    EXPECT_EQ(store->GetInt("maximum_game_level"), 3);
    EXPECT_EQ(store->GetString("currency1"), "25");
}

TEST_F(SqliteKeyValueStoreTest, WritesReachTheDiskAfterCommitFrameAndNotBefore) {
    const auto store = SqliteKeyValueStore::Open(path_);
    // Kept open through the whole test. Each query reads the state last committed by then, so one
    // view serves for the checks before and after a commit.
    const DiskView disk(path_);
    store->SetInt("current_game_level", 4);
    store->SetString("currency0", "100");
    EXPECT_TRUE(disk.Rows().empty());

    store->CommitFrame();
    // CommitFrame hands the frame over and returns, and the commit happens on another thread.
    // Without Flush the check below would race with it.
    store->Flush();
    EXPECT_EQ(disk.Rows(), (std::map<std::string, std::string>{{"current_game_level", "int 4"},
                                                               {"currency0", "text 100"}}));

    store->SetInt("current_game_level", 5);
    store->SetInt("maximum_game_level", 5);
    // The new level has been set but not handed over, so the disk still has the one from the frame
    // before.
    EXPECT_EQ(disk.Rows().at("current_game_level"), "int 4");
    store->CommitFrame();
    store->Flush();
    EXPECT_EQ(disk.Rows(), (std::map<std::string, std::string>{{"current_game_level", "int 5"},
                                                               {"currency0", "text 100"},
                                                               {"maximum_game_level", "int 5"}}));
}

TEST_F(SqliteKeyValueStoreTest, AFrameOfManyChangesReachesTheDiskWhole) {
    const auto store = SqliteKeyValueStore::Open(path_);
    std::map<std::string, std::string> expected;
    for (int i = 0; i < 1000; ++i) {
        const std::string key = "playeritem" + std::to_string(i) + "lvl";
        if (i % 3 == 0) {
            // to_string writes six decimals, so i = 3 is stored as "4.500000". The same call
            // builds the expected text, which makes the comparison exact.
            store->SetString(key, std::to_string(i * 1.5));
            expected[key] = "text " + std::to_string(i * 1.5);
        } else {
            store->SetInt(key, -i);
            expected[key] = "int " + std::to_string(-i);
        }
    }
    store->CommitFrame();
    store->Flush();
    EXPECT_EQ(DiskView(path_).Rows(), expected);
}

TEST_F(SqliteKeyValueStoreTest, AFrameWithoutChangesWritesNothing) {
    const auto store = SqliteKeyValueStore::Open(path_);
    const DiskView disk(path_);
    // SQLite changes this number on a connection when a different connection commits. Numbers from
    // two connections cannot be compared, so the same view is asked each time.
    const std::string before = disk.One("PRAGMA data_version");
    store->SetInt("drewadday", 100);
    store->CommitFrame();
    store->Flush();
    const std::string afterChange = disk.One("PRAGMA data_version");
    ASSERT_NE(afterChange, before) << "the probe must notice a commit";
    // Two frames with nothing set in between. A commit for either, even an empty one that wrote,
    // would move the number.
    store->CommitFrame();
    store->CommitFrame();
    store->Flush();
    EXPECT_EQ(disk.One("PRAGMA data_version"), afterChange);
}

TEST_F(SqliteKeyValueStoreTest, ClosingTheStoreCommitsWhatIsPending) {
    // The unnamed store lives until the end of this statement. Its destructor has to write the
    // value, as no commit is asked for.
    SqliteKeyValueStore::Open(path_)->SetInt("rated_game", 1);
    EXPECT_EQ(SqliteKeyValueStore::Open(path_)->GetInt("rated_game"), 1);
}

// While alive, no file of this process grows past `bytes`: a write beyond fails with EFBIG,
// as it would on a full disk (SIGXFSZ, which would end the process, is ignored meanwhile).
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        // The signal is ignored before the limit is lowered, so no write can meet the limit while
        // SIGXFSZ would still end the process.
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        // Only the soft limit is lowered. An ordinary process may raise that again up to the hard
        // limit, but it could not raise a lowered hard limit back.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        // Undone in the opposite order to the constructor: the limit goes up first, and only then
        // does the signal get its old handling back.
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
    void (*previousHandler_)(int) = nullptr;
};

TEST_F(SqliteKeyValueStoreTest, AFailingCommitIsRetriedEachFrameReportsItsFaultAndLosesNothing) {
    using Fault = KeyValueStore::SaveFault;
    // Both live outside the cases so that `fail` can start a fault and `mend` can end it.
    // Resetting the optional runs the destructor, which lifts the size limit or closes the locking
    // connection.
    std::optional<FileSizeLimit> limit;
    std::optional<DiskView> locker;
    struct Case {
        const char* name;
        std::function<void()> fail;
        std::function<void()> mend;
        Fault fault;
        std::string words;
    };
    const std::vector<Case> cases = {
        {"the disk fills up", [&] { limit.emplace(64 * 1024); }, [&] { limit.reset(); },
         Fault::DiskFull, "the disk is full"},
        {"another program holds the write lock",
         [&] {
             locker.emplace(path_);
             // BEGIN IMMEDIATE takes the write lock at once instead of at the first write. Closing
             // the connection in `mend` rolls the transaction back and frees the lock.
             locker->Exec("BEGIN IMMEDIATE");
         },
         [&] { locker.reset(); }, Fault::Other, "it cannot be written"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        auto store = SqliteKeyValueStore::Open(path_);
        store->SetInt("level", 1);
        // Level 1 is on the disk before the fault starts, so there is a known state to compare
        // with while commits fail.
        store->Save();
        log_.clear();

        test.fail();
        // Far more than fits under the size limit.
        std::map<std::string, std::string> expected = {{"level", "int 2"}};
        store->SetInt("level", 2);
        // 100 texts of 2000 bytes are 200000 bytes against a limit of 65536. Together with `level`
        // they are the 101 changed keys that the log line must count.
        for (int i = 0; i < 100; ++i) {
            const std::string key = "item" + std::to_string(i);
            store->SetString(key, std::string(2000, static_cast<char>('a' + i % 26)));
            expected[key] = "text " + std::string(2000, static_cast<char>('a' + i % 26));
        }
        for (int frame = 0; frame < 3; ++frame) {
            // The second and third frame bring no changes of their own, so the fault they report
            // comes from trying again the rows that the first one kept. Flush has to return
            // although the commit failed.
            store->CommitFrame();
            store->Flush();
            EXPECT_EQ(store->Fault(), test.fault) << "frame " << frame;
        }
        ASSERT_EQ(log_.size(), 1u) << "a lasting fault is logged once";
        EXPECT_NE(log_[0].find(path_ + " cannot save because " + test.words +
                               ": could not commit 101 changed keys"),
                  std::string::npos)
            << log_[0];
        test.mend();
        // Level 1 alone means that none of the 101 changes was written in part. The view is opened
        // after mending, since the fault could hinder it too.
        EXPECT_EQ(DiskView(path_).Rows(), (std::map<std::string, std::string>{{"level", "int 1"}}));

        // Nothing was set since the failure, so this empty frame must carry out the kept changes.
        store->CommitFrame();
        store->Flush();
        EXPECT_EQ(store->Fault(), Fault::None);
        ASSERT_EQ(log_.size(), 2u);
        EXPECT_NE(log_[1].find("commits again"), std::string::npos) << log_[1];
        EXPECT_EQ(DiskView(path_).Rows(), expected) << "nothing is lost";

        // Closing while the fault lasts says what is lost.
        test.fail();
        store->SetInt("level", 3);
        store->SetString("name", "lost");
        store->Save();
        // The store is destroyed while the fault is in force, and only then is it lifted. In the
        // other order the last try on closing would succeed and nothing would be lost.
        store.reset();
        test.mend();
        // The earlier changes have been committed by now, so two keys are counted: `level` and
        // `name`.
        const std::string lost =
            path_ + " closes unsaved because " + test.words + ": 2 changed keys are lost (";
        EXPECT_TRUE(std::any_of(log_.begin(), log_.end(), [&](const std::string& line) {
            return line.find(lost) != std::string::npos;
        })) << log_.back();
        const auto reopened = SqliteKeyValueStore::Open(path_);
        // Level 2 is from the last commit that succeeded. The lost level 3 must not show, nor the
        // name set beside it.
        EXPECT_EQ(reopened->GetInt("level"), 2);
        EXPECT_FALSE(reopened->HasKey("name"));
        EXPECT_EQ(reopened->Fault(), Fault::None);
        fs::remove_all(dir_);
        fs::create_directory(dir_);
    }
}

// Without a thread (the browser build) every call does the writer's work before it returns:
// a frame is on the disk with no Flush, a fault shows in the same frame and its rows are kept
// for the next, and Save leaves everything in the database file.
TEST_F(SqliteKeyValueStoreTest, WithoutAThreadEachFrameIsCommittedBeforeCommitFrameReturns) {
    using Fault = KeyValueStore::SaveFault;
    auto store = SqliteKeyValueStore::Open(path_, StoreWriter::Mode::Inline);
    const DiskView disk(path_);
    store->SetInt("level", 1);
    store->CommitFrame();
    EXPECT_EQ(disk.Rows(), (std::map<std::string, std::string>{{"level", "int 1"}}));
    EXPECT_EQ(store->UncommittedFrames(), 0u);

    // FileSizeLimit cannot be copied, so it is built in place inside the optional, which lets it
    // be lifted halfway through the test.
    std::optional<FileSizeLimit> limit(std::in_place, 64 * 1024);
    store->SetString("big", std::string(200000, 'x'));
    store->SetInt("level", 2);
    store->CommitFrame();
    EXPECT_EQ(store->Fault(), Fault::DiskFull);
    // The failed frame counts as uncommitted until a later one gets it to the disk.
    EXPECT_EQ(store->UncommittedFrames(), 1u);
    limit.reset();
    EXPECT_EQ(disk.Rows(), (std::map<std::string, std::string>{{"level", "int 1"}}));
    // The next frame changes nothing of its own and still writes what the failed one kept.
    store->CommitFrame();
    EXPECT_EQ(store->Fault(), Fault::None);
    EXPECT_EQ(disk.Rows().at("level"), "int 2");
    // 200000 characters of the value and the 5 of the "text " prefix that Rows puts before it.
    EXPECT_EQ(disk.Rows().at("big").size(), 200005u);

    store->SetInt("level", 3);
    store->Save();
    const std::string copy = dir_ + "/copy.db";
    // The database file is copied without the log beside it, so a frame that was still in the log
    // would be missing from the copy.
    fs::copy_file(path_, copy);
    EXPECT_EQ(DiskView(copy).Rows().at("level"), "int 3") << "Save left the frame in the log";
    store->SetInt("level", 4);
    // Level 4 was neither committed nor saved, so closing must write it without a thread as well.
    store.reset();
    EXPECT_EQ(SqliteKeyValueStore::Open(path_, StoreWriter::Mode::Inline)->GetInt("level"), 4);
}

// Another program holds the write lock for a while, so each commit waits for it on the
// writer thread: the frames go on at once, and what waits is only the call that must.
TEST_F(SqliteKeyValueStoreTest, CommitFrameNeverWaitsForTheDiskButSaveAndBackupWaitForAll) {
    using std::chrono::steady_clock;
    constexpr auto kHeld = std::chrono::milliseconds(300);
    const std::map<std::string, std::string> last = {{"level", "int 10"}};
    const std::vector<std::pair<const char*, std::function<void(SqliteKeyValueStore&)>>> cases = {
        {"Save", [](SqliteKeyValueStore& store) { store.Save(); }},
        {"Backup",
         [&](SqliteKeyValueStore& store) {
             store.Backup("while the disk is slow");
             // The list starts with the newest backup, so this is the copy just made. It must hold
             // level 10, the last frame handed over, although the lock was still held when Backup
             // was called.
             EXPECT_EQ(DiskView(SaveBackups(path_).List().at(0).path.string()).Rows(), last);
         }},
    };
    for (const auto& [name, wait] : cases) {
        SCOPED_TRACE(name);
        const auto store = SqliteKeyValueStore::Open(path_);
        store->SetInt("level", 1);
        store->Save();
        DiskView locker(path_);
        // The lock is taken after level 1 was saved, so only the frames that follow have to wait
        // for it.
        locker.Exec("BEGIN IMMEDIATE");
        const auto start = steady_clock::now();
        // The lock is freed from a second thread because this one will be blocked in the call
        // under test.
        std::thread release([&] {
            std::this_thread::sleep_for(kHeld);
            locker.Exec("ROLLBACK");
        });
        steady_clock::duration slowest{};
        // Levels 2 to 10 are nine frames. The slowest single CommitFrame is what counts, as an
        // average could hide one that waited.
        for (int frame = 2; frame <= 10; ++frame) {
            store->SetInt("level", frame);
            const auto before = steady_clock::now();
            store->CommitFrame();
            slowest = std::max(slowest, steady_clock::now() - before);
        }
        // None of the nine can commit while the lock is held, so they are all still waiting. This
        // needs the loop to finish within the 300 ms.
        EXPECT_EQ(store->UncommittedFrames(), 9u);
        wait(*store);
        const auto waited = steady_clock::now() - start;
        // A thread must be joined before it is destroyed, or the process ends. It also uses
        // `locker`, which has to live until the rollback is done.
        release.join();
        EXPECT_LT(slowest, std::chrono::milliseconds(50)) << "CommitFrame waited for the disk";
        // `start` was taken before the thread began its sleep, so a call that waited for the lock
        // cannot show less than the 300 ms.
        EXPECT_GE(waited, kHeld) << "returned before the commit could get through";
        EXPECT_EQ(store->UncommittedFrames(), 0u);
        // A lock that is freed while the commit waits is no fault. In the retry test above the
        // lock outlasts the try, and there it is one.
        EXPECT_EQ(store->Fault(), KeyValueStore::SaveFault::None);
        EXPECT_EQ(DiskView(path_).Rows(), last);
    }
    EXPECT_TRUE(log_.empty()) << log_.front();
}

// A read-only disk cannot be made without privileges; its result codes stand for it here.
TEST_F(SqliteKeyValueStoreTest, AFailedCommitIsToldAsTheReasonAPlayerCanAct) {
    using Fault = KeyValueStore::SaveFault;
    SqliteKeyValueStore::Open(path_)->SetInt("level", 1);
    // SQLITE_READONLY_DBMOVED and SQLITE_IOERR_WRITE are extended result codes, which carry the
    // plain code in their low byte. FaultOf has to sort both kinds.
    const std::vector<std::tuple<const char*, int, Fault>> cases = {
        {"a full disk", SQLITE_FULL, Fault::DiskFull},
        {"a read-only file", SQLITE_READONLY, Fault::ReadOnly},
        {"a file moved away", SQLITE_READONLY_DBMOVED, Fault::ReadOnly},
        {"a file the system refuses", SQLITE_PERM, Fault::ReadOnly},
        {"a lock held by another program", SQLITE_BUSY, Fault::Other},
        {"an I/O error on a writable disk", SQLITE_IOERR_WRITE, Fault::Other},
    };
    for (const auto& [name, result, fault] : cases) {
        EXPECT_EQ(SqliteKeyValueStore::FaultOf(result, path_), fault) << name;
    }
    // The limit leaves room for a single byte beyond the present size. The same I/O error gave
    // Other in the table above, so FaultOf must look at the state of the path and not at the code
    // alone.
    const FileSizeLimit limit(fs::file_size(path_) + 1);
    EXPECT_EQ(SqliteKeyValueStore::FaultOf(SQLITE_IOERR_WRITE, path_), Fault::DiskFull)
        << "an I/O error at the file size limit";
}

TEST_F(SqliteKeyValueStoreTest, SaveLeavesEveryCommitInTheDatabaseFileItself) {
    const auto store = SqliteKeyValueStore::Open(path_);
    const std::string copy = dir_ + "/copy.db";
    store->SetInt("player_tutorial0", 1);
    store->CommitFrame();
    store->Flush();
    fs::copy_file(path_, copy);
    ASSERT_TRUE(DiskView(copy).Rows().empty()) << "a commit alone stays in the write-ahead log";
    // copy_file refuses to overwrite by default, so the first copy has to go before the second is
    // made.
    fs::remove(copy);

    store->SetInt("HasLaunchedBefore", 1);
    // Besides its own key, Save must bring along the one committed earlier, which until now was in
    // the log alone.
    store->Save();
    fs::copy_file(path_, copy);
    EXPECT_EQ(DiskView(copy).Rows(),
              (std::map<std::string, std::string>{{"player_tutorial0", "int 1"},
                                                  {"HasLaunchedBefore", "int 1"}}));
}

TEST_F(SqliteKeyValueStoreTest, OpenCreatesMissingFolders) {
    const std::string nested = dir_ + "/share/tapquest/tapquest.db";
    SqliteKeyValueStore::Open(nested)->SetInt("compensated", 0);
    EXPECT_TRUE(fs::is_regular_file(nested));
    // The stored value is 0, which a fallback could also give, so the test asks whether the key
    // exists.
    EXPECT_TRUE(SqliteKeyValueStore::Open(nested)->HasKey("compensated"));
}

// A file of no bytes (a save made but never written, as a crash can leave it) opens as a new
// store, as no file does: nothing moved aside, nothing to warn of, and what is written stays.
TEST_F(SqliteKeyValueStoreTest, AFileOfNoBytesIsANewStore) {
    WriteFile(path_, "");
    log_.clear();
    {
        const auto store = SqliteKeyValueStore::Open(path_);
        EXPECT_FALSE(store->HasKey("key0"));
        store->SetInt("key0", 7);
    }
    EXPECT_TRUE(DamagedFiles().empty());
    EXPECT_TRUE(log_.empty());
    EXPECT_EQ(SqliteKeyValueStore::Open(path_)->GetInt("key0"), 7);
}

TEST_F(SqliteKeyValueStoreTest, AStoreThatCannotBeCreatedThrowsNamingThePath) {
    // Each function puts an obstacle in the way and returns the path to open, which is then
    // expected in the error message.
    const std::vector<std::pair<std::string, std::function<std::string()>>> cases = {
        {"the folder is a file",
         [&] {
             WriteFile(dir_ + "/share", "a file where the folder should be");
             return dir_ + "/share/tapquest.db";
         }},
        {"the store is a folder",
         [&] {
             fs::create_directory(path_);
             return path_;
         }},
    };
    for (const auto& [name, prepare] : cases) {
        SCOPED_TRACE(name);
        const std::string path = prepare();
        try {
            SqliteKeyValueStore::Open(path);
            ADD_FAILURE() << "opened " << path;
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(path), std::string::npos) << error.what();
        }
        EXPECT_TRUE(DamagedFiles().empty()) << "what cannot be opened is not damage";
    }
    // The folder that stood in the store's place is still there, neither removed nor renamed.
    EXPECT_TRUE(fs::is_directory(path_));
}

// A database with enough rows to span many pages, so damage can hit its middle.
void WriteRealDatabase(const std::string& path) {
    auto store = SqliteKeyValueStore::Open(path);
    // 2000 values of 40 characters are 80000 bytes, close to 20 pages of 4096 even without keys.
    // The Save below puts them into the file itself, so damage to the file hits the data.
    for (int i = 0; i < 2000; ++i) {
        store->SetString("key" + std::to_string(i), std::string(40, 'a' + i % 26));
    }
    store->Save();
}

struct Damage {
    const char* name;
    // Has to create the file at the path as well as spoil it, since the tests may start from a
    // folder without one.
    std::function<void(const std::string& path)> apply;
};

// Damage a lone database file can suffer, as a save or as a backup.
std::vector<Damage> FileDamage() {
    return {
        {"a text file",
         [](const std::string& path) { WriteFile(path, "Not a database, only some notes.\n"); }},
        {"a truncated database",
         [](const std::string& path) {
             WriteRealDatabase(path);
             fs::resize_file(path, fs::file_size(path) / 2);
         }},
        {"garbled pages",
         [](const std::string& path) {
             WriteRealDatabase(path);
             // Starts after the first page, so the header stays valid and the damage shows only
             // when the three pages behind it are read.
             Overwrite(path, 4096, std::string(3 * 4096, '\xAB'));
         }},
    };
}

TEST_F(SqliteKeyValueStoreTest, ADamagedFileIsMovedAsideIntactAndAFreshStoreStarts) {
    std::vector<Damage> cases = FileDamage();
    cases.insert(cases.end(),
                 {
                     {"a garbled header",
                      [](const std::string& path) {
                          WriteRealDatabase(path);
                          // These are 16 characters, the length of the text that opens each SQLite
                          // database, so the file no longer says what it is.
                          Overwrite(path, 0, "garbage garbage!");
                      }},
                     {"garbled pages with a write-ahead log",
                      [this](const std::string& path) {
                          // Copied while the writer is open, the log still holds the last commit.
                          const std::string writer = dir_ + "/writer/tapquest.db";
                          WriteRealDatabase(writer);
                          auto store = SqliteKeyValueStore::Open(writer);
                          // This store is still open when the files are copied. Closing it first
                          // would fold the log into the database and remove it.
                          store->SetString("key0", "in the log");
                          store->CommitFrame();
                          store->Flush();
                          fs::copy_file(writer, path);
                          fs::copy_file(writer + "-wal", path + "-wal");
                          Overwrite(path, static_cast<std::streamoff>(fs::file_size(path) / 2),
                                    std::string(3 * 4096, '\xAB'));
                      }},
                     {"a table kv of another shape",
                      [](const std::string& path) {
                          // DiskView does not create files, and SQLite takes a file of no bytes
                          // for a new database.
                          WriteFile(path, "");
                          const DiskView db(path);
                          // To SQLite this database is sound. What is wrong is the shape of the
                          // table, which has a third column and a value declared as text.
                          db.Exec("CREATE TABLE kv (key TEXT, value TEXT, written INTEGER)");
                          db.Exec("INSERT INTO kv VALUES ('key0', 'a', 1)");
                      }},
                     {"the table kv renamed",
                      [](const std::string& path) {
                          WriteRealDatabase(path);
                          // Again a sound database, with all its rows but no table named kv. It
                          // must be moved aside whole and not be given a new empty table.
                          DiskView(path).Exec("ALTER TABLE kv RENAME TO kv_old");
                      }},
                 });
    for (const auto& damage : cases) {
        SCOPED_TRACE(damage.name);
        damage.apply(path_);
        // The bytes are kept before the store is opened, as opening moves the file away and puts
        // another in its place.
        const std::string original = ReadFile(path_);
        const bool hasLog = fs::exists(path_ + "-wal");
        const std::string originalLog = hasLog ? ReadFile(path_ + "-wal") : "";
        // Preparing the damage may have opened stores of its own, so the log is emptied to count
        // the lines of the next Open alone.
        log_.clear();

        {
            const auto store = SqliteKeyValueStore::Open(path_);
            // The databases written above hold key0, so finding it would mean that old rows had
            // leaked into the fresh store.
            EXPECT_FALSE(store->HasKey("key0"));
            store->SetInt("current_game_level", 1);
        }

        const std::vector<std::string> moved = DamagedFiles();
        ASSERT_EQ(moved.size(), 1u);
        // Compared with == inside EXPECT_TRUE, so that a failure does not print two binary files.
        EXPECT_TRUE(ReadFile(moved[0]) == original) << "moved as found";
        if (hasLog) {
            EXPECT_TRUE(ReadFile(moved[0] + "-wal") == originalLog) << "moved as found";
        }
        ASSERT_EQ(log_.size(), 1u);
        EXPECT_EQ(log_[0].find('\n'), std::string::npos) << log_[0];
        EXPECT_NE(log_[0].find(path_ + " "), std::string::npos) << log_[0];
        EXPECT_NE(log_[0].find(moved[0]), std::string::npos) << log_[0];
        // A second Open must find the fresh store sound and keep its value. Were it moved aside
        // too, the level would be gone.
        EXPECT_EQ(SqliteKeyValueStore::Open(path_)->GetInt("current_game_level"), 1);
        EXPECT_EQ(DiskView(path_).One("PRAGMA integrity_check"), "ok");

        fs::remove_all(dir_);
        fs::create_directory(dir_);
    }
}

// A save holding level `level`, written whole into its file with no log left beside it.
void WriteSave(const std::string& path, int level) {
    auto store = SqliteKeyValueStore::Open(path);
    store->SetInt("level", level);
    store->Save();
}

// Runs `sql` on a new database in WAL mode at `path` with pages of `pageSize` bytes and copies
// its log, as it stands with the connection open, to `logCopy`.
void CopyLogOfNewDatabase(const std::string& path, int pageSize, const std::string& sql,
                          const std::string& logCopy) {
    fs::create_directories(fs::path(path).parent_path());
    WriteFile(path, "");
    const DiskView db(path);
    // The page size has to be chosen before anything is written and before WAL mode is on, since
    // it cannot be changed after that.
    db.Exec("PRAGMA page_size = " + std::to_string(pageSize));
    db.Exec("PRAGMA journal_mode = WAL");
    // Otherwise SQLite would fold a long log into the database by itself and could begin the log
    // anew, so the copy might lack part of what `sql` wrote.
    db.Exec("PRAGMA wal_autocheckpoint = 0");
    db.Exec(sql);
    // `db` is still open here. Closing the last connection would fold the log into the database
    // and delete it.
    fs::copy_file(path + "-wal", logCopy);
}

// Files beside the save whose names begin as a moved-aside file's do.
std::vector<std::string> MovedAside(const std::string& dir) {
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator(dir)) {
        // Looser than DamagedFiles: names that end in -wal are taken too, because here the log is
        // what gets moved.
        if (entry.path().filename().string().starts_with("tapquest.db.damaged-")) {
            found.push_back(entry.path().filename().string());
        }
    }
    // Directory order is unspecified. Sorted, a name that ends in -wal comes after the same name
    // without it, so the last entry can be taken as the log.
    std::sort(found.begin(), found.end());
    return found;
}

TEST_F(SqliteKeyValueStoreTest, AWriteAheadLogThatIsNotTheSavesOwnIsMovedAsideAndTheSaveKept) {
    // The recursive query counts from 1 to 2000 and inserts the rows n1 to n2000, which makes the
    // log span many pages.
    const std::string scores = "CREATE TABLE scores (name TEXT, points INTEGER);"
                               "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                               "WHERE i < 2000) INSERT INTO scores SELECT 'n' || i, i FROM n";
    struct Case {
        const char* name;
        // Leaves a log beside the save at `path`, which holds level 7.
        std::function<void(const std::string& path)> apply;
        // What the log line gives as the reason; empty for the save's own log, recovered.
        std::string reason;
        int level;
    };
    const std::vector<Case> cases = {
        {"its own log, left by a crash",
         [this](const std::string& path) {
             const std::string writer = dir_ + "/writer/tapquest.db";
             WriteSave(writer, 7);
             const auto store = SqliteKeyValueStore::Open(writer);
             store->SetInt("level", 8);
             store->CommitFrame();
             store->Flush();
             // copy_file refuses to overwrite, so the save already at `path` is removed first. The
             // database and its log are then copied together, so they do belong to each other and
             // level 8 must be recovered.
             fs::remove(path);
             fs::copy_file(writer, path);
             fs::copy_file(writer + "-wal", path + "-wal");
         },
         "", 8},
        {"the log of a new database of other tables",
         [&](const std::string& path) {
             CopyLogOfNewDatabase(dir_ + "/other/scores.db", 4096, scores, path + "-wal");
         },
         "it belongs to another database", 7},
        {"the log of another database beside a save from before ids",
         [&](const std::string& path) {
             // With its id cleared the save cannot be told from the other database by that mark.
             // The mismatch then shows when the save is read together with the log, because the
             // table kv is gone from that view.
             DiskView(path).Exec("PRAGMA application_id = 0");
             CopyLogOfNewDatabase(dir_ + "/other/scores.db", 4096, scores, path + "-wal");
         },
         "read with it, the save is unsound: it holds no table kv of keys and values", 7},
        {"the log of another player's save",
         [this](const std::string& path) {
             const std::string other = dir_ + "/other/tapquest.db";
             const auto store = SqliteKeyValueStore::Open(other);
             // This log comes from a store of the same kind, with a proper table kv. That must not
             // be enough to accept it, or level 99 would replace the player's 7.
             store->SetInt("level", 99);
             store->CommitFrame();
             store->Flush();
             fs::copy_file(other + "-wal", path + "-wal");
         },
         "it belongs to another database", 7},
        {"the log of another database that leaves the first page alone",
         [&](const std::string& path) {
             // Its one page falls inside the save, in place of a page of the save's table.
             {
                 const auto store = SqliteKeyValueStore::Open(path);
                 // 300 values of 40 characters are 12000 bytes, more than two pages of 4096, so
                 // the save's table covers several pages and the foreign page can land on one of
                 // them.
                 for (int i = 0; i < 300; ++i) {
                     store->SetString("filler" + std::to_string(i), std::string(40, 'f'));
                 }
                 store->Save();
             }
             const std::string other = dir_ + "/other/scores.db";
             // The checkpoint empties the log once the table is filled. The UPDATE of one row
             // after it then leaves just the page it touched, without the first page by which a
             // database could be recognised.
             CopyLogOfNewDatabase(other, 4096,
                                  scores + ";PRAGMA wal_checkpoint(TRUNCATE);"
                                           "UPDATE scores SET points = 0 WHERE name = 'n3'",
                                  path + "-wal");
         },
         "read with it, the save is unsound: database disk image is malformed", 7},
        {"the log of a database of smaller pages",
         [&](const std::string& path) {
             // The page size stands in the log's own header, so this mismatch can be named without
             // reading any row.
             CopyLogOfNewDatabase(dir_ + "/other/scores.db", 1024, scores, path + "-wal");
         },
         "it holds pages of 1024 bytes, the save 4096", 7},
        {"a file that is no log",
         [](const std::string& path) { WriteFile(path + "-wal", "Not a log, only some notes.\n"); },
         "it is no write-ahead log", 7},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        WriteSave(path_, 7);
        test.apply(path_);
        // Opening the store will move or use up the log, so its bytes are kept for the comparison
        // below.
        const std::string log = ReadFile(path_ + "-wal");
        ASSERT_FALSE(log.empty());
        log_.clear();

        // The store is opened, asked and closed in this one statement, so the files can be looked
        // at afterwards.
        EXPECT_EQ(SqliteKeyValueStore::Open(path_)->GetInt("level"), test.level);

        // An empty reason marks the save's own log. It must be used in silence, with nothing
        // moved.
        if (test.reason.empty()) {
            EXPECT_TRUE(log_.empty()) << log_.front();
            EXPECT_TRUE(MovedAside(dir_).empty());
        } else {
            const std::vector<std::string> moved = MovedAside(dir_);
            ASSERT_FALSE(moved.empty());
            // The names are sorted, which puts the log last even if other files were moved with
            // the same stamp.
            const std::string movedLog = dir_ + "/" + moved.back();
            EXPECT_TRUE(movedLog.ends_with("-wal")) << movedLog;
            EXPECT_TRUE(ReadFile(movedLog) == log) << "the log is moved aside as found";
            ASSERT_EQ(log_.size(), 1u);
            EXPECT_NE(log_[0].find(path_ + " has a write-ahead log that is not its own (" +
                                   test.reason + "); moved it to " + movedLog +
                                   " and kept the save"),
                      std::string::npos)
                << log_[0];
            EXPECT_NE(log_[0].find("backup"), std::string::npos) << log_[0];
        }
        // What was kept is a sound store that opens again in silence.
        log_.clear();
        // Opening again shows that the decision lasts: the foreign log does not come back, and
        // level 8 from the save's own log is now part of the store.
        EXPECT_EQ(SqliteKeyValueStore::Open(path_)->GetInt("level"), test.level);
        EXPECT_TRUE(log_.empty()) << log_.front();
        EXPECT_EQ(DiskView(path_).One("PRAGMA integrity_check"), "ok");
        fs::remove_all(dir_);
        fs::create_directory(dir_);
    }
}

// Rebuilds the name the store gives a damaged file, in local time and to the second. The stamp has
// 15 characters, so the buffer has room for it and the closing zero that strftime writes.
std::string DatedName(const std::string& path, std::time_t when) {
    std::tm local{};
    localtime_r(&when, &local);
    std::array<char, 32> stamp{};
    std::strftime(stamp.data(), stamp.size(), "%Y%m%d-%H%M%S", &local);
    return path + ".damaged-" + stamp.data();
}

TEST_F(SqliteKeyValueStoreTest, AnEarlierDamagedFileIsNeverOverwritten) {
    // The dated name has a resolution of a second; hold every name this test could pick.
    const std::time_t now = std::time(nullptr);
    std::vector<std::string> earlier;
    // Takes the names for this second and the next two, so Open may run up to two seconds later
    // and still find its name in use.
    for (std::time_t second = now; second <= now + 2; ++second) {
        earlier.push_back(DatedName(path_, second));
        WriteFile(earlier.back(), "an earlier damaged store");
    }
    WriteFile(path_, "Not a database.");

    SqliteKeyValueStore::Open(path_);

    for (const std::string& name : earlier) {
        EXPECT_EQ(ReadFile(name), "an earlier damaged store");
    }
    int movedWithCounter = 0;
    for (const std::string& name : earlier) {
        // A name already in use gets the counter -2. Which of the three seconds was hit depends on
        // the clock, so each is looked at and exactly one must have such a neighbour.
        if (fs::exists(name + "-2")) {
            EXPECT_EQ(ReadFile(name + "-2"), "Not a database.");
            ++movedWithCounter;
        }
    }
    EXPECT_EQ(movedWithCounter, 1);
}

// The child's side of the crash test: writes frames until killed, reporting through `report`
// the newest frame the store has told committed. Never returns.
[[noreturn]] void WriteFramesUntilKilled(const std::string& path, int keys, int report) {
    try {
        auto store = SqliteKeyValueStore::Open(path);
        // Goes on from the frame the file holds, so numbers keep rising from one round to the
        // next. A new file gives no frame yet, and a frame counts as new only above this number.
        int reported = store->GetInt("crash0");
        for (int frame = reported + 1;; ++frame) {
            for (int key = 0; key < keys; ++key) {
                // All keys of a frame get the same number, so after the kill two different numbers
                // reveal a frame that was written in part.
                store->SetInt("crash" + std::to_string(key), frame);
            }
            store->SetString("crash text", std::to_string(frame));
            store->CommitFrame();
            // Frames commit in the order they were handed over, so those still waiting are the
            // newest. At frame 12 with 3 uncommitted, frame 9 is the last one safely on the disk.
            const int committed = frame - static_cast<int>(store->UncommittedFrames());
            if (committed > reported &&
                write(report, &committed, sizeof committed) != sizeof committed) {
                // _exit skips destructors, which would otherwise commit what is pending. The codes
                // 1 and 2 tell a failed report from an exception.
                _exit(1);
            }
            reported = std::max(reported, committed);
        }
    } catch (...) {
        _exit(2);
    }
}

TEST_F(SqliteKeyValueStoreTest, AKilledWriterKeepsEveryFrameToldCommittedWhole) {
    constexpr int kKeys = 50;
    // The seed differs on each run to vary the moment of the kill. It is part of every failure
    // message, so a failing choice of pauses can be used again.
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> pauseMs(0, 80);

    int reportedSoFar = 0;
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const auto writer = testsupport::KilledWriter::Run(
            [this](int report) { WriteFramesUntilKilled(path_, kKeys, report); },
            std::chrono::milliseconds(pauseMs(random)));
        // A child that ended by itself would prove nothing about a kill, so its status is shown
        // and the test stops.
        ASSERT_TRUE(writer.WasKilled()) << "the writer ended on its own, status " << writer.status;
        const int lastReported = writer.lastReported;
        // Strictly greater, so each round has to commit and report at least one new frame before
        // the kill.
        ASSERT_GT(lastReported, reportedSoFar);
        reportedSoFar = lastReported;
        EXPECT_EQ(DiskView(path_).One("PRAGMA integrity_check"), "ok");

        const auto store = SqliteKeyValueStore::Open(path_);
        const int stored = store->GetInt("crash0");
        // Frames handed over after the last report may have committed before the kill too.
        EXPECT_GE(stored, lastReported) << "a frame told committed was lost";
        // Starts at 1 because key 0 supplied the number that the others are compared with.
        for (int key = 1; key < kKeys; ++key) {
            ASSERT_EQ(store->GetInt("crash" + std::to_string(key)), stored) << "torn frame";
        }
        EXPECT_EQ(store->GetString("crash text"), std::to_string(stored)) << "torn frame";
        // The file may hold more than was reported, say frame 40 after a report of 38. The next
        // child goes on from 41, so its reports are measured against 40.
        reportedSoFar = std::max(reportedSoFar, stored);
    }
    EXPECT_TRUE(log_.empty()) << log_.front();
}

// Backups

// The store's backups, oldest first, as the rows each holds.
std::vector<std::map<std::string, std::string>> BackupRows(const SaveBackups& backups) {
    std::vector<std::map<std::string, std::string>> rows;
    for (const SaveBackups::Entry& entry : backups.List()) {
        // The list runs from newest to oldest, and inserting at the front turns it round.
        rows.insert(rows.begin(), DiskView(entry.path.string()).Rows());
    }
    return rows;
}

TEST_F(SqliteKeyValueStoreTest, EachStartBacksUpTheSaveAsFoundAndKeepsTheLastEight) {
    // A fresh install has nothing to back up.
    SqliteKeyValueStore::Open(path_)->SetInt("start", 0);
    const SaveBackups backups(path_);
    EXPECT_TRUE(backups.List().empty());
    // Each start copies the save as the one before left it and then writes its own number. Nine
    // starts thus copy 0 to 8, and with eight kept the copy of 0 drops out.
    for (int start = 1; start <= 9; ++start) {
        SqliteKeyValueStore::Open(path_)->SetInt("start", start);
    }
    const auto rows = BackupRows(backups);
    ASSERT_EQ(rows.size(), SaveBackups::KEPT);
    // The copy of the first start's save, start 0, was the oldest and is gone.
    for (int kept = 0; kept < 8; ++kept) {
        // rows[0] is the copy of start 1 and rows[7] that of start 8. The value 9 is in the save
        // itself and in no backup yet.
        EXPECT_EQ(rows[kept], (std::map<std::string, std::string>{
                                  {"start", "int " + std::to_string(kept + 1)}}));
    }
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(backups.Folder())) {
        names.push_back(entry.path().filename().string());
    }
    // Counts whatever lies in the folder, where List could pass over files that are no backups.
    EXPECT_EQ(names.size(), SaveBackups::KEPT) << "no temporary or extra files are left";
}

TEST_F(SqliteKeyValueStoreTest, ABackupHoldsEveryWriteUpToItsCallNothingLater) {
    const auto store = SqliteKeyValueStore::Open(path_);
    store->SetInt("level", 100);
    store->SetString("name", "before");
    // The two values above were not handed over with CommitFrame, so Backup has to include pending
    // changes by itself.
    store->Backup("before a reincarnation");
    store->SetInt("level", 0);
    store->CommitFrame();

    const auto entries = SaveBackups(path_).List();
    // One entry, because opening a store that did not exist yet makes no copy.
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_TRUE(entries[0].path.filename().string().starts_with("tapquest-"));
    EXPECT_EQ(entries[0].size, fs::file_size(entries[0].path));
    EXPECT_EQ(DiskView(entries[0].path.string()).Rows(),
              (std::map<std::string, std::string>{{"level", "int 100"}, {"name", "text before"}}));
    EXPECT_TRUE(log_.empty()) << "a backup that works is silent";
}

TEST_F(SqliteKeyValueStoreTest, ARestoreKeepsTheCurrentSaveFirstThenPutsTheBackupInItsPlace) {
    {
        const auto store = SqliteKeyValueStore::Open(path_);
        store->SetInt("level", 7);
        store->Backup("first");
        store->SetInt("level", 50);
        store->SetString("extra", "later");
        // Left in the write-ahead log, as after a crash: the kept copy must still hold it.
        store->CommitFrame();
        store->Flush();
        const SaveBackups backups(path_);
        // Runs while the store is still open. It returns the path of the copy it made of the
        // current save, which is the newest backup from then on.
        const auto kept = backups.Restore(backups.List().at(0));
        ASSERT_TRUE(kept);
        EXPECT_EQ(backups.List().at(0).path, *kept);
        EXPECT_EQ(
            DiskView(kept->string()).Rows(),
            (std::map<std::string, std::string>{{"level", "int 50"}, {"extra", "text later"}}));
    }
    EXPECT_FALSE(fs::exists(path_ + ".restoring"));
    const auto store = SqliteKeyValueStore::Open(path_);
    // The store that held level 50 was closed after the restore. Closing must not put its state
    // back over the restored file.
    EXPECT_EQ(store->GetInt("level"), 7);
    EXPECT_FALSE(store->HasKey("extra"));
}

TEST_F(SqliteKeyValueStoreTest, ABackupThatIsNoSoundSaveIsRefusedAndNothingChanges) {
    std::vector<Damage> cases = FileDamage();
    cases.push_back({"another table", [](const std::string& path) {
                         WriteFile(path, "");
                         DiskView(path).Exec("CREATE TABLE scores (name TEXT, points INTEGER)");
                     }});
    for (const auto& damage : cases) {
        SCOPED_TRACE(damage.name);
        {
            const auto store = SqliteKeyValueStore::Open(path_);
            store->SetInt("level", 3);
            store->Save();
        }
        const SaveBackups backups(path_);
        // The early stamp makes this the oldest backup, so it is the last in the list and `back()`
        // below picks it whatever else the folder holds.
        const fs::path bad = backups.Folder() / "tapquest-20000101-000000-1.db";
        fs::create_directories(backups.Folder());
        damage.apply(bad.string());
        // The bytes of the save, the number of backups and the absence of a half-made copy are
        // compared after the error, to show that the refusal came before any change.
        const std::string save = ReadFile(path_);
        const std::size_t count = backups.List().size();
        try {
            backups.Restore(backups.List().back());
            ADD_FAILURE() << "restored " << bad;
        } catch (const std::runtime_error& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find(bad.string()), std::string::npos) << message;
            EXPECT_EQ(message.find('\n'), std::string::npos) << message;
        }
        EXPECT_EQ(ReadFile(path_), save);
        // A refused restore must not leave behind a copy of the current save either.
        EXPECT_EQ(backups.List().size(), count);
        EXPECT_FALSE(fs::exists(path_ + ".restoring"));
        fs::remove_all(dir_);
        fs::create_directory(dir_);
    }
}

TEST_F(SqliteKeyValueStoreTest, ADamagedSaveNamesTheNewestBackupToRestore) {
    SqliteKeyValueStore::Open(path_)->SetInt("level", 1);
    SqliteKeyValueStore::Open(path_)->SetInt("level", 2);
    // The first Open had nothing to copy, the second copied level 1 and this one copies level 2,
    // so the newest backup is from here.
    SqliteKeyValueStore::Open(path_);
    const auto newest = SaveBackups(path_).List().at(0).path.filename().string();
    WriteFile(path_, "Not a database.");
    log_.clear();

    SqliteKeyValueStore::Open(path_);
    ASSERT_EQ(log_.size(), 1u);
    // The number in the hint counts from 1 with the newest first. The name must be the one found
    // before the damage, so the damaged file itself was not backed up.
    EXPECT_NE(log_[0].find("the newest backup is backups/" + newest +
                           " (restore it with --restore-backup 1)"),
              std::string::npos)
        << log_[0];

    // Without backups the line says there is none.
    fs::remove_all(SaveBackups(path_).Folder());
    // The Open above left a fresh store here, which is removed so that the new text does not meet
    // an existing save.
    fs::remove(path_);
    WriteFile(path_, "Not a database either.");
    log_.clear();
    SqliteKeyValueStore::Open(path_);
    ASSERT_EQ(log_.size(), 1u);
    EXPECT_NE(log_[0].find("there is no backup to restore"), std::string::npos) << log_[0];
}

TEST_F(SqliteKeyValueStoreTest, ABackupThatCannotBeWrittenIsOneLogLineAndTheGameGoesOn) {
    const SaveBackups backups(path_);
    const std::vector<std::pair<std::string, std::function<void()>>> cases = {
        {"the folder is a file", [&] { WriteFile(backups.Folder().string(), "a file"); }},
        {"the copy's name is taken by a folder",
         [&] {
             // The name has a resolution of a second; hold every name this test could pick.
             const std::time_t now = std::time(nullptr);
             for (std::time_t second = now; second <= now + 2; ++second) {
                 // The name the copy needs becomes a folder with another folder inside, so neither
                 // a rename onto it nor a plain remove clears the way.
                 fs::create_directories(backups.Folder() /
                                        ("tapquest-" + SaveBackups::Stamp(second) + "-1.db") /
                                        "inside");
             }
         }},
    };
    for (const auto& [name, prepare] : cases) {
        SCOPED_TRACE(name);
        // The first Open of a new store makes no backup, so the backups folder does not exist yet
        // and `prepare` can put its obstacle there.
        SqliteKeyValueStore::Open(path_)->SetInt("level", 4);
        prepare();
        log_.clear();
        {
            const auto store = SqliteKeyValueStore::Open(path_);
            EXPECT_EQ(store->GetInt("level"), 4);
            store->SetInt("level", 5);
        }
        ASSERT_EQ(log_.size(), 1u);
        EXPECT_TRUE(log_[0].starts_with("Could not back up the save at start into " +
                                        backups.Folder().string()))
            << log_[0];
        EXPECT_EQ(SqliteKeyValueStore::Open(path_)->GetInt("level"), 5);
        // In the first case this path is a file, and iterating over it would throw.
        if (fs::is_directory(backups.Folder())) {
            for (const auto& entry : fs::directory_iterator(backups.Folder())) {
                // A copy that could not be given its final name must be cleaned up, or each start
                // would add another remnant.
                EXPECT_FALSE(entry.path().string().ends_with(".partial")) << entry.path();
            }
        }
        fs::remove_all(dir_);
        fs::create_directory(dir_);
    }
}

} // namespace
} // namespace platform
