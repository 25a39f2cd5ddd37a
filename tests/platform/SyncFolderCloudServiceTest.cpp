/*
 * Runs the cloud service against a real temporary folder and checks what its snapshot file holds,
 * what a load delivers and what is logged. Calls go in on the test's thread, and answers come back
 * through the main-thread queue, so a test has to run that queue before it looks at a result.
 * Files may be written by a separate thread, so the tests either call Flush or wait a bounded time
 * before reading the disk. The write interval follows a clock the test supplies. The last test
 * kills a writing process at random moments to show that the file is replaced whole.
 */
#include "platform/SyncFolderCloudService.h"

#include "platform/MainThreadQueue.h"
#include "platform/SnapshotFile.h"
#include "support/KilledWriter.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

#include <array>
#include <chrono>
#include <csignal>
#include <gtest/gtest.h>
#include <optional>
#include <poll.h>
#include <random>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace platform {
namespace {

namespace fs = std::filesystem;
using testsupport::TempFolder;

// The three-value vectors in these tests follow this order, so {"20", "3", "7"} means currency0 is
// 20, playeritem1lvl is 3 and current_game_level is 7. Reordering the keys changes the meaning of
// those literals.
const std::vector<std::string> KEYS = {"currency0", "playeritem1lvl", "current_game_level"};

// Wrapped in an optional by LoadWith, so that a callback that never ran (no value) stays distinct
// from a load that answered with a failure (success is false).
struct Delivery {
    bool success = false;
    std::vector<std::string> values;
};

// A service on a folder of the test, its clock in the test's hands, and what its load
// delivered through the main-thread queue.
class SyncFolderCloudServiceTest : public testing::Test {
protected:
    // The service gets a reference to the fixture's queue and a clock that captures `this`, so it
    // must not outlive the fixture. The tests keep it in a local, which is gone before the members
    // are destroyed.
    std::unique_ptr<SyncFolderCloudService> Service(const std::string& id,
                                                    SyncFolderCloudService::Validator check = {}) {
        return std::make_unique<SyncFolderCloudService>(folder_.Path(), id, queue_,
                                                        std::move(check), [this] { return now_; });
    }

    // Loads, runs the queue once, and returns what arrived.
    std::optional<Delivery> LoadWith(SyncFolderCloudService& service) {
        // The callback writes to this local by reference, so it has to run before LoadWith
        // returns. That is why the queue is run here and not left to the caller.
        std::optional<Delivery> delivered;
        service.Load(KEYS, [&delivered](bool success, std::vector<std::string> values) {
            delivered = Delivery{success, std::move(values)};
        });
        EXPECT_FALSE(delivered) << "a load must not answer from inside the call";
        queue_.RunPending();
        return delivered;
    }

    // Reads the file directly, without asking a service, so the result does not depend on what a
    // service remembers or chooses to import.
    std::vector<std::string> OnDisk() const {
        return SnapshotFile::Read(folder_.Path() / SyncFolderCloudService::FILE_NAME, KEYS).values;
    }

    // Changes one key and lets the queue deliver the answer, which is ignored. It does not wait
    // for the disk: follow it with Flush or WaitForFiles before reading the file.
    void Write(SyncFolderCloudService& service, const std::string& key, const std::string& value) {
        service.Write({key}, {value}, [](bool) {});
        queue_.RunPending();
    }

    // Waits, boundedly, for the writer thread to have put `count` files on disk.
    static bool WaitForFiles(const SyncFolderCloudService& service, int count) {
        // At most 500 sleeps of 4 ms, so about two seconds before giving up. This is real time,
        // because the writer thread does not wait for now_ to move.
        for (int i = 0; i < 500 && service.FilesWritten() < count; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(4));
        }
        // Equality, not "at least": one file too many fails the test just as a missing one does.
        return service.FilesWritten() == count;
    }

    TempFolder folder_;
    MainThreadQueue queue_;
    // Moves only when a test adds to it, so the time between two writes, as the service sees it,
    // is exact however slow the machine is.
    double now_ = 1000.0;
};

