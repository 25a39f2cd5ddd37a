#pragma once

#include "platform/PrintableText.h"

#include <stdexcept>
#include <string>

namespace tapquest {

// A scenario script that cannot be read or played: the message names the script, the line and
// the problem, as "demo.tq:4: unknown command 'jump'". Control bytes from the script or its
// name are shown escaped, so the message stays one line.
class ScenarioError : public std::runtime_error {
public:
    ScenarioError(const std::string& source, int line, const std::string& problem)
        : std::runtime_error(platform::PrintableText::Escape(source + ":" + std::to_string(line) +
                                                             ": " + problem)) {}
    // A problem with the script as a whole, such as a file that cannot be read.
    ScenarioError(const std::string& source, const std::string& problem)
        : std::runtime_error(platform::PrintableText::Escape(source + ": " + problem)) {}
};

} // namespace tapquest
