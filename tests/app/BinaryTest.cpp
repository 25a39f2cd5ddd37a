/*
 * Starts the built program as a child process and checks what it leaves behind: the exit code, the
 * two output streams and the files in its folders. The base fixture makes a temporary folder for
 * each test, and Run starts the program there through the shell and reads the captured streams
 * back. Two derived fixtures add a save with backups and the means to write and edit snapshot
 * files. Runs of one test share its folder, so a later run sees what an earlier one saved and
 * their order matters.
 */
#include "platform/Log.h"
#include "platform/SnapshotFile.h"
#include "platform/SqliteKeyValueStore.h"
#include "support/TextLines.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iostream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <sqlite3.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace tapquest {
namespace {

namespace fs = std::filesystem;

// The macro has to expand to a string with the folder of the test scripts. The demo script is
// reached from the same folder by climbing two levels.
const std::string SCENARIOS = TAPQUEST_SCENARIOS;
// The line after a command-line error.
const std::string TRY_HELP = "Try 'tapquest --help' for the options.";

// A file that cannot be opened reads as an empty string and raises no error, so a test that needs
// the file to exist has to check that separately.
std::string ReadFile(const fs::path& path) {
    std::ifstream file(path);
    return {std::istreambuf_iterator<char>(file), {}};
}

using testsupport::Lines;

// Runs the real program in a fresh folder whose HOME is that folder, so nothing outside it is
// touched.
class BinaryTest : public testing::Test {
protected:
    // Holds copies of the output, so an earlier result stays valid after the next run has
    // overwritten the files it came from.
    struct Result {
        int exitCode = -1;
        std::string out;
        std::string err;
    };

    BinaryTest() {
        // mkdtemp writes the unique name over the six X characters in place, so the pattern has to
        // be a writable string and not a literal.
        std::string pattern = (fs::temp_directory_path() / "tapquest-binary-XXXXXX").string();
        root_ = mkdtemp(pattern.data());
    }
    // Runs after a failed assertion too, so nothing is left to look at afterwards; that is why
    // many checks print the program's output in their message.
    ~BinaryTest() override { fs::remove_all(root_); }

    // `args` and `input` are handed to the shell as they stand.
    Result Run(const std::string& args, const std::string& input = "/dev/null",
               const std::string& env = "") {
        // The cd puts out.txt and err.txt into the test's folder. XDG_DATA_HOME is removed first,
        // so a value from the tester's own session cannot leak in, and `env` comes after it, so a
        // test can still set the variable. Nothing is quoted, so `args` and `env` may hold several
        // words.
        const std::string command =
            "cd " + root_.string() + " && env -u XDG_DATA_HOME HOME=" + root_.string() + " " + env +
            " " TAPQUEST_BINARY " " + args + " < " + input + " > out.txt 2> err.txt";
        const int status = std::system(command.c_str());
        Result result;
        // std::system returns a wait status, from which the exit code has to be extracted. Without
        // a normal exit the result is -1, which no exit code from 0 to 255 can equal.
        result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        result.out = ReadFile(root_ / "out.txt");
        result.err = ReadFile(root_ / "err.txt");
        return result;
    }

    // Neither of the two levels exists at first, so the program has to create the parent as well.
    // Tests of a refused start rely on this too: the folder still being absent shows that nothing
    // was written.
    std::string DataDir() const { return (root_ / "data" / "nested").string(); }
    std::string Script(const char* name) const { return SCENARIOS + "/" + name; }

    fs::path root_;
};

TEST_F(BinaryTest, PlaysAScriptHeadlessAndPrintsTheDumps) {
    const Result run =
        Run("--data-dir " + DataDir() + " --seed 5 --headless --script " + Script("tap_enemy.tq"));
    EXPECT_EQ(run.exitCode, 0) << run.err;
    const auto lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 2u) << run.out;
    // Passes for a null enemy and for an absent one, because operator[] on a non-const json object
    // adds a null under an unknown key.
    EXPECT_EQ(nlohmann::json::parse(lines[0])["enemy"], nullptr);
    const auto last = nlohmann::json::parse(lines[1]);
    EXPECT_EQ(last["frame"], 70);
    EXPECT_EQ(last["level"], 0);
    EXPECT_EQ(last["stats"]["stat_taps_on_enemies"], 2.0);
    EXPECT_EQ(last["enemy"]["health"], 8.0);
    // The data folder is made, with the store and the log in it. What the game does goes to
    // the log alone: nothing failed, so the terminal stays quiet.
    EXPECT_TRUE(fs::exists(fs::path(DataDir()) / "tapquest.db"));
    const std::string log = ReadFile(fs::path(DataDir()) / "tapquest.log");
    // The match begins at the Z, so whatever stands before it on the log line may differ from run
    // to run.
    EXPECT_NE(log.find("Z INFO  Seed 5\n"), std::string::npos) << log;
    EXPECT_NE(log.find("Z INFO  Loading scene SceneGame\n"), std::string::npos) << log;
    EXPECT_EQ(run.err, "");
}

