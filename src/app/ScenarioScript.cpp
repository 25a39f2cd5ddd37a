/*
 * Turns script text into a list of commands, or throws a ScenarioError at the first line it can't
 * accept. Load chooses the file or standard input, Read fetches the text within its size bound,
 * and Parse cuts it into lines and gives those with a command to ParseLine. The parsing helpers
 * return a problem as text instead of throwing; Parse adds the source name and line number. Words
 * are views into the script text, so that text must stay alive until Parse returns.
 */
#include "app/ScenarioScript.h"

#include "app/ScenarioError.h"
#include "platform/BoundedInput.h"
#include "platform/PrintableText.h"
#include "platform/portable/FloatChars.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cfloat>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <utility>

namespace tapquest {

namespace {

using Kind = ScenarioCommand::Kind;
// What is wrong with a line, or nothing.
using Problem = std::optional<std::string>;

const std::string FRAMES_WANT =
    "frames wants a whole number of frames from 0 to " + std::to_string(ScenarioScript::MAX_FRAMES);
// The number follows the constant (172800), but "two days" is typed by hand and has to change with
// it.
const std::string WAIT_WANT = "wait wants seconds of game time from 0 to " +
                              std::to_string(ScenarioScript::MAX_WAIT_SECONDS) + " (two days)";

std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    // Blank text has to leave here: substr throws when its start is npos.
    if (first == text.npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// Each pass trims the blanks in front and cuts up to the next one, so runs of blanks give no empty
// words: "tap  10 20" gives three.
std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    while (!(text = Trim(text)).empty()) {
        // The last word has no blank after it; min turns npos into the length that is left.
        const auto end = std::min(text.find_first_of(" \t"), text.size());
        words.push_back(text.substr(0, end));
        text.remove_prefix(end);
    }
    return words;
}

// A plain decimal number from 0 to `limit`: no sign, no infinity, no "nan".
std::optional<double> Seconds(std::string_view word, double limit) {
    double value = 0.0;
    const char* end = word.data() + word.size();
    const auto [stop, error] = platform::FloatChars::FromChars(word.data(), end, value);
    // The sign is tested on the text because "-0" would pass the range check. A stop before the
    // end refuses "5s", and the negated comparison refuses NaN too, which compares false with
    // everything.
    if (word.empty() || word.front() == '-' || error != std::errc() || stop != end ||
        !(value <= limit)) {
        return std::nullopt;
    }
    return value;
}

std::optional<std::int64_t> Count(std::string_view word) {
    std::int64_t value = 0;
    const char* end = word.data() + word.size();
    const auto [stop, error] = std::from_chars(word.data(), end, value);
    // from_chars stops at the point in "1.5", so stop differs from end and the word is refused; a
    // number too big for 64 bits comes back as an error.
    if (word.empty() || error != std::errc() || stop != end || value < 0 ||
        value > ScenarioScript::MAX_FRAMES) {
        return std::nullopt;
    }
    return value;
}

// Its type lets a conditional expression pair it with a std::string message, which a bare
// std::nullopt could not do.
Problem Ok() {
    return std::nullopt;
}

std::string Quoted(std::string_view word) {
    return "'" + platform::PrintableText::Shorten(word) + "'";
}

std::string Bad(const std::string& want, std::string_view word) {
    return want + ", not " + Quoted(word);
}

// The line after its first word.
std::string_view Rest(std::string_view line) {
    // For a line of one word min gives its length, so the rest is empty instead of substr
    // throwing. The line must come trimmed, or a blank in front would end the first word at once.
    return Trim(line.substr(std::min(line.find_first_of(" \t"), line.size())));
}

// A command with exactly one argument, which `check` reads into the command.
template <class Check> Problem One(const std::vector<std::string_view>& words, Check check) {
    // The command itself is the first word, so one argument makes two.
    if (words.size() != 2) {
        return std::string(words.front()) + " takes one argument";
    }
    return check(words[1]);
}

Problem Point(const std::vector<std::string_view>& words, std::string_view line,
              ScenarioCommand& command) {
    const std::string want = std::string(words.front()) + " wants X Y in window pixels (0 to " +
                             std::to_string(ScenarioScript::MAX_COORDINATE) + ")";
    if (words.size() != 3) {
        return want;
    }
    const auto x = Seconds(words[1], ScenarioScript::MAX_COORDINATE);
    const auto y = Seconds(words[2], ScenarioScript::MAX_COORDINATE);
    if (!x || !y) {
        // Either number may be the bad one, so the message quotes both.
        return Bad(want, Rest(line));
    }
    // Whole pixels up to the limit of 1000000 fit a float exactly; fractions may be rounded.
    command.point = {float(*x), float(*y)};
    return Ok();
}

// Names may hold spaces: the whole rest of the line is the name.
Problem Named(std::string_view line, const char* what, ScenarioCommand& command) {
    // Taken from the line and not from its words, so spaces inside a name stay as typed.
    command.name = std::string(Rest(line));
    if (command.name.empty()) {
        return std::string(Words(line).front()) + " wants " + what;
    }
    return Ok();
}

// The keys a script can press, by the names scripts give them.
constexpr std::array<std::pair<std::string_view, platform::Key>, 10> KEY_NAMES{{
    {"escape", platform::Key::Escape},
    {"enter", platform::Key::Enter},
    {"space", platform::Key::Space},
    {"f11", platform::Key::F11},
    {"alt", platform::Key::Alt},
    {"1", platform::Key::Digit1},
    {"2", platform::Key::Digit2},
    {"3", platform::Key::Digit3},
    {"4", platform::Key::Digit4},
    {"5", platform::Key::Digit5},
}};

// One key or several held together, joined by "+" (alt+enter).
Problem Keys(std::string_view word, ScenarioCommand& command) {
    // This list is written by hand: a key added to KEY_NAMES has to be added here too.
    const std::string want =
        "key wants escape, enter, space, f11, alt or 1 to 5, or keys joined by + (alt+enter)";
    std::string_view rest = word;
    while (true) {
        // For "alt+enter" plus is 3 and then 5, the whole length of "enter", which marks the last
        // key.
        const auto plus = std::min(rest.find('+'), rest.size());
        const std::string_view name = rest.substr(0, plus);
        const auto* known = std::find_if(KEY_NAMES.begin(), KEY_NAMES.end(),
                                         [name](const auto& entry) { return entry.first == name; });
        if (known == KEY_NAMES.end()) {
            return Bad(want, word);
        }
        command.keys.push_back(known->second);
        if (plus == rest.size()) {
            return Ok();
        }
        // After "alt+" the rest is empty; the next pass finds no key with an empty name and
        // refuses the word.
        rest.remove_prefix(plus + 1);
    }
}

// Reads one line that is neither blank nor a comment into `command`.
Problem ParseLine(std::string_view line, ScenarioCommand& command) {
    // The line must hold at least one word, since front() on an empty list is undefined; Parse
    // skips blank lines first.
    const std::vector<std::string_view> words = Words(line);
    const std::string_view name = words.front();
    if (name == "frames") {
        command.kind = Kind::Frames;
        return One(words, [&](std::string_view word) -> Problem {
            const auto count = Count(word);
            command.count = count.value_or(0);
            return count ? Ok() : Bad(FRAMES_WANT, word);
        });
    }
    if (name == "wait") {
        command.kind = Kind::Wait;
        return One(words, [&](std::string_view word) -> Problem {
            const auto seconds = Seconds(word, ScenarioScript::MAX_WAIT_SECONDS);
            command.seconds = seconds.value_or(0.0);
            return seconds ? Ok() : Bad(WAIT_WANT, word);
        });
    }
    if (name == "clock") {
        command.kind = Kind::Clock;
        return One(words, [&](std::string_view word) -> Problem {
            // The sign is required, and Seconds sees only what follows it: "-90" is read as 90 and
            // negated below, while "+-5" is refused for its second sign.
            const bool hasSign = word.starts_with('+') || word.starts_with('-');
            // The wall clock bounds its own offset; here only a finite number is asked for.
            const auto seconds = hasSign ? Seconds(word.substr(1), DBL_MAX) : std::nullopt;
            if (!seconds) {
                return Bad("clock wants +SECONDS or -SECONDS", word);
            }
            command.seconds = word.front() == '-' ? -*seconds : *seconds;
            return Ok();
        });
    }
    if (name == "focus") {
        command.kind = Kind::Focus;
        return One(words, [&](std::string_view word) -> Problem {
            command.on = word == "on";
            return word == "on" || word == "off" ? Ok() : Bad("focus wants on or off", word);
        });
    }
    if (name == "key") {
        command.kind = Kind::Key;
        return One(words, [&](std::string_view word) { return Keys(word, command); });
    }
    if (name == "tap" || name == "move") {
        command.kind = name == "tap" ? Kind::Tap : Kind::Move;
        return Point(words, line, command);
    }
    if (name == "tap-object" || name == "move-object") {
        command.kind = name == "tap-object" ? Kind::TapObject : Kind::MoveObject;
        return Named(line, "an object name", command);
    }
    if (name == "screenshot") {
        command.kind = Kind::Screenshot;
        return Named(line, "a file name", command);
    }
    // The first entry spells out std::pair so that the element type can be deduced; the braced
    // entries after it take that type.
    for (const auto& [word, kind] : {std::pair{"pause", Kind::Pause},
                                     {"resume", Kind::Resume},
                                     {"dump", Kind::Dump},
                                     {"quit", Kind::Quit}}) {
        if (name == word) {
            command.kind = kind;
            return words.size() == 1 ? Ok() : std::string(name) + " takes no arguments";
        }
    }
    return "unknown command " + Quoted(name);
}

} // namespace

ScenarioScript ScenarioScript::Parse(std::string_view text, std::string source) {
    ScenarioScript script;
    script.source_ = std::move(source);
    int lineNumber = 0;
    while (!text.empty()) {
        // Blank and comment lines count too, so the number matches what an editor shows.
        ++lineNumber;
        // A line ends at LF, CR LF or a lone CR, so a script saved on any system reads the same.
        const auto end = std::min(text.find_first_of("\r\n"), text.size());
        std::string_view line = text.substr(0, end);
        const bool crlf = text.substr(end).starts_with("\r\n");
        // In "a\r\nb" end is 1 and three bytes go, leaving "b"; taking one would count an extra
        // line. min covers a last line without an ending.
        text.remove_prefix(std::min(end + (crlf ? 2 : 1), text.size()));
        // Measured before the comment is cut off, so a long comment is refused as well; exactly
        // MAX_LINE_BYTES passes.
        if (line.size() > MAX_LINE_BYTES) {
            throw ScenarioError(script.source_, lineNumber,
                                "the line is longer than " + std::to_string(MAX_LINE_BYTES) +
                                    " bytes");
        }
        // A # starts a comment anywhere in the line, so object and file names can't contain one.
        line = Trim(line.substr(0, std::min(line.find('#'), line.size())));
        if (line.empty()) {
            continue;
        }
        ScenarioCommand command;
        // Kept so that a command failing during the run can still be traced to its line.
        command.line = lineNumber;
        if (const auto problem = ParseLine(line, command)) {
            throw ScenarioError(script.source_, lineNumber, *problem);
        }
        script.commands_.push_back(std::move(command));
    }
    return script;
}

std::string ScenarioScript::Read(std::istream& in, const std::string& source) {
    auto [status, text] = platform::BoundedInput::Read(in, MAX_SCRIPT_BYTES);
    if (status == platform::BoundedInput::Status::TooLong) {
        throw ScenarioError(source, "the script is longer than " +
                                        std::to_string(MAX_SCRIPT_BYTES) + " bytes");
    }
    if (status == platform::BoundedInput::Status::Failed) {
        throw ScenarioError(source, "cannot read the script");
    }
    return text;
}

ScenarioScript ScenarioScript::Load(const std::string& path, std::istream& standardInput) {
    // A file really named "-" can still be given as "./-".
    if (path == "-") {
        return Parse(Read(standardInput, "<stdin>"), "<stdin>");
    }
    std::error_code ignored;
    // Some systems open a folder as a stream and fail only on reading, so it is refused here by
    // name. A missing path gives false without throwing and is reported by the open below.
    if (std::filesystem::is_directory(path, ignored)) {
        throw ScenarioError(path, "is a folder, not a script");
    }
    // Binary mode leaves line endings as they are, for Parse to handle.
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        // The reason comes from errno, which a call placed between the open and this line could
        // overwrite.
        throw ScenarioError(path, std::string("cannot read the script: ") + std::strerror(errno));
    }
    return Parse(Read(file, path), path);
}

} // namespace tapquest
