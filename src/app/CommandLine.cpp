/*
 * Turns argument strings and environment lookups into a LaunchOptions, or throws
 * CommandLine::Error with the reason. Parse walks the arguments once, left to right, and hands
 * values that need checking to small helpers that return a good result or throw. The data folder
 * and the language are settled after that walk, because their fallbacks read the environment and
 * are wanted only where no option gave them. Help and version return before that point.
 */
#include "app/CommandLine.h"

#include "platform/PrintableText.h"

#include <charconv>
#include <cstdlib>
#include <string_view>
#include <system_error>

namespace tapquest {

namespace {

constexpr int MAX_WINDOW_SIDE = 16384;

// A value as a message quotes it, cut short when it is long.
std::string Quoted(const std::string& value) {
    return "'" + platform::PrintableText::Shorten(value) + "'";
}

// A whole decimal number of type T, nothing before or after it.
template <class T> std::optional<T> ParseNumber(std::string_view text) {
    T value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // A number too large for T sets error, and trailing text leaves stop short of end: "12px"
    // stops at the p, so the 12 is not taken. Blanks or a plus sign in front are refused as well,
    // since from_chars skips neither.
    if (text.empty() || error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return value;
}

// The range is the whole of std::uint64_t: 18446744073709551615 passes, while one more overflows
// in ParseNumber and is refused.
std::uint64_t ParseSeed(const std::string& value) {
    // from_chars would take "-1" for a signed type only, but say so plainly for everyone.
    const auto seed = value.starts_with('-') ? std::nullopt : ParseNumber<std::uint64_t>(value);
    if (!seed) {
        throw CommandLine::Error(
            "--seed wants a whole number from 0 to 18446744073709551615, not " + Quoted(value));
    }
    return *seed;
}

// Splits at the first x: "800x600" gives 800 and 600, while "800x600x2" leaves "600x2" for the
// height, which ParseNumber refuses. The options are written only once both sides have passed.
void ParseWindow(const std::string& value, LaunchOptions& options) {
    const auto x = value.find('x');
    const auto width = ParseNumber<int>(std::string_view(value).substr(0, x));
    // The npos test matters: npos + 1 wraps to 0, so a plain "800" would otherwise be read again
    // as the height and pass for 800x800.
    const auto height = x == std::string::npos
                            ? std::nullopt
                            : ParseNumber<int>(std::string_view(value).substr(x + 1));
    const auto fits = [](std::optional<int> side) {
        return side && *side >= 1 && *side <= MAX_WINDOW_SIDE;
    };
    if (!fits(width) || !fits(height)) {
        throw CommandLine::Error("--window wants WIDTHxHEIGHT in pixels (1 to " +
                                 std::to_string(MAX_WINDOW_SIDE) + " each), not " + Quoted(value));
    }
    options.windowWidth = *width;
    options.windowHeight = *height;
}

// Backups count from 1, so 0, which LaunchOptions holds when no backup was asked for, is refused
// along with negative numbers.
int ParseBackupNumber(const std::string& value) {
    const auto number = ParseNumber<int>(value);
    if (!number || *number < 1) {
        throw CommandLine::Error("--restore-backup wants a backup number from 1 (see "
                                 "--list-backups), not " +
                                 Quoted(value));
    }
    return *number;
}

// A path given on the command line is taken from the folder the command runs in.
std::filesystem::path AbsolutePath(const std::string& option, const std::string& value) {
    if (value.empty()) {
        throw CommandLine::Error(option + " wants a path, not an empty name");
    }
    // With an error_code, absolute() reports a failure here instead of throwing filesystem_error,
    // so it can leave as a CommandLine::Error.
    std::error_code error;
    std::filesystem::path path = std::filesystem::absolute(value, error);
    if (error) {
        throw CommandLine::Error(option + " " + value + ": " + error.message());
    }
    // Works on the text alone: from /home/u, "saves/../sync" becomes /home/u/sync whether or not
    // the folders exist, and links are not followed.
    return path.lexically_normal();
}

LaunchOptions::Language ParseLanguage(const std::string& value) {
    if (value == "ru") {
        return LaunchOptions::Language::Russian;
    }
    if (value == "en") {
        return LaunchOptions::Language::English;
    }
    throw CommandLine::Error("--lang wants ru or en, not " + Quoted(value));
}

// A variable set to an empty string counts as unset, so callers go on to their next choice.
std::optional<std::string> NonEmpty(const CommandLine::Environment& env, const char* name) {
    auto value = env(name);
    if (value && value->empty()) {
        return std::nullopt;
    }
    return value;
}

std::filesystem::path DefaultDataDir(const CommandLine::Environment& env) {
    // A relative XDG_DATA_HOME is invalid by the XDG rules and is ignored.
    if (const auto xdg = NonEmpty(env, "XDG_DATA_HOME");
        xdg && std::filesystem::path(*xdg).is_absolute()) {
        return std::filesystem::path(*xdg) / "tapquest";
    }
    if (const auto home = NonEmpty(env, "HOME")) {
        return std::filesystem::path(*home) / ".local" / "share" / "tapquest";
    }
    throw CommandLine::Error("no data folder: neither XDG_DATA_HOME nor HOME is set; use "
                             "--data-dir DIR");
}

// The locale that decides message texts is the first one set of these, as POSIX orders them.
LaunchOptions::Language SystemLanguage(const CommandLine::Environment& env) {
    // The first non-empty variable settles it even when it is not Russian: LC_ALL=C with
    // LANG=ru_RU.UTF-8 gives English.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const auto locale = NonEmpty(env, name)) {
            return locale->starts_with("ru") ? LaunchOptions::Language::Russian
                                             : LaunchOptions::Language::English;
        }
    }
    return LaunchOptions::Language::English;
}

} // namespace