TEST_F(SyncFolderCloudServiceTest,
       WritesAreGatheredIntoOneFileEveryFewSecondsAndFlushWritesAtOnce) {
    testsupport::LogCapture log;
    const auto service = Service("me");
    const std::optional<Delivery> first = LoadWith(*service);
    ASSERT_TRUE(first && first->success);
    EXPECT_EQ(first->values, (std::vector<std::string>{"0", "0", "0"}));

    // The first change goes out at once, without a flush; the next ones within the interval
    // wait.
    Write(*service, "currency0", "10");
    EXPECT_TRUE(WaitForFiles(*service, 1));
    now_ += 1.0;
    Write(*service, "currency0", "20");
    now_ += 1.0;
    Write(*service, "playeritem1lvl", "3");
    // Gives the writer thread real time to produce a file it should not. Checking the count at
    // once could pass merely because the thread had not run yet.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(service->FilesWritten(), 1);
    now_ += SyncFolderCloudService::WRITE_INTERVAL;
    // Due: this file holds every change since the last one, latest value per key.
    Write(*service, "current_game_level", "7");
    EXPECT_TRUE(WaitForFiles(*service, 2));
    EXPECT_EQ(OnDisk(), (std::vector<std::string>{"20", "3", "7"}));

    // Only half a second after the second file, so the interval cannot account for the third one;
    // Flush has to.
    now_ += 0.5;
    Write(*service, "currency0", "30");
    service->Flush();
    EXPECT_EQ(service->FilesWritten(), 3) << "Flush writes whatever the interval";
    EXPECT_EQ(OnDisk(), (std::vector<std::string>{"30", "3", "7"}));
    // Nothing changed since: no file.
    service->Flush();
    EXPECT_EQ(service->FilesWritten(), 3);
    EXPECT_FALSE(
        fs::exists(folder_.Path() / (std::string(SyncFolderCloudService::FILE_NAME) + ".partial")));
}

TEST_F(SyncFolderCloudServiceTest, ItsOwnSnapshotIsNotImportedAgainButAnotherInstallationGetsIt) {
    testsupport::LogCapture log;
    {
        // The inner scope destroys this service before the next one opens the same folder under
        // the same id.
        const auto writer = Service("machine-a");
        ASSERT_TRUE(LoadWith(*writer));
        writer->Write(KEYS, {"5", "2", "40"}, {});
        writer->Flush();
    }
    const auto again = Service("machine-a");
    const std::optional<Delivery> own = LoadWith(*again);
    ASSERT_TRUE(own && own->success);
    // The file holds 5, 2 and 40, but the load delivers zeros because the id matches the file's
    // writer. The load still counts as a success.
    EXPECT_EQ(own->values, (std::vector<std::string>{"0", "0", "0"}));
    EXPECT_TRUE(log.Contains("written by this installation"));
    // Its later writes still start from what the file held.
    Write(*again, "currency0", "6");
    again->Flush();
    EXPECT_EQ(OnDisk(), (std::vector<std::string>{"6", "2", "40"}));

    const auto other = Service("machine-b");
    const std::optional<Delivery> foreign = LoadWith(*other);
    ASSERT_TRUE(foreign && foreign->success);
    EXPECT_EQ(foreign->values, (std::vector<std::string>{"6", "2", "40"}));
}

TEST_F(SyncFolderCloudServiceTest,
       WithoutAnotherInstallationsSnapshotTheFileHoldsAllTheLocalProgress) {
    testsupport::LogCapture log;
    // Both rounds must end with the same file. The second replaces what the first left with an
    // older snapshot of all ones, so a 1 in the result would show that the file had won over the
    // local progress.
    for (const bool ownFileFirst : {false, true}) {
        SCOPED_TRACE(ownFileFirst ? "over its own older file" : "in an empty folder");
        if (ownFileFirst) {
            SnapshotFile older;
            older.keys = KEYS;
            older.values = {"1", "1", "1"};
            older.written = "2026-01-01T00:00:00Z";
            older.writer = "me";
            TempFolder::Write(folder_.Path() / SyncFolderCloudService::FILE_NAME, older.Encode());
        }
        const auto service = Service("me");
        // Given before the load and before any write. Only currency0 is written afterwards, so the
        // 12 and 4000 expected on disk can come from nowhere but this snapshot.
        service->SetLocalSnapshot(KEYS, {"500", "12", "4000"});
        const std::optional<Delivery> delivered = LoadWith(*service);
        ASSERT_TRUE(delivered && delivered->success);
        EXPECT_EQ(delivered->values, (std::vector<std::string>{"0", "0", "0"}));
        Write(*service, "currency0", "600");
        service->Flush();
        EXPECT_EQ(OnDisk(), (std::vector<std::string>{"600", "12", "4000"}));
    }
}