TEST_F(BinaryTest, TheKeysScriptClosesWindowsOpensTheSettingsAndTapsTheEnemy) {
    const Result run = Run("--data-dir " + DataDir() + " --headless --script " + Script("keys.tq"));
    EXPECT_EQ(run.exitCode, 0) << run.err;
    const auto lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 4u) << run.out;
    std::vector<nlohmann::json> dumps;
    for (const std::string& line : lines) {
        dumps.push_back(nlohmann::json::parse(line));
    }
    // The four dumps come from one run and have to be read as a sequence: the reward window is
    // open, it is gone and two taps have counted, the settings are open, and they are closed
    // again.
    EXPECT_EQ(dumps[0]["windows"], nlohmann::json::array({"WindowDailyReward"}));
    EXPECT_EQ(dumps[1]["windows"], nlohmann::json::array());
    EXPECT_EQ(dumps[1]["stats"]["stat_taps_on_enemies"], 2.0);
    EXPECT_EQ(dumps[1]["enemy"]["health"], 8.0);
    EXPECT_EQ(dumps[2]["windows"], nlohmann::json::array({"WindowSettings"}));
    EXPECT_EQ(dumps[3]["windows"], nlohmann::json::array());
}

TEST_F(BinaryTest, ReadsTheScriptFromStandardInput) {
    // The second argument becomes the shell's input redirection, so the script that the first test
    // names by path arrives here on standard input and has to give the same two dumps.
    const Result run =
        Run("--data-dir " + DataDir() + " --headless --script -", Script("tap_enemy.tq"));
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(Lines(run.out).size(), 2u);
}

TEST_F(BinaryTest, ProgressIsKeptFromOneRunToTheNext) {
    ASSERT_EQ(
        Run("--data-dir " + DataDir() + " --headless --script " + Script("tap_enemy.tq")).exitCode,
        0);
    // The second run plays on the next day: it first pays the day away in coins, then opens
    // the new day's reward, and the coins are enough for the first weapon, whose tutorial comes
    // up before the second tap.
    const fs::path nextDay = root_ / "next_day.tq";
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before the program reads it. The clock moves by 24 * 60 * 60 = 86400 seconds, one day.
    std::ofstream(nextDay) << "clock +86400\nframes 2\ntap-object ButtonClose\nframes 2\n"
                           << "tap-object ButtonClaim\ntap-object ButtonClose\ndump\n"
                           << "tap-object Enemy\nwait 1\ntap-object ButtonSkip\n"
                           << "tap-object Enemy\ndump\n";
    const Result again =
        Run("--data-dir " + DataDir() + " --headless --script -", nextDay.string());
    // The second dump is the one after both taps of this run: 2 kept from the first run plus 2 new
    // ones make 4. A run that started afresh would show 2.
    EXPECT_EQ(nlohmann::json::parse(Lines(again.out)[1])["stats"]["stat_taps_on_enemies"], 4.0);
}

TEST_F(BinaryTest, TheDemoScriptWinsAWaveAndCollectsItsCoin) {
    const Result run = Run("--data-dir " + DataDir() + " --seed 5 --headless --script " +
                           SCENARIOS + "/../../scripts/demo.tq");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(Lines(run.out).size(), 2u);
    const auto last = nlohmann::json::parse(Lines(run.out)[1]);
    EXPECT_EQ(last["wave"], 1);
    EXPECT_EQ(last["stats"]["stat_destroyed_enemies"], 1.0);
    // Read together with the next check: a coin in the purse and none left on the ground mean that
    // the dropped coin was collected.
    EXPECT_GE(last["currencies"]["coins"], 1.0);
    EXPECT_EQ(last["droppedCoins"], 0);
}

TEST_F(BinaryTest, AnalyticsEventsAreAppendedToTheDataFolderAsJsonLines) {
    const Result run = Run("--data-dir " + DataDir() + " --seed 5 --headless --script " +
                           SCENARIOS + "/../../scripts/demo.tq");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto lines = Lines(ReadFile(fs::path(DataDir()) / "analytics.jsonl"));
    ASSERT_EQ(lines.size(), 2u);
    const auto loaded = nlohmann::json::parse(lines[0]);
    EXPECT_EQ(loaded["event"], "game_event");
    // The parameters are JSON text inside a string and not a nested object, so the comparison is
    // character by character, spacing and quotes included.
    EXPECT_EQ(loaded["parameters"], R"({"player_progress":"Loaded"})");
    EXPECT_EQ(nlohmann::json::parse(lines[1])["parameters"], R"({"kill_enemy":"1"})");
}

