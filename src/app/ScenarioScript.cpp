#include "app/ScenarioScript.h"

#include "app/ScenarioError.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <utility>

namespace tapquest {

namespace {

using Kind = ScenarioCommand::Kind;
// What is wrong with a line, or nothing.
using Problem = std::optional<std::string>;

std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == text.npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    while (!(text = Trim(text)).empty()) {
        const auto end = std::min(text.find_first_of(" \t"), text.size());
        words.push_back(text.substr(0, end));
        text.remove_prefix(end);
    }
    return words;
}

// A plain decimal number: no sign, no infinity, no "nan".
std::optional<double> Seconds(std::string_view word) {
    double value = 0.0;
    const char* end = word.data() + word.size();
    const auto [stop, error] = std::from_chars(word.data(), end, value);
    if (word.empty() || word.front() == '-' || error != std::errc() || stop != end ||
        !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::optional<std::int64_t> Count(std::string_view word) {
    std::int64_t value = 0;
    const char* end = word.data() + word.size();
    const auto [stop, error] = std::from_chars(word.data(), end, value);
    if (word.empty() || error != std::errc() || stop != end || value < 0) {
        return std::nullopt;
    }
    return value;
}

Problem Ok() {
    return std::nullopt;
}

std::string Bad(const std::string& want, std::string_view word) {
    return want + ", not '" + std::string(word) + "'";
}

// The line after its first word.
std::string_view Rest(std::string_view line) {
    return Trim(line.substr(std::min(line.find_first_of(" \t"), line.size())));
}

// A command with exactly one argument, which `check` reads into the command.
template <class Check> Problem One(const std::vector<std::string_view>& words, Check check) {
    if (words.size() != 2) {
        return std::string(words.front()) + " takes one argument";
    }
    return check(words[1]);
}

Problem Point(const std::vector<std::string_view>& words, std::string_view line,
              ScenarioCommand& command) {
    const std::string want = std::string(words.front()) + " wants X Y in window pixels";
    if (words.size() != 3) {
        return want;
    }
    const auto x = Seconds(words[1]);
    const auto y = Seconds(words[2]);
    if (!x || !y) {
        return Bad(want, Rest(line));
    }
    command.point = {float(*x), float(*y)};
    return Ok();
}

// Names may hold spaces: the whole rest of the line is the name.
Problem Named(std::string_view line, const char* what, ScenarioCommand& command) {
    command.name = std::string(Rest(line));
    if (command.name.empty()) {
        return std::string(Words(line).front()) + " wants " + what;
    }
    return Ok();
}

// Reads one line that is neither blank nor a comment into `command`.
Problem ParseLine(std::string_view line, ScenarioCommand& command) {
    const std::vector<std::string_view> words = Words(line);
    const std::string_view name = words.front();
    if (name == "frames") {
        command.kind = Kind::Frames;
        return One(words, [&](std::string_view word) -> Problem {
            const auto count = Count(word);
            command.count = count.value_or(0);
            return count ? Ok() : Bad("frames wants a whole number of frames", word);
        });
    }
    if (name == "wait") {
        command.kind = Kind::Wait;
        return One(words, [&](std::string_view word) -> Problem {
            const auto seconds = Seconds(word);
            command.seconds = seconds.value_or(0.0);
            return seconds ? Ok() : Bad("wait wants seconds of game time", word);
        });
    }
    if (name == "clock") {
        command.kind = Kind::Clock;
        return One(words, [&](std::string_view word) -> Problem {
            const bool hasSign = word.starts_with('+') || word.starts_with('-');
            const auto seconds = hasSign ? Seconds(word.substr(1)) : std::nullopt;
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
    for (const auto& [word, kind] : {std::pair{"pause", Kind::Pause},
                                     {"resume", Kind::Resume},
                                     {"dump", Kind::Dump},
                                     {"quit", Kind::Quit}}) {
        if (name == word) {
            command.kind = kind;
            return words.size() == 1 ? Ok() : std::string(name) + " takes no arguments";
        }
    }
    return "unknown command '" + std::string(name) + "'";
}

} // namespace

ScenarioScript ScenarioScript::Parse(std::string_view text, std::string source) {
    ScenarioScript script;
    script.source_ = std::move(source);
    int lineNumber = 0;
    while (!text.empty()) {
        ++lineNumber;
        const auto end = std::min(text.find('\n'), text.size());
        std::string_view line = text.substr(0, end);
        text.remove_prefix(std::min(end + 1, text.size()));
        line = Trim(line.substr(0, std::min(line.find('#'), line.size())));
        if (line.empty()) {
            continue;
        }
        ScenarioCommand command;
        command.line = lineNumber;
        if (const auto problem = ParseLine(line, command)) {
            throw ScenarioError(script.source_, lineNumber, *problem);
        }
        script.commands_.push_back(std::move(command));
    }
    return script;
}

ScenarioScript ScenarioScript::Load(const std::string& path, std::istream& standardInput) {
    if (path == "-") {
        const std::string text{std::istreambuf_iterator<char>(standardInput), {}};
        return Parse(text, "<stdin>");
    }
    std::error_code ignored;
    if (std::filesystem::is_directory(path, ignored)) {
        throw ScenarioError(path, "is a folder, not a script");
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw ScenarioError(path, std::string("cannot read the script: ") + std::strerror(errno));
    }
    const std::string text{std::istreambuf_iterator<char>(file), {}};
    if (file.bad()) {
        throw ScenarioError(path, "cannot read the script");
    }
    return Parse(text, path);
}

} // namespace tapquest
