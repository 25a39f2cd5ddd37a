#pragma once

#include <stdexcept>
#include <string>

namespace tapquest {

// A scenario script that cannot be read or played: the message names the script, the line and
// the problem, as "demo.tq:4: unknown command 'jump'".
class ScenarioError : public std::runtime_error {
public:
    ScenarioError(const std::string& source, int line, const std::string& problem)
        : std::runtime_error(source + ":" + std::to_string(line) + ": " + problem) {}
    // A problem with the script as a whole, such as a file that cannot be read.
    ScenarioError(const std::string& source, const std::string& problem)
        : std::runtime_error(source + ": " + problem) {}
};

} // namespace tapquest