TEST_F(BinaryTest, AMalformedSettingsFileStopsTheStartAndIsLeftAsItWas) {
    const fs::path settings = root_ / ".config/tapquest/settings.json";
    fs::create_directories(settings.parent_path());
    // The text is well-formed JSON, so it is the value of the key that the program has to turn
    // down, not the syntax.
    std::ofstream(settings) << R"({"analyticsApiKey": "not a key"})";
    // XDG_CONFIG_HOME is given although it names the folder HOME would lead to, because Run clears
    // XDG_DATA_HOME alone and the tester's session may set this one.
    const Result run =
        Run("--data-dir " + DataDir() + " --headless --script " + Script("tap_enemy.tq"),
            "/dev/null", "XDG_CONFIG_HOME=" + (root_ / ".config").string());
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("settings.json"), std::string::npos) << run.err;
    EXPECT_EQ(ReadFile(settings), R"({"analyticsApiKey": "not a key"})");
}

TEST_F(BinaryTest, WithoutADataDirTheDataGoesUnderXdgDataHomeOrHome) {
    // Run has removed XDG_DATA_HOME here, so the data has to go under HOME. The next run sets the
    // variable again through `env` and has to use another folder, so each check finds a store that
    // the other run did not make.
    EXPECT_EQ(Run("--headless --script " + Script("tap_enemy.tq")).exitCode, 0);
    EXPECT_TRUE(fs::exists(root_ / ".local/share/tapquest/tapquest.db"));
    EXPECT_EQ(Run("--headless --script " + Script("tap_enemy.tq"), "/dev/null",
                  "XDG_DATA_HOME=" + (root_ / "xdg").string())
                  .exitCode,
              0);
    EXPECT_TRUE(fs::exists(root_ / "xdg/tapquest/tapquest.db"));
}

TEST_F(BinaryTest, ABadScriptLineStopsTheRunBeforeAnythingHappens) {
    const Result run =
        Run("--data-dir " + DataDir() + " --headless --script " + Script("bad_command.tq"));
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "tapquest: " + Script("bad_command.tq") + ":4: unknown command 'jump'\n");
    EXPECT_EQ(run.out, "");
    EXPECT_FALSE(fs::exists(DataDir()));
}

TEST_F(BinaryTest, AFailingCommandStopsTheRunAtItsLine) {
    // Each second part continues the message right after the script's path, beginning with the
    // number of the line that failed.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"missing_object.tq", ":4: no object named 'Chest'"},
        {"screenshot.tq", ":3: screenshot needs a window"},
    };
    // Unlike an unknown command, these lines are accepted when the script is read and fail when
    // they are reached, so whatever ran before them has already taken effect.
    for (const auto& [script, problem] : cases) {
        const Result run =
            Run("--data-dir " + DataDir() + " --headless --script " + Script(script.c_str()));
        EXPECT_EQ(run.exitCode, 1) << script;
        EXPECT_NE(run.err.find("tapquest: " + Script(script.c_str()) + problem + "\n"),
                  std::string::npos)
            << run.err;
    }
    // The first script got as far as its dump.
    EXPECT_EQ(
        Lines(Run("--data-dir " + DataDir() + " --headless --script " + Script("missing_object.tq"))
                  .out)
            .size(),
        1u);
}

TEST_F(BinaryTest, ABadCommandLineIsOneLineAndAPointerToHelp) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"--bogus", "tapquest: unknown option --bogus"},
        {"--window 10x --headless --script -",
         "tapquest: --window wants WIDTHxHEIGHT in pixels (1 to 16384 each), not '10x'"},
        {"--lang de", "tapquest: --lang wants ru or en, not 'de'"},
        {"--headless", "tapquest: --headless needs --script FILE (or --script - for standard "
                       "input)"},
    };
    for (const auto& [args, message] : cases) {
        const Result run = Run(args);
        // A wrong command line exits with 2, while a start or a script that fails exits with 1, so
        // a caller can tell the two apart.
        EXPECT_EQ(run.exitCode, 2) << args;
        // Comparing the whole list of lines also catches an extra line, which a search for the
        // message would let through.
        EXPECT_EQ(Lines(run.err), (std::vector<std::string>{message, TRY_HELP})) << args;
        EXPECT_EQ(run.out, "");
    }
    // These runs name no data folder, so a start that went ahead would have created .local under
    // the test's HOME.
    EXPECT_FALSE(fs::exists(root_ / ".local"));
}