// Escaping the whole message in this one place lets the throw sites put raw arguments into their
// texts.
CommandLine::Error::Error(const std::string& message)
    : std::runtime_error(platform::PrintableText::Escape(message)) {}

CommandLine::Environment CommandLine::ProcessEnvironment() {
    return [](const std::string& name) -> std::optional<std::string> {
        // getenv returns null for an unset variable, and a std::string must not be built from
        // null. The value is copied out because a later change to the environment may overwrite
        // what getenv points to.
        const char* value = std::getenv(name.c_str());
        return value != nullptr ? std::optional<std::string>(value) : std::nullopt;
    };
}

// Help and version return at once, with dataDir left empty and the arguments after them unread; an
// error earlier in the line still wins. The other actions overwrite one another, so the last one
// given decides.
LaunchOptions CommandLine::Parse(const std::vector<std::string>& args, const Environment& env) {
    LaunchOptions options;
    // Both stay optional through the loop so that "not given" can be told from a value;
    // options.language alone could not show it, being English from the start.
    std::optional<std::filesystem::path> dataDir;
    std::optional<LaunchOptions::Language> language;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string option = args[i];
        std::optional<std::string> inlineValue;
        // "--seed=5" splits into "--seed" and "5". Only the first equals sign counts, so
        // "--export=a=b" names the file a=b. An argument without the two dashes is left whole.
        if (const auto equals = option.find('=');
            option.starts_with("--") && equals != option.npos) {
            inlineValue = option.substr(equals + 1);
            option.resize(equals);
        }
        // Call this at most once per option: the separate form moves i on to the value, and a
        // second call would swallow the next argument.
        const auto value = [&]() -> std::string {
            if (inlineValue) {
                return *inlineValue;
            }
            if (i + 1 >= args.size()) {
                throw Error(option + " needs a value");
            }
            // The next argument is taken whatever it looks like, so "--script -" works and
            // "--data-dir --help" names a folder.
            return args[++i];
        };
        // Refuses "--headless=no", which would otherwise switch the option on. Returns true so
        // that the result can be stored directly.
        const auto flag = [&] {
            if (inlineValue) {
                throw Error(option + " takes no value");
            }
            return true;
        };
        if (option == "--help") {
            flag();
            options.action = LaunchOptions::Action::ShowHelp;
            return options;
        } else if (option == "--version") {
            flag();
            options.action = LaunchOptions::Action::ShowVersion;
            return options;
        } else if (option == "--data-dir") {
            const std::string dir = value();
            if (dir.empty()) {
                throw Error("--data-dir wants a folder, not an empty name");
            }
            dataDir = dir;
        } else if (option == "--lang") {
            language = ParseLanguage(value());
        } else if (option == "--seed") {
            options.seed = ParseSeed(value());
        } else if (option == "--window") {
            ParseWindow(value(), options);
        } else if (option == "--fullscreen") {
            options.fullscreen = flag();
        } else if (option == "--headless") {
            options.headless = flag();
        } else if (option == "--script") {
            const std::string script = value();
            if (script.empty()) {
                throw Error("--script wants a file, or - for standard input");
            }
            options.script = script;
        } else if (option == "--list-backups") {
            flag();
            options.action = LaunchOptions::Action::ListBackups;
        } else if (option == "--restore-backup") {
            options.backupNumber = ParseBackupNumber(value());
            options.action = LaunchOptions::Action::RestoreBackup;
        } else if (option == "--sync-dir") {
            options.syncDir = AbsolutePath(option, value());
        } else if (option == "--export" || option == "--import") {
            options.snapshotFile = AbsolutePath(option, value());
            options.action = option == "--export" ? LaunchOptions::Action::Export
                                                  : LaunchOptions::Action::Import;
        } else if (option.starts_with('-')) {
            throw Error("unknown option " + platform::PrintableText::Shorten(option));
        } else {
            throw Error("unexpected argument " + Quoted(option));
        }
    }
    // Headless there is nobody to play, so something must say when the run is over.
    if (options.action == LaunchOptions::Action::Run && options.headless && !options.script) {
        // Tested after the loop so that --headless may stand before --script.
        throw Error("--headless needs --script FILE (or --script - for standard input)");
    }
    // DefaultDataDir throws when the environment names no folder, so it is called only when
    // --data-dir was absent.
    options.dataDir = dataDir ? *dataDir : DefaultDataDir(env);
    options.language = language ? *language : SystemLanguage(env);
    return options;
}

