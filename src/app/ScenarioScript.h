#pragma once

#include "app/ScenarioCommand.h"

#include <cstddef>
#include <cstdint>
#include <istream>
#include <string>
#include <string_view>
#include <vector>

namespace tapquest {

// A scenario script, parsed whole before anything runs: one command a line (lines end at LF,
// CR LF or CR), `#` starts a comment, blank lines are ignored. A bad line, a line longer than
// MAX_LINE_BYTES or a count, wait or point past its bound refuses the whole script.
class ScenarioScript {
public:
    // Bounds that keep a mistyped or hostile script from running for days or taking all memory.
    // frames: 10 million frames, about 46 hours of game time at 60 a second.
    static constexpr std::int64_t MAX_FRAMES = 10'000'000;
    // wait: two days of game time.
    static constexpr int MAX_WAIT_SECONDS = 2 * 24 * 60 * 60;
    // tap and move: far beyond any window side, yet a plain float.
    static constexpr int MAX_COORDINATE = 1'000'000;
    static constexpr std::size_t MAX_LINE_BYTES = 4096;
    static constexpr std::size_t MAX_SCRIPT_BYTES = 16 * 1024 * 1024;

    // Parses `text`; `source` names it in error messages. Throws ScenarioError at the first bad
    // line.
    static ScenarioScript Parse(std::string_view text, std::string source);
    // Reads and parses the file at `path`, or standard input for "-", refusing a script longer
    // than MAX_SCRIPT_BYTES after reading no more than that. Throws ScenarioError.
    static ScenarioScript Load(const std::string& path, std::istream& standardInput);

    const std::string& Source() const { return source_; }
    const std::vector<ScenarioCommand>& Commands() const { return commands_; }

private:
    static std::string Read(std::istream& in, const std::string& source);

    std::string source_;
    std::vector<ScenarioCommand> commands_;
};

} // namespace tapquest