TEST_F(BinaryTest, HelpVersionAndTheMissingWindow) {
    const Result help = Run("--help");
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.starts_with("usage: tapquest")) << help.out;
    const Result version = Run("--version");
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out, "tapquest 0.1.0\n");
    // A window that cannot open is a failed start that touches nothing.
    const Result windowed = Run("--data-dir " + DataDir(), "/dev/null", "SDL_VIDEODRIVER=none");
    // The exit code is 1 and not 2: the command line was right, and it is the start that failed.
    EXPECT_EQ(windowed.exitCode, 1);
    EXPECT_NE(windowed.err.find("cannot start SDL video"), std::string::npos) << windowed.err;
    EXPECT_FALSE(fs::exists(DataDir()));
    // No display at all: SDL would fall back to a driver that shows nothing.
    const Result hidden =
        Run("--data-dir " + DataDir(), "/dev/null", "DISPLAY= WAYLAND_DISPLAY= SDL_VIDEODRIVER=");
    EXPECT_EQ(hidden.exitCode, 1);
    // The empty assignments hide the display of the session that runs the tests, so the outcome is
    // the same on a desktop and on a build server. The single expected line leaves no room for the
    // pointer to the help.
    EXPECT_EQ(Lines(hidden.err),
              std::vector<std::string>{"tapquest: no display to open the window on (is DISPLAY or "
                                       "WAYLAND_DISPLAY set?); to play without one, use "
                                       "--headless --script FILE"});
    EXPECT_FALSE(fs::exists(DataDir()));
}

// Three starts of a save whose level was 1, 2 and 3: two backups, the newest holding 2.
class BinaryBackupTest : public BinaryTest {
protected:
    // Opening an existing save backs it up first. The first pass finds no save, the second backs
    // up level 1 and the third level 2, so three openings leave two backups and a save at level 3.
    // In the listing, number 1 is then level 2 and number 2 is level 1.
    BinaryBackupTest() {
        // The store is opened inside the test process here, so its log lines would mix with the
        // test output. The switch is shared by the whole process and is turned back on after the
        // loop.
        platform::Log::SetEchoToStderr(false);
        for (int level = 1; level <= 3; ++level) {
            platform::SqliteKeyValueStore::Open(Save())->SetInt("level", level);
        }
        platform::Log::SetEchoToStderr(true);
    }

    std::string Save() const { return DataDir() + "/tapquest.db"; }
    Result Backups(const std::string& command) {
        // No display: the backup commands never open a window.
        return Run("--data-dir " + DataDir() + " " + command, "/dev/null", "SDL_VIDEODRIVER=none");
    }
    // Read straight from the file: opening the store would take a backup of its own.
    int SavedLevel() const {
        sqlite3* db = nullptr;
        // Opened read-only and without the create flag, so a check can neither change the save nor
        // bring one into being.
        sqlite3_open_v2(Save().c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt* select = nullptr;
        sqlite3_prepare_v2(db, "SELECT value FROM kv WHERE key = 'level'", -1, &select, nullptr);
        // The result is -1 when no row comes back, be it for an absent key or for a file that
        // could not be opened or queried; the levels these tests write are 1 to 3, so it cannot
        // pass for one of them.
        const int level = sqlite3_step(select) == SQLITE_ROW ? sqlite3_column_int(select, 0) : -1;
        // The statement goes before its connection; finalizing a null statement does nothing, so
        // this also holds when the query could not be prepared.
        sqlite3_finalize(select);
        sqlite3_close_v2(db);
        return level;
    }
};

TEST_F(BinaryBackupTest, ListsTheBackupsNewestFirst) {
    const Result list = Backups("--list-backups");
    EXPECT_EQ(list.exitCode, 0) << list.err;
    const auto lines = Lines(list.out);
    ASSERT_EQ(lines.size(), 2u) << list.out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::istringstream line(lines[i]);
        std::string number, date, time, size, bytes, name;
        // Splitting at white space relies on no field holding a space, the file name included. The
        // word after the size is read as a field of its own.
        line >> number >> date >> time >> size >> bytes >> name;
        // The numbering starts at 1, and this is the number that --restore-backup takes.
        EXPECT_EQ(number, std::to_string(i + 1));
        EXPECT_EQ(date.size(), 10u) << lines[i];
        EXPECT_EQ(time.size(), 8u) << lines[i];
        // The listed name is used to find the file, so this checks the name as well as the size; a
        // name without a file makes file_size throw.
        EXPECT_EQ(size, std::to_string(fs::file_size(fs::path(DataDir()) / "backups" / name)));
        EXPECT_EQ(bytes, "bytes");
    }
    EXPECT_EQ(list.err, "");

    // Listing only reads: it succeeds for a folder that does not exist and must not create it.
    const Result none = Run("--data-dir " + (root_ / "empty").string() + " --list-backups");
    EXPECT_EQ(none.exitCode, 0);
    EXPECT_EQ(none.out, "No backups in " + (root_ / "empty" / "backups").string() + "\n");
    EXPECT_FALSE(fs::exists(root_ / "empty"));
}

