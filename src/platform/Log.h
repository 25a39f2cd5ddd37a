#pragma once

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The one platform log: every line goes to stderr, to the log file once one is opened, and to
// every subscriber (the message stream the game filters and reports).
class Log {
public:
    using Subscriber = std::function<void(const std::string& line)>;

    // Writes one plain line. Safe to call from anywhere on the main thread, before or after a
    // file is opened.
    static void Write(std::string_view line);

    // Appends every later line to the file at `path`; a file that cannot be opened is reported
    // on stderr and logging goes on without it.
    static void OpenFile(const std::string& path);
    static void CloseFile();

    // Subscribes to every later line; the returned id unsubscribes. A subscriber that writes to
    // the log itself is not called again for that nested line.
    static int Subscribe(Subscriber subscriber);
    static void Unsubscribe(int id);

    // Silences stderr, for tests and benchmarks that log on purpose.
    static void SetEchoToStderr(bool echo);

private:
    struct Sink;
    static Sink& Instance();
};

} // namespace platform
