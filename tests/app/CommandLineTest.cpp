/*
 * Checks how a list of arguments and a lookup of environment variables become a LaunchOptions, or
 * a CommandLine::Error with an exact message. Env turns a map into that lookup, so no test depends
 * on the variables of the machine it runs on. Plain cases compare single fields of the result,
 * while the refusals, the data folder fallback and the locale rules run from tables, one row per
 * input. Parse needs a data folder from the option or the environment to succeed in a plain run,
 * which is why most calls pass HOME_ONLY or add HOME themselves.
 */
#include "app/CommandLine.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace tapquest {
namespace {

using Language = LaunchOptions::Language;

// The map is captured by value, so the returned function stays usable after the argument is gone.
// A missing name gives nullopt, while a name mapped to "" gives a present but empty string; the
// tests need both, because an empty variable has to behave like an unset one.
CommandLine::Environment Env(std::map<std::string, std::string> values) {
    return [values](const std::string& name) -> std::optional<std::string> {
        const auto it = values.find(name);
        return it != values.end() ? std::optional(it->second) : std::nullopt;
    };
}

// Holds no XDG_DATA_HOME and no locale variable, so Parse falls through to the folder under HOME
// and to English unless the arguments say otherwise.
const auto HOME_ONLY = Env({{"HOME", "/home/ann"}});

TEST(CommandLineTest, NoArgumentsRunWithTheDefaults) {
    const LaunchOptions options = CommandLine::Parse({}, HOME_ONLY);
    EXPECT_EQ(options.action, LaunchOptions::Action::Run);
    EXPECT_EQ(options.dataDir, "/home/ann/.local/share/tapquest");
    EXPECT_EQ(options.language, Language::English);
    // The seed is optional: without --seed it stays unset, which differs from a seed of 0, a value
    // the option accepts.
    EXPECT_FALSE(options.seed);
    EXPECT_EQ(options.windowWidth, 540);
    EXPECT_EQ(options.windowHeight, 960);
    EXPECT_FALSE(options.fullscreen);
    EXPECT_FALSE(options.headless);
    EXPECT_FALSE(options.script);
}

TEST(CommandLineTest, EveryOptionIsRead) {
    // Mixes the two spellings of a value, "--window=720x1280" and "--lang ru". The seed is the
    // largest 64-bit unsigned number, so parsing through a signed or floating type would fail
    // here. The lone "-" after --script has to be taken as its value, not as an option.
    const LaunchOptions options = CommandLine::Parse(
        {"--data-dir", "/tmp/tq", "--lang", "ru", "--seed", "18446744073709551615",
         "--window=720x1280", "--fullscreen", "--headless", "--script", "-"},
        HOME_ONLY);
    EXPECT_EQ(options.dataDir, "/tmp/tq");
    EXPECT_EQ(options.language, Language::Russian);
    EXPECT_EQ(options.seed, 18446744073709551615u);
    EXPECT_EQ(options.windowWidth, 720);
    EXPECT_EQ(options.windowHeight, 1280);
    EXPECT_TRUE(options.fullscreen);
    EXPECT_TRUE(options.headless);
    EXPECT_EQ(options.script, "-");
}

TEST(CommandLineTest, ALaterRepetitionOverridesAnEarlierOne) {
    const LaunchOptions options =
        CommandLine::Parse({"--seed", "1", "--lang", "ru", "--seed", "2", "--lang=en"}, HOME_ONLY);
    // Each option is overridden by its own last occurrence, whichever spelling it uses: seed goes
    // 1 then 2, language goes ru then en.
    EXPECT_EQ(options.seed, 2u);
    EXPECT_EQ(options.language, Language::English);
}

TEST(CommandLineTest, HelpAndVersionWinOverTheRest) {
    // The unknown --bogus after --help raises no error, so help can still be shown for a command
    // line that is otherwise wrong.
    EXPECT_EQ(CommandLine::Parse({"--seed", "1", "--help", "--bogus"}, HOME_ONLY).action,
              LaunchOptions::Action::ShowHelp);
    EXPECT_EQ(CommandLine::Parse({"--version"}, HOME_ONLY).action,
              LaunchOptions::Action::ShowVersion);
    EXPECT_EQ(CommandLine::Version(), "tapquest 0.1.0");
}

TEST(CommandLineTest, TheBackupCommandsTakeTheDataFolderAndNeedNoScript) {
    // In a plain run --headless without --script is refused; together with --list-backups the same
    // flag passes, since no game is started.
    const LaunchOptions list =
        CommandLine::Parse({"--list-backups", "--headless", "--data-dir", "/tmp/tq"}, HOME_ONLY);
    EXPECT_EQ(list.action, LaunchOptions::Action::ListBackups);
    EXPECT_EQ(list.dataDir, "/tmp/tq");
    const LaunchOptions restore = CommandLine::Parse({"--restore-backup=3"}, HOME_ONLY);
    EXPECT_EQ(restore.action, LaunchOptions::Action::RestoreBackup);
    EXPECT_EQ(restore.backupNumber, 3);
    EXPECT_EQ(restore.dataDir, "/home/ann/.local/share/tapquest");
}

TEST(CommandLineTest, TheSnapshotCommandsAndTheSyncFolderTakePathsMadeAbsolute) {
    const LaunchOptions exported =
        CommandLine::Parse({"--export", "/tmp/save.json", "--sync-dir=/srv/sync/"}, HOME_ONLY);
    EXPECT_EQ(exported.action, LaunchOptions::Action::Export);
    EXPECT_EQ(exported.snapshotFile, "/tmp/save.json");
    // Path equality compares element by element and a trailing slash counts as an empty last
    // element, so this also requires the slash to be kept: "/srv/sync" would not be equal.
    EXPECT_EQ(exported.syncDir, std::filesystem::path("/srv/sync/"));
    const LaunchOptions imported = CommandLine::Parse({"--import", "save.json"}, HOME_ONLY);
    EXPECT_EQ(imported.action, LaunchOptions::Action::Import);
    // A relative snapshot path is resolved against the current directory during parsing.
    // --data-dir behaves differently: "rel/dir" and "d" come back unchanged in the tests below.
    EXPECT_EQ(imported.snapshotFile, std::filesystem::current_path() / "save.json");
    EXPECT_FALSE(imported.syncDir);
}

TEST(CommandLineTest, BadArgumentsAreRefusedNamingTheOption) {
    // Each row pairs the arguments with the full error text. Numeric rows sit just past the
    // limits: 18446744073709551616 is one more than the largest seed, and 0 is one below the first
    // backup number. Trailing characters as in "12x" are refused rather than cut off. A missing
    // value ("--import") and an empty one ("--export=") give different messages. Long values are
    // shown as 80 characters and an ellipsis, so 100,000 letters still make a short line.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--bogus"}, "unknown option --bogus"},
        {{"-h"}, "unknown option -h"},
        {{"play"}, "unexpected argument 'play'"},
        {{"--lang", "de"}, "--lang wants ru or en, not 'de'"},
        {{"--lang"}, "--lang needs a value"},
        {{"--seed", "abc"},
         "--seed wants a whole number from 0 to 18446744073709551615, not 'abc'"},
        {{"--seed", "-1"}, "--seed wants a whole number from 0 to 18446744073709551615, not '-1'"},
        {{"--seed", "12x"},
         "--seed wants a whole number from 0 to 18446744073709551615, not '12x'"},
        {{"--seed", "18446744073709551616"},
         "--seed wants a whole number from 0 to 18446744073709551615, not '18446744073709551616'"},
        {{"--window", "10x"}, "--window wants WIDTHxHEIGHT in pixels (1 to 16384 each), not '10x'"},
        {{"--restore-backup", "abc"},
         "--restore-backup wants a backup number from 1 (see --list-backups), not 'abc'"},
        {{"--restore-backup", "0"},
         "--restore-backup wants a backup number from 1 (see --list-backups), not '0'"},
        {{"--restore-backup", "-1"},
         "--restore-backup wants a backup number from 1 (see --list-backups), not '-1'"},
        {{"--restore-backup", "2x"},
         "--restore-backup wants a backup number from 1 (see --list-backups), not '2x'"},
        {{"--restore-backup"}, "--restore-backup needs a value"},
        {{"--import"}, "--import needs a value"},
        {{"--export="}, "--export wants a path, not an empty name"},
        {{"--sync-dir", ""}, "--sync-dir wants a path, not an empty name"},
        {{"--list-backups=1"}, "--list-backups takes no value"},
        {{"--window", "x10"}, "--window wants WIDTHxHEIGHT in pixels (1 to 16384 each), not 'x10'"},
        {{"--window", "540"}, "--window wants WIDTHxHEIGHT in pixels (1 to 16384 each), not '540'"},
        {{"--window", "0x960"},
         "--window wants WIDTHxHEIGHT in pixels (1 to 16384 each), not '0x960'"},
        {{"--window", "540x960x2"},
         "--window wants WIDTHxHEIGHT in pixels (1 to 16384 each), not '540x960x2'"},
        {{"--window", "20000x960"},
         "--window wants WIDTHxHEIGHT in pixels (1 to 16384 each), not '20000x960'"},
        {{"--data-dir", ""}, "--data-dir wants a folder, not an empty name"},
        {{"--script="}, "--script wants a file, or - for standard input"},
        {{"--headless=yes", "--script", "a"}, "--headless takes no value"},
        {{"--headless"}, "--headless needs --script FILE (or --script - for standard input)"},
        // What the arguments hold is shown escaped and cut short, so the error stays one line.
        {{"--lang", "e\x1b[2Jn\n"}, "--lang wants ru or en, not 'e\\x1b[2Jn\\n'"},
        {{"--bo\tgus"}, "unknown option --bo\\tgus"},
        {{std::string(100'000, 'p')}, "unexpected argument '" + std::string(80, 'p') + "\u2026'"},
        {{"--seed", std::string(200, '9')},
         "--seed wants a whole number from 0 to 18446744073709551615, not '" +
             std::string(80, '9') + "\u2026'"},
        {{"--data-dir=\r", "--export", "a\rb", "--script"}, "--script needs a value"},
    };
    for (const auto& [args, message] : cases) {
        try {
            CommandLine::Parse(args, HOME_ONLY);
            // Reached only when Parse returns normally. ADD_FAILURE records the failure without
            // leaving the test, so the remaining rows are still checked.
            ADD_FAILURE() << "accepted " << testing::PrintToString(args);
        } catch (const CommandLine::Error& error) {
            // The message is a std::string, so this compares text rather than pointers, and a
            // change of wording in Parse must be repeated in the table.
            EXPECT_EQ(error.what(), message) << testing::PrintToString(args);
        }
    }
}

TEST(CommandLineTest, TheDataFolderFallsBackFromTheOptionToXdgToHome) {
    // Each row holds the arguments, the environment and the expected folder. The option is used as
    // given; XDG_DATA_HOME gets "tapquest" appended; HOME gets ".local/share/tapquest". An empty
    // or relative XDG_DATA_HOME is passed over in favour of HOME.
    const std::vector<
        std::tuple<std::vector<std::string>, std::map<std::string, std::string>, std::string>>
        cases = {
            {{"--data-dir", "rel/dir"}, {{"XDG_DATA_HOME", "/xdg"}}, "rel/dir"},
            {{}, {{"XDG_DATA_HOME", "/xdg"}, {"HOME", "/home/ann"}}, "/xdg/tapquest"},
            {{}, {{"XDG_DATA_HOME", ""}, {"HOME", "/home/ann"}}, "/home/ann/.local/share/tapquest"},
            // Relative values are invalid by the XDG rules.
            {{},
             {{"XDG_DATA_HOME", "xdg"}, {"HOME", "/home/ann"}},
             "/home/ann/.local/share/tapquest"},
        };
    for (const auto& [args, env, expected] : cases) {
        EXPECT_EQ(CommandLine::Parse(args, Env(env)).dataDir, expected) << expected;
    }
}

TEST(CommandLineTest, WithoutAnyDataFolderTheUserIsToldToNameOne) {
    // With neither variable set there is nothing to derive a folder from, so Parse throws instead
    // of picking one. Naming the folder lifts the need for any environment.
    EXPECT_THROW(CommandLine::Parse({}, Env({})), CommandLine::Error);
    EXPECT_EQ(CommandLine::Parse({"--data-dir", "d"}, Env({})).dataDir, "d");
}

TEST(CommandLineTest, TheLanguageFollowsTheFirstSetLocaleVariable) {
    // LC_ALL comes before LC_MESSAGES, and that before LANG; empty values are skipped. The first
    // variable that is set decides even when it names no supported language: LC_ALL=C gives
    // English although LC_MESSAGES asks for Russian.
    const std::vector<std::pair<std::map<std::string, std::string>, Language>> cases = {
        {{}, Language::English},
        {{{"LANG", "ru_RU.UTF-8"}}, Language::Russian},
        {{{"LANG", "en_GB.UTF-8"}}, Language::English},
        {{{"LANG", "de_DE.UTF-8"}}, Language::English},
        {{{"LC_MESSAGES", "ru_RU"}, {"LANG", "en_US"}}, Language::Russian},
        {{{"LC_ALL", "C"}, {"LC_MESSAGES", "ru_RU"}}, Language::English},
        {{{"LC_ALL", ""}, {"LANG", "ru"}}, Language::Russian},
    };
    // The row is copied, not referenced, because the table is const and HOME has to be added.
    // Without it Parse would throw for want of a data folder before the language could be checked.
    for (auto [env, expected] : cases) {
        env["HOME"] = "/home/ann";
        EXPECT_EQ(CommandLine::Parse({}, Env(env)).language, expected)
            << testing::PrintToString(env);
    }
    // An explicit --lang beats the locale, which alone would give Russian here.
    EXPECT_EQ(
        CommandLine::Parse({"--lang", "en"}, Env({{"HOME", "/h"}, {"LANG", "ru_RU"}})).language,
        Language::English);
}

} // namespace
} // namespace tapquest