TEST_F(BinaryBackupTest, RestoresTheChosenBackupAfterBackingUpTheSave) {
    // Number 2 is the older backup and holds level 1, so the level read below also proves which
    // way the list is numbered.
    const Result restore = Backups("--restore-backup 2");
    EXPECT_EQ(restore.exitCode, 0) << restore.err;
    EXPECT_TRUE(restore.out.starts_with("Restored tapquest-")) << restore.out;
    EXPECT_EQ(SavedLevel(), 1);
    // The save it replaced, level 3, is now the newest backup: restoring it undoes the restore.
    EXPECT_EQ(Lines(Backups("--list-backups").out).size(), 3u);
    // The restore put a backup of level 3 in front and moved the others down: number 1 is now
    // level 3, number 2 is level 2 and number 3 is level 1.
    EXPECT_EQ(Backups("--restore-backup 1").exitCode, 0);
    EXPECT_EQ(SavedLevel(), 3);
}

TEST_F(BinaryBackupTest, ADamagedBackupIsRefusedAndTheSaveIsLeftAsItWas) {
    const Result list = Backups("--list-backups");
    std::istringstream newest(Lines(list.out).at(0));
    std::string name;
    // Each pass overwrites the last one, so after six fields the variable holds the sixth, the
    // file name.
    for (int field = 0; field < 6; ++field) {
        newest >> name;
    }
    const fs::path backup = fs::path(DataDir()) / "backups" / name;
    // Cutting the file in half leaves its beginning intact, so looking at the first bytes is not
    // enough to notice the damage.
    fs::resize_file(backup, fs::file_size(backup) / 2);
    const std::string save = ReadFile(Save());

    const Result restore = Backups("--restore-backup 1");
    EXPECT_EQ(restore.exitCode, 1);
    const auto lines = Lines(restore.err);
    ASSERT_EQ(lines.size(), 1u) << restore.err;
    EXPECT_TRUE(lines[0].starts_with("tapquest: backup " + backup.string() + " ")) << lines[0];
    EXPECT_EQ(ReadFile(Save()), save);
    // Still two backups: the damaged file has to be refused before the current save is backed up,
    // or each failed attempt would add one more.
    EXPECT_EQ(Lines(Backups("--list-backups").out).size(), 2u);
}

TEST_F(BinaryBackupTest, ABadBackupNumberIsRefusedWithTheUsage) {
    // Three different refusals: text that is no number, a number below the first backup, and 3,
    // one past the two backups the fixture makes.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"abc", "tapquest: --restore-backup wants a backup number from 1 (see --list-backups), "
                "not 'abc'"},
        {"0", "tapquest: --restore-backup wants a backup number from 1 (see --list-backups), "
              "not '0'"},
        {"3", "tapquest: --restore-backup 3: there are only 2 backups (see --list-backups)"},
    };
    const std::string save = ReadFile(Save());
    for (const auto& [number, message] : cases) {
        const Result run = Backups("--restore-backup " + number);
        EXPECT_EQ(run.exitCode, 2) << number;
        EXPECT_EQ(Lines(run.err), (std::vector<std::string>{message, TRY_HELP})) << number;
    }
    EXPECT_EQ(ReadFile(Save()), save);
    // With no backups at all, even the lowest valid number is refused, in words of its own.
    const Result none = Run("--data-dir " + (root_ / "empty").string() + " --restore-backup 1");
    EXPECT_EQ(none.exitCode, 2);
    EXPECT_EQ(Lines(none.err).at(0), "tapquest: --restore-backup 1: there are no backups");
}

// The snapshot commands, on saves made from snapshots the tests write.
class BinarySnapshotTest : public BinaryTest {
protected:
    std::string Folder(const std::string& name) const { return (root_ / name).string(); }

    // No display: the snapshot commands never open a window.
    Result Snapshot(const std::string& dataDir, const std::string& command) {
        return Run("--data-dir " + dataDir + " " + command, "/dev/null", "SDL_VIDEODRIVER=none");
    }

    // Exports the save in `dataDir` and rebuilds the snapshot from the file's fields, so that a
    // test can edit it. The checksum is not copied, as Encode works out a matching one for the
    // edited values. A failed export is recorded, but the parsing that follows still runs.
    platform::SnapshotFile Export(const std::string& dataDir, const fs::path& file) {
        const Result run = Snapshot(dataDir, "--export " + file.string());
        EXPECT_EQ(run.exitCode, 0) << run.err;
        const auto json = nlohmann::json::parse(ReadFile(file));
        platform::SnapshotFile snapshot;
        snapshot.keys = json["keys"].get<std::vector<std::string>>();
        snapshot.values = json["values"].get<std::vector<std::string>>();
        snapshot.written = json["written"];
        snapshot.writer = json["writer"];
        return snapshot;
    }

    static void Set(platform::SnapshotFile& snapshot, const std::string& key,
                    const std::string& value) {
        const auto found = std::find(snapshot.keys.begin(), snapshot.keys.end(), key);
        // An unknown key fails the test and is not added, because the game accepts a fixed list of
        // keys. The assertion returns from this helper alone and its caller carries on.
        ASSERT_NE(found, snapshot.keys.end()) << key;
        // Keys and values are parallel lists, so the position of the key is also the position of
        // its value.
        snapshot.values[static_cast<std::size_t>(found - snapshot.keys.begin())] = value;
    }

