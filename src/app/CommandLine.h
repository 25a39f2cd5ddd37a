#pragma once

#include "app/LaunchOptions.h"

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace tapquest {

// The parser of tapquest's command line: turns the arguments and the environment into launch
// options, or refuses them with a one-line reason.
class CommandLine {
public:
    // Exit status of a refused command line, as usual for usage errors.
    static constexpr int USAGE_ERROR = 2;

    // A refused command line; the message is one line that names the option at fault, with
    // control bytes from the arguments shown escaped.
    class Error : public std::runtime_error {
    public:
        explicit Error(const std::string& message);
    };

    // Looks up an environment variable; tests hand in a table instead of the process's own.
    using Environment = std::function<std::optional<std::string>(const std::string& name)>;
    static Environment ProcessEnvironment();

    // Parses the arguments after the program name. The data folder falls back to
    // $XDG_DATA_HOME/tapquest, then ~/.local/share/tapquest; the language to the locale
    // variables. A later repetition of an option overrides the earlier one, so a fixed command
    // can be extended. Throws Error.
    static LaunchOptions Parse(const std::vector<std::string>& args, const Environment& env);

    static std::string Usage();
    // What follows an error on the command line: the whole usage is one --help away.
    static constexpr const char* TRY_HELP = "Try 'tapquest --help' for the options.\n";
    static std::string Version();
};

} // namespace tapquest
