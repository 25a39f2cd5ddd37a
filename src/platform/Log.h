#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace platform {

// The one platform log. Every line goes to the log file once one is opened, stamped with the
// time and its level, and to every subscriber (the message stream the game filters and
// reports) as its bare text. Only warnings and errors are echoed on stderr: the terminal shows
// what went wrong, the file tells the whole story.
class Log {
public:
    using Subscriber = std::function<void(const std::string& line)>;
    enum class Level { Info, Warning, Error };

    // A file that reaches this size is moved to NAME.1 (NAME.1 to NAME.2 and so on, the oldest
    // dropped) and started afresh, so the log keeps the last few megabytes.
    static constexpr std::uintmax_t ROTATE_BYTES = 4 * 1024 * 1024;
    static constexpr int KEPT_FILES = 3;

    // Writes one line of what happened: to the file and the subscribers, not to stderr. Safe
    // to call from anywhere on the main thread, before or after a file is opened; the file
    // itself may be written from any thread.
    static void Write(std::string_view line);
    // Something failed and the game goes on without it (no sound, a save moved aside, a
    // commit to retry): also echoed on stderr.
    static void Warn(std::string_view line);
    // A fault in the game itself (an exception caught so that play goes on) or a loss: also
    // echoed on stderr.
    static void Error(std::string_view line);
    // One of the three by its level, for lines written down elsewhere first (another thread).
    static void Write(Level level, std::string_view line);

    // Appends every later line to the file at `path`, rotated at `rotateBytes`; a file that
    // cannot be opened is reported on stderr and logging goes on without it.
    static void OpenFile(const std::string& path, std::uintmax_t rotateBytes = ROTATE_BYTES);
    static void CloseFile();

    // Subscribes to every later line; the returned id unsubscribes. A subscriber that writes to
    // the log itself is not called again for that nested line.
    static int Subscribe(Subscriber subscriber);
    static void Unsubscribe(int id);

    // Silences stderr, warnings and errors included, for tests, benchmarks and commands that
    // report in a line of their own.
    static void SetEchoToStderr(bool echo);

private:
    struct Sink;
    static Sink& Instance();
    static void Emit(Level level, std::string_view line);
    static void WriteToFile(Sink& sink, Level level, std::string_view line);
    static void Rotate(Sink& sink);
    static void Echo(const Sink& sink, Level level, std::string_view line);
};

} // namespace platform