    // A save far into the game: big currencies, levels in the thousands, every item levelled,
    // ranked and with its abilities bought (the diamond items inside their maximum levels).
    platform::SnapshotFile LateGame() {
        // Exporting from a folder without a save gives a new game's snapshot with the full list of
        // keys in the right order, so the list is not repeated here.
        platform::SnapshotFile snapshot = Export(Folder("blank"), root_ / "blank.json");
        for (std::size_t i = 0; i < snapshot.keys.size(); ++i) {
            const std::string& key = snapshot.keys[i];
            if (key.starts_with("playeritem")) {
                // By the ending of the key: playeritem2lvl becomes 5, playeritem2rank becomes 3,
                // and the remaining item keys become 1. A level of 5 also fits an item whose
                // maximum is 40.
                snapshot.values[i] = key.ends_with("lvl") ? "5" : key.ends_with("rank") ? "3" : "1";
            }
        }
        // These have to come after the loop, which would set the item's level back to 5.
        Set(snapshot, "playeritem1lvl", "850");
        Set(snapshot, "currency0", "1.23456789012345E+20");
        Set(snapshot, "currency1", "5000");
        Set(snapshot, "currency2", "777");
        Set(snapshot, "player_statstat_total_reincarnations", "12");
        Set(snapshot, "current_game_level", "4321");
        Set(snapshot, "maximum_game_level", "4321");
        Set(snapshot, "maximum_game_level_total", "5000");
        return snapshot;
    }

    // The levels, currencies and items of the save as the game shows them after its start.
    nlohmann::json Progress(const std::string& dataDir) {
        const Result run = Run("--data-dir " + dataDir + " --seed 5 --headless --script -",
                               WriteFile("dump.tq", "frames 2\ndump\n"));
        EXPECT_EQ(run.exitCode, 0) << run.err;
        const auto dump = nlohmann::json::parse(Lines(run.out).at(0));
        // Picks out what an import has to carry over and leaves out the rest of the dump, so two
        // folders can be compared with one equality.
        return {{"level", dump["level"]},
                {"maxLevel", dump["maxLevel"]},
                {"maxLevelTotal", dump["maxLevelTotal"]},
                {"currencies", dump["currencies"]},
                {"items", dump["items"]}};
    }

    std::string WriteFile(const std::string& name, const std::string& text) const {
        // The stream closes at the end of this statement, so the file is complete when its path is
        // returned. Binary mode writes the bytes unchanged, which matters for text compared or
        // checksummed later.
        std::ofstream(root_ / name, std::ios::binary) << text;
        return (root_ / name).string();
    }
};

TEST_F(BinarySnapshotTest, AnExportedSaveImportedIntoAFreshFolderGivesTheSameProgress) {
    // The late game enters the first folder by an import too, so an import that goes wrong shows
    // up here before the round trip begins.
    const std::string lateGame = WriteFile("late.json", LateGame().Encode());
    const Result seeded = Snapshot(Folder("first"), "--import " + lateGame);
    ASSERT_EQ(seeded.exitCode, 0) << seeded.err;
    EXPECT_EQ(seeded.err, "");

    const auto started = std::chrono::steady_clock::now();
    const platform::SnapshotFile exported = Export(Folder("first"), root_ / "first.json");
    const auto exportTime = std::chrono::steady_clock::now() - started;
    const Result imported =
        Snapshot(Folder("second"), "--import " + (root_ / "first.json").string());
    // The time since the start less the export's share: 50 ms in all with 20 ms for the export
    // leaves 30 ms. The times are printed and not checked, so a slow machine cannot fail the test.
    const auto importTime = std::chrono::steady_clock::now() - started - exportTime;
    ASSERT_EQ(imported.exitCode, 0) << imported.err;
    EXPECT_EQ(imported.out, "Imported " + (root_ / "first.json").string() + " into the save\n");
    std::cout << "export " << std::chrono::duration<double, std::milli>(exportTime).count()
              << " ms, import " << std::chrono::duration<double, std::milli>(importTime).count()
              << " ms (whole processes)\n";

    const nlohmann::json first = Progress(Folder("first"));
    EXPECT_EQ(first["level"], 4321);
    EXPECT_EQ(first["maxLevelTotal"], 5000);
    // Compared exactly, so the amount must not lose a digit on its way through text, store and
    // dump.
    EXPECT_EQ(first["currencies"]["coins"], 1.23456789012345E+20);
    EXPECT_EQ(first["items"][0]["level"], 850);
    EXPECT_EQ(first["items"][0]["rank"], 3);
    EXPECT_EQ(Progress(Folder("second")), first);
    // The import kept the save it replaced among the backups.
    EXPECT_FALSE(fs::is_empty(fs::path(Folder("second")) / "backups"));
}

