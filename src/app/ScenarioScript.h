#pragma once

#include "app/ScenarioCommand.h"

#include <istream>
#include <string>
#include <string_view>
#include <vector>

namespace tapquest {

// A scenario script, parsed whole before anything runs: one command a line, `#` starts a
// comment, blank lines are ignored. A bad line refuses the whole script.
class ScenarioScript {
public:
    // Parses `text`; `source` names it in error messages. Throws ScenarioError at the first bad
    // line.
    static ScenarioScript Parse(std::string_view text, std::string source);
    // Reads and parses the file at `path`, or standard input for "-". Throws ScenarioError.
    static ScenarioScript Load(const std::string& path, std::istream& standardInput);

    const std::string& Source() const { return source_; }
    const std::vector<ScenarioCommand>& Commands() const { return commands_; }

private:
    std::string source_;
    std::vector<ScenarioCommand> commands_;
};

} // namespace tapquest