TEST_F(SyncFolderCloudServiceTest, ARefusedFileIsOneLogLineAFailedLoadAndIsNeverOverwritten) {
    const fs::path file = folder_.Path() / SyncFolderCloudService::FILE_NAME;
    SnapshotFile sound;
    sound.keys = KEYS;
    sound.values = {"1", "2", "3"};
    sound.written = "2026-01-01T00:00:00Z";
    sound.writer = "other";
    // Encoded from the changed values, unlike the "edited" case where the text is altered after
    // encoding. Its checksum therefore matches, and only the validator can refuse it.
    SnapshotFile negative = sound;
    negative.values = {"1", "-2", "3"};
    // Each case pairs the file's text with a fragment that the single log line must contain, so a
    // file refused for the wrong reason fails too. The edit swaps "2" for "9" at equal length,
    // which leaves valid JSON for the checksum to catch.
    const struct {
        const char* name;
        std::string text;
        const char* fault;
    } cases[] = {
        {"cut short", sound.Encode().substr(0, 200), "not a whole JSON file"},
        {"edited",
         [&] {
             std::string text = sound.Encode();
             text.replace(text.find("\"2\""), 3, "\"9\"");
             return text;
         }(),
         "checksum"},
        {"a negative level", negative.Encode(), "playeritem1lvl is negative"},
        {"far too big", std::string(2U << 20U, ' '), "far more than a snapshot holds"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder::Write(file, c.text);
        // Declared inside the loop, so each case counts its log lines from zero.
        testsupport::LogCapture log;
        const auto service = Service("me", [](const auto& keys, const auto& values) {
            // The game's rule, reduced to what this table needs.
            for (std::size_t i = 0; i < keys.size(); ++i) {
                if (values[i].starts_with('-')) {
                    return std::optional<std::string>(keys[i] + " is negative");
                }
            }
            // An empty optional means the values are accepted. The type is spelled out because
            // both return statements must yield the same type for the lambda's return type to be
            // deduced; std::nullopt would not compile here.
            return std::optional<std::string>();
        });
        const std::optional<Delivery> delivered = LoadWith(*service);
        ASSERT_TRUE(delivered);
        EXPECT_FALSE(delivered->success);
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_NE(log.lines[0].find(file.string()), std::string::npos) << log.lines[0];
        EXPECT_NE(log.lines[0].find(c.fault), std::string::npos) << log.lines[0];
        Write(*service, "currency0", "99");
        service->Flush();
        // Compares the whole text, so even rewriting the file with equivalent content would fail.
        EXPECT_EQ(TempFolder::Read(file), c.text);
    }
}

TEST_F(SyncFolderCloudServiceTest,
       AMissingFolderOrOneThatCannotBeWrittenIsOneLogLineAndPlayGoesOn) {
    {
        testsupport::LogCapture log;
        const auto service = std::make_unique<SyncFolderCloudService>(
            folder_.Path() / "not-there", "me", queue_, nullptr, [] { return 0.0; });
        const std::optional<Delivery> delivered = LoadWith(*service);
        ASSERT_TRUE(delivered);
        EXPECT_FALSE(delivered->success);
        Write(*service, "currency0", "1");
        service->Flush();
        // Counted after the write and the flush, so these must add no line of their own to the one
        // from the failed load.
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_NE(log.lines[0].find("not-there is missing"), std::string::npos) << log.lines[0];
        EXPECT_FALSE(fs::exists(folder_.Path() / "not-there"));
    }
    // Permission bits do not stop the superuser, so under root this folder would stay writable and
    // the case would prove nothing.
    if (geteuid() != 0) {
        testsupport::LogCapture log;
        fs::permissions(folder_.Path(), fs::perms::owner_read | fs::perms::owner_exec);
        const auto service = Service("me");
        const std::optional<Delivery> delivered = LoadWith(*service);
        // Restored before the first ASSERT, which can leave the test early. The next case also
        // needs to create a directory in this folder.
        fs::permissions(folder_.Path(), fs::perms::owner_all);
        ASSERT_TRUE(delivered);
        EXPECT_FALSE(delivered->success);
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_NE(log.lines[0].find("cannot be written"), std::string::npos) << log.lines[0];
    }
    // A folder that goes away during play (the superuser passes any permission test): the
    // writes fail, with one log line for the whole run of failures.
    testsupport::LogCapture log;
    const fs::path vanishing = folder_.Path() / "vanishing";
    fs::create_directory(vanishing);
    const auto service = std::make_unique<SyncFolderCloudService>(vanishing, "me", queue_, nullptr,
                                                                  [] { return 0.0; });
    ASSERT_TRUE(LoadWith(*service));
    // Removed only after a successful load, so the failure first shows when a snapshot is written.
    fs::remove_all(vanishing);
    std::vector<bool> reported;
    for (int i = 0; i < 3; ++i) {
        service->Write({"currency0"}, {std::to_string(i)},
                       [&reported](bool ok) { reported.push_back(ok); });
        service->Flush();
        queue_.RunPending();
    }
    EXPECT_EQ(reported, (std::vector<bool>{true, false, false}))
        << "a write is accepted before the disk answers; later ones report the failure";
    EXPECT_EQ(std::count_if(log.lines.begin(), log.lines.end(),
                            [](const std::string& l) { return l.find("cannot write") != l.npos; }),
              1);
}

TEST_F(SyncFolderCloudServiceTest, ALinkLeftAtTheTemporaryNameIsReplacedNotWrittenThrough) {
    testsupport::LogCapture log;
    TempFolder elsewhere;
    const fs::path target = elsewhere.Path() / "precious.txt";
    TempFolder::Write(target, "keep me");
    // Opening this name for writing would follow the link and overwrite precious.txt. The test
    // passes only if the link itself gives way to a new file.
    fs::create_symlink(target, folder_.Path() /
                                   (std::string(SyncFolderCloudService::FILE_NAME) + ".partial"));
    const auto service = Service("me");
    ASSERT_TRUE(LoadWith(*service));
    Write(*service, "currency0", "1");
    service->Flush();
    EXPECT_EQ(TempFolder::Read(target), "keep me");
    EXPECT_EQ(OnDisk(), (std::vector<std::string>{"1", "0", "0"}));
}

// The child: writes snapshots whose every value is the round number, reporting each one done
// on `report`, until it is killed.
[[noreturn]] void WriteSnapshotsUntilKilled(const fs::path& folder, int report) {
    MainThreadQueue queue;
    // Built inside the child, because a fork carries over only the calling thread and a writer
    // thread started earlier would not exist here.
    SyncFolderCloudService service(folder, "child", queue, nullptr, [] { return 0.0; });
    service.Load(KEYS, [](bool, std::vector<std::string>) {});
    queue.RunPending();
    for (int round = 1;; ++round) {
        const std::string value = std::to_string(round);
        service.Write(KEYS, {value, value, value}, {});
        // Flush comes before the report, so a round number that reaches the parent stands for a
        // file already in place.
        service.Flush();
        queue.RunPending();
        // A failed or short write ends the child through _exit, which skips the destructors and
        // exit handlers it shares with the parent's copy of the program.
        if (write(report, &round, sizeof round) != sizeof round) {
            _exit(3);
        }
    }
}

TEST_F(SyncFolderCloudServiceTest, AWriterKilledAtAnyMomentLeavesTheOldWholeFileOrTheNewOne) {
    // Drawn anew on each run and put in the trace, so that a failure shows the seed needed to
    // repeat the same pauses.
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> pauseMicros(0, 20000);
    // The rounds share one folder, so each later child starts over the file its killed predecessor
    // left.
    for (int round = 0; round < 8; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const auto writer = testsupport::KilledWriter::Run(
            [this](int report) { WriteSnapshotsUntilKilled(folder_.Path(), report); },
            std::chrono::microseconds(pauseMicros(random)));
        ASSERT_TRUE(writer.WasKilled()) << "status " << writer.status;
        const int lastReported = writer.lastReported;
        // Without a report from this round, the file could still be the previous child's and the
        // comparison below would mean nothing.
        ASSERT_GT(lastReported, 0);

        // Whole, and the last reported snapshot or the one after it.
        const std::vector<std::string> values = OnDisk();
        const int stored = std::stoi(values[0]);
        // The kill can fall between Flush and the report. If round 5 is on disk but unreported,
        // the parent has last seen 4 and finds 5 stored, hence the one step of tolerance.
        EXPECT_TRUE(stored == lastReported || stored == lastReported + 1)
            << "stored " << stored << ", last reported " << lastReported;
        // The child gives every key the same value, so any difference between them means that two
        // rounds were mixed.
        EXPECT_EQ(values, std::vector<std::string>(KEYS.size(), values[0])) << "torn snapshot";
    }
}

} // namespace
} // namespace platform