TEST_F(BinarySnapshotTest, ABadFileIsOneLineNamingItsFaultAndTheSaveStaysAsItWas) {
    const platform::SnapshotFile good = LateGame();
    // Each call edits its own copy, so the changes do not pile up. Encoding after the edit gives a
    // matching checksum, so the file gets as far as the check of the value itself.
    const auto changed = [&good](const std::string& key, const std::string& value) {
        platform::SnapshotFile snapshot = good;
        Set(snapshot, key, value);
        return snapshot.Encode();
    };
    const std::string text = good.Encode();
    platform::SnapshotFile shorter = good;
    // The key and its value go together, so the two lists stay equally long and the count is what
    // is wrong: 235 - 1 = 234.
    shorter.keys.pop_back();
    shorter.values.pop_back();
    platform::SnapshotFile swapped = good;
    // The keys change places and the values stay, so the count is right and the order is wrong.
    // The message counts keys from 1.
    std::swap(swapped.keys[0], swapped.keys[1]);
    std::string edited = text;
    // Edited after encoding, so the number is still valid and the checksum alone gives the change
    // away. The 6 covers four digits and two quotes.
    edited.replace(edited.find("\"5000\""), 6, "\"6000\"");
    std::string otherVersion = text;
    // The 12 is the length of the searched text: nine characters for the quoted word, then the
    // colon, the space and the digit. If the text were not found, replace would throw and end the
    // test.
    otherVersion.replace(otherVersion.find("\"version\": 1"), 12, "\"version\": 2");
    // Each case is a file and a piece of the message it must cause. The limits are tried one step
    // past the end: 41 where 40 is the maximum, and 100001 where 100000 is.
    const struct {
        const char* name;
        std::string text;
        std::string fault;
    } cases[] = {
        {"truncated", text.substr(0, text.size() / 2), "not a whole JSON file"},
        {"a key short", shorter.Encode(), "234 keys, this game keeps 235"},
        {"keys out of order", swapped.Encode(), "key 1 is \"currency1\", expected \"currency0\""},
        {"a value changed after the checksum", edited, "the checksum does not match"},
        {"a value that is no number", changed("currency1", "lots"),
         "currency1 is \"lots\", not a finite number"},
        {"NaN", changed("currency0", "nan"), "currency0 is \"nan\", not a finite number"},
        {"infinite", changed("currency2", "inf"), "currency2 is \"inf\", not a finite number"},
        {"a negative level", changed("playeritem1lvl", "-1"), "playeritem1lvl is negative"},
        {"a negative rank", changed("playeritem2rank", "-3"), "playeritem2rank is negative"},
        {"a level past the item's maximum", changed("playeritem30lvl", "41"),
         "playeritem30lvl is 41, past the item's maximum level 40"},
        {"a level above 100000", changed("current_game_level", "100001"),
         "current_game_level is 100001, above the highest level 100000"},
        {"another format", R"({"format": "notes", "version": 1})", "not a TapQuest snapshot"},
        {"another version", otherVersion, "snapshot version 2"},
    };
    // The unedited file has to be accepted first. This gives the folder a save to protect and
    // shows that each refusal below comes from the one change in its case.
    ASSERT_EQ(Snapshot(Folder("save"), "--import " + WriteFile("good.json", text)).exitCode, 0);
    const fs::path save = fs::path(Folder("save")) / "tapquest.db";
    const std::string before = ReadFile(save);
    for (const auto& c : cases) {
        // Adds the name of the case to failures inside the loop, as the file is called bad.json
        // each time.
        SCOPED_TRACE(c.name);
        const std::string file = WriteFile("bad.json", c.text);
        const Result run = Snapshot(Folder("save"), "--import " + file);
        EXPECT_EQ(run.exitCode, 1);
        const auto lines = Lines(run.err);
        ASSERT_EQ(lines.size(), 1u) << run.err;
        EXPECT_TRUE(lines[0].starts_with("tapquest: " + file + ": ")) << lines[0];
        EXPECT_NE(lines[0].find(c.fault), std::string::npos) << lines[0];
        // Compared after each case, so a partial import is pinned to the file that caused it.
        EXPECT_EQ(ReadFile(save), before);
    }
    const Result missing = Snapshot(Folder("save"), "--import " + Folder("nothing.json"));
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_EQ(Lines(missing.err).size(), 1u) << missing.err;
    EXPECT_EQ(ReadFile(save), before);
}