// The defaults in this text are typed by hand: 540x960 repeats LaunchOptions and the 60 frames
// repeat HeadlessHost::FRAME_SECONDS, so a change there has to be made here too.
std::string CommandLine::Usage() {
    return "usage: tapquest [--data-dir DIR] [--lang ru|en] [--seed N] [--window WxH]\n"
           "                [--fullscreen] [--headless] [--script FILE|-] [--sync-dir DIR]\n"
           "       tapquest [--data-dir DIR] --list-backups | --restore-backup N\n"
           "       tapquest [--data-dir DIR] --export FILE | --import FILE\n"
           "       tapquest --help | --version\n"
           "\n"
           "  --data-dir DIR   keep the store, the log and the analytics file in DIR\n"
           "                   (default $XDG_DATA_HOME/tapquest or ~/.local/share/tapquest)\n"
           "  --lang ru|en     language of the texts (default: from the system locale)\n"
           "  --seed N         seed of the random draws (default: from the clock)\n"
           "  --window WxH     window size in pixels (default 540x960)\n"
           "  --fullscreen     start in full screen\n"
           "  --headless       run without a window at 60 frames a second of game time;\n"
           "                   needs --script\n"
           "  --script FILE|-  play a scenario script (- reads standard input)\n"
           "  --list-backups   list the backups of the save, newest first, and exit\n"
           "  --restore-backup N\n"
           "                   replace the save with backup N of that list, keeping a backup\n"
           "                   of the current save first, and exit\n"
           "  --sync-dir DIR   keep the cloud snapshot in DIR, a folder a file-sync tool\n"
           "                   carries between machines (default: syncFolder in settings.json)\n"
           "  --export FILE    write the save as a snapshot file and exit\n"
           "  --import FILE    check the snapshot file whole, back up the save, merge the\n"
           "                   snapshot into it and exit; a bad file changes nothing\n"
           "\n"
           "Keys in the game:\n"
           "  Esc              close the top window (open the settings when none is open)\n"
           "  F11, Alt+Enter   switch between full screen and a window\n"
           "  1 to 5           the ability buttons, from the top; the same digit again\n"
           "                   activates the ability its panel shows\n"
           "  Space            tap the enemy (a held key taps once)\n";
}

// The macro must expand to a string literal, because the compiler joins it to the text before it.
std::string CommandLine::Version() {
    return "tapquest " TAPQUEST_VERSION;
}

} // namespace tapquest