TEST_F(BinarySnapshotTest, TwoInstallationsSharingASyncFolderTakeTurnsWithoutLosingProgress) {
    const std::string sync = Folder("sync");
    fs::create_directories(sync);
    const fs::path snapshot = fs::path(sync) / "tapquest-snapshot.json";
    ASSERT_EQ(
        Snapshot(Folder("a"), "--import " + WriteFile("late.json", LateGame().Encode())).exitCode,
        0);
    // A later turn of the same folder, on the same day, has no reward window to close.
    const std::string later = WriteFile("later.tq", "frames 3\ndump\n");
    // One turn: a short script on the folder's save, its last dump returned.
    const auto play = [&](const std::string& dataDir, const std::string& script) {
        const Result run = Run("--data-dir " + dataDir + " --sync-dir " + sync +
                               " --seed 5 --headless --script " + script);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        // The scripts may dump more than once, and the last dump is the state nearest to the quit.
        return nlohmann::json::parse(Lines(run.out).back());
    };
    // Reads the file again on each call, because each turn ends by writing a new snapshot over the
    // old one.
    const auto writer = [&snapshot] {
        return nlohmann::json::parse(ReadFile(snapshot))["writer"].get<std::string>();
    };
    const auto idOf = [](const std::string& dataDir) {
        return Lines(ReadFile(fs::path(dataDir) / "installation-id")).at(0);
    };

    const nlohmann::json first = play(Folder("a"), Script("tap_enemy.tq"));
    EXPECT_EQ(first["level"], 4321);
    ASSERT_TRUE(fs::exists(snapshot)) << "the quit writes the snapshot";
    // The snapshot has to carry the id kept in the data folder of the installation that played
    // last; the same check after the second turn shows that the writer has changed.
    EXPECT_EQ(writer(), idOf(Folder("a")));

    // The second machine starts from nothing and takes the first one's progress.
    const nlohmann::json second = play(Folder("b"), Script("tap_enemy.tq"));
    EXPECT_EQ(second["level"], 4321);
    EXPECT_EQ(second["maxLevelTotal"], 5000);
    EXPECT_EQ(second["currencies"]["coins"], 1.23456789012345E+20);
    EXPECT_EQ(second["items"], first["items"]);
    // The comparison is strict: if the first machine ended with 2 taps, the second has to show
    // more than 2, so neither the imported count nor its own taps may be dropped.
    EXPECT_GT(second["stats"]["stat_taps_on_enemies"], first["stats"]["stat_taps_on_enemies"])
        << "its own taps come on top of the imported ones";
    EXPECT_EQ(writer(), idOf(Folder("b")));

    // Back on the first machine nothing it had is lost, and the turn after gets it again.
    const nlohmann::json third = play(Folder("a"), later);
    EXPECT_EQ(third["level"], 4321);
    EXPECT_EQ(third["items"], first["items"]);
    EXPECT_EQ(third["currencies"]["coins"], 1.23456789012345E+20);
    // A fourth turn, again on the second machine, shows that the exchange also works once both
    // folders have a save of their own.
    EXPECT_EQ(play(Folder("b"), later)["items"], first["items"]);
}

TEST_F(BinarySnapshotTest, ASyncFolderSnapshotPastAnItemsMaximumIsRefusedOnceAndKept) {
    const std::string sync = Folder("sync");
    fs::create_directories(sync);
    platform::SnapshotFile snapshot = LateGame();
    // One past the item's maximum of 40. The snapshot is encoded after this edit, so its checksum
    // matches and the level is the one thing to refuse.
    Set(snapshot, "playeritem30lvl", "41");
    snapshot.writer = "another-machine";
    const fs::path file = fs::path(sync) / "tapquest-snapshot.json";
    std::ofstream(file, std::ios::binary) << snapshot.Encode();
    const std::string text = ReadFile(file);

    const Result run = Run("--data-dir " + Folder("fresh") + " --sync-dir " + sync +
                           " --seed 5 --headless --script " + Script("tap_enemy.tq"));
    // A refused snapshot does not stop the game: the run ends with 0, whereas --import of a file
    // with the same level ends with 1.
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // The refusal is the one line on the terminal.
    const auto warnings = Lines(run.err);
    ASSERT_EQ(warnings.size(), 1u) << run.err;
    EXPECT_TRUE(warnings[0].starts_with("warning: Cloud save: ")) << warnings[0];

    // The level is that of a new game and not 4321, so nothing was taken from the valid part of
    // the snapshot either.
    EXPECT_EQ(nlohmann::json::parse(Lines(run.out).back())["level"], 0);
    const std::string log = ReadFile(fs::path(Folder("fresh")) / "tapquest.log");
    const std::string fault = "playeritem30lvl is 41, past the item's maximum level 40";
    const auto first = log.find(fault);
    ASSERT_NE(first, std::string::npos) << log;
    // The search goes on one character after the first match and has to find nothing, so a second
    // attempt during the run, such as at the quit, must not log the fault again.
    EXPECT_EQ(log.find(fault, first + 1), std::string::npos) << "logged once";
    // A quit normally writes the snapshot, as the test of the two installations shows, so a
    // refusal has to hold back that write as well.
    EXPECT_EQ(ReadFile(file), text) << "the refused file may be someone's only copy";
}

} // namespace
} // namespace tapquest
