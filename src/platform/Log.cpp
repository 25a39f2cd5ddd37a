/*
 * Fans each log line out to stderr, a rotating file and a list of subscribers, all held in one
 * shared sink. The public writers lead to Emit, which echoes warnings and errors, appends to the
 * file and then calls the subscribers. A mutex covers the file, its path and its size, while the
 * subscriber list has no lock and belongs to the main thread. The file step does nothing until
 * OpenFile has succeeded, and again after CloseFile.
 */
#include "platform/Log.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <mutex>
#include <system_error>
#include <utility>
#include <vector>

namespace platform {

namespace {

// The time a line is written, in UTC so that lines from any time zone and across a change of
// daylight saving sort as they happened: 2026-12-24T17:45:03.123Z.
std::string Timestamp() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    const auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() %
        1000;
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[32];
    const std::size_t length = std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &utc);
    // Continues over the terminator strftime left: 19 characters of date and time plus five such
    // as ".007Z" for 7 ms, well within the 32 bytes.
    std::snprintf(text + length, sizeof text - length, ".%03dZ", static_cast<int>(millis));
    return text;
}

std::string Rotated(const std::string& path, int number) {
    return path + "." + std::to_string(number);
}

} // namespace

struct Log::Sink {
    // Guards the file and its rotation: a line written from another thread must not meet a
    // file being closed. The subscribers are the main thread's.
    std::mutex fileMutex;
    std::FILE* file = nullptr;
    std::string path;
    // Bytes in the current file, counted here so that no write has to ask the file system.
    std::uintmax_t size = 0;
    std::uintmax_t rotateBytes = ROTATE_BYTES;
    bool echo = true;
    bool inSubscriber = false;
    int nextId = 1;
    std::vector<std::pair<int, Subscriber>> subscribers;
};

Log::Sink& Log::Instance() {
    // Built on first use, so a line logged during static initialisation elsewhere already finds a
    // sink.
    static Sink sink;
    return sink;
}

void Log::Write(std::string_view line) {
    Emit(Level::Info, line);
}

void Log::Write(Level level, std::string_view line) {
    Emit(level, line);
}

void Log::Warn(std::string_view line) {
    Emit(Level::Warning, line);
}

void Log::Error(std::string_view line) {
    Emit(Level::Error, line);
}

void Log::Emit(Level level, std::string_view line) {
    Sink& sink = Instance();
    if (level != Level::Info) {
        Echo(sink, level, line);
    }
    // The file lock is released again before the subscribers run; a subscriber that logs takes it
    // anew, and holding it here would deadlock.
    WriteToFile(sink, level, line);
    // A line logged by a subscriber has reached the file by now and stops here, otherwise it would
    // call the subscribers again without end.
    if (sink.inSubscriber) {
        return;
    }
    sink.inSubscriber = true;
    // Copy so that a subscriber may unsubscribe itself while being called.
    auto subscribers = sink.subscribers;
    const std::string text(line);
    for (auto& [id, subscriber] : subscribers) {
        subscriber(text);
    }
    sink.inSubscriber = false;
}

void Log::WriteToFile(Sink& sink, Level level, std::string_view line) {
    // Indexed by the value of Level, so the order must match the enum; the padding keeps the text
    // of all lines in one column.
    static constexpr const char* LEVELS[] = {"INFO ", "WARN ", "ERROR"};
    const std::lock_guard lock(sink.fileMutex);
    if (sink.file == nullptr) {
        return;
    }
    const std::string stamped =
        Timestamp() + ' ' + LEVELS[static_cast<int>(level)] + ' ' + std::string(line) + '\n';
    // With a limit of 100 and 90 bytes written, a 10-byte line still fits and an 11-byte one
    // rotates first. An empty file is never rotated, so a line longer than the limit is written
    // whole.
    if (sink.size > 0 && sink.size + stamped.size() > sink.rotateBytes) {
        Rotate(sink);
        if (sink.file == nullptr) {
            return;
        }
    }
    std::fwrite(stamped.data(), 1, stamped.size(), sink.file);
    // Flushed line by line, so that a crash of the process does not take the last lines with it.
    std::fflush(sink.file);
    sink.size += stamped.size();
}

// Needs an open file and fileMutex held by the caller. May leave the file null when reopening
// fails.
void Log::Rotate(Sink& sink) {
    std::fclose(sink.file);
    std::error_code error;
    std::filesystem::remove(Rotated(sink.path, KEPT_FILES), error);
    // Runs from the oldest down so that no file overwrites one still to be moved: with three kept,
    // .3 is removed, .2 becomes .3, then .1 becomes .2. Gaps are normal in a young log, so these
    // errors are ignored.
    for (int number = KEPT_FILES - 1; number >= 1; --number) {
        std::filesystem::rename(Rotated(sink.path, number), Rotated(sink.path, number + 1), error);
    }
    // Sets `error` afresh, so the check below concerns this move alone.
    std::filesystem::rename(sink.path, Rotated(sink.path, 1), error);
    if (error) {
        // The file goes on growing; the next attempt comes after another rotateBytes.
        Echo(sink, Level::Warning,
             "Cannot rotate the log file " + sink.path + ": " + error.message());
    }
    sink.file = std::fopen(sink.path.c_str(), "a");
    sink.size = 0;
    if (sink.file == nullptr) {
        Echo(sink, Level::Warning, "Cannot open log file " + sink.path);
    }
}

void Log::Echo(const Sink& sink, Level level, std::string_view line) {
    if (sink.echo) {
        std::cerr << (level == Level::Warning ? "warning: " : "error: ") << line << '\n';
    }
}

void Log::OpenFile(const std::string& path, std::uintmax_t rotateBytes) {
    // Comes before the lock because CloseFile takes the same non-recursive mutex.
    CloseFile();
    Sink& sink = Instance();
    const std::lock_guard lock(sink.fileMutex);
    sink.file = std::fopen(path.c_str(), "a");
    if (sink.file == nullptr) {
        Echo(sink, Level::Warning, "Cannot open log file " + path);
        return;
    }
    sink.path = path;
    sink.rotateBytes = rotateBytes;
    std::error_code error;
    // Appending keeps what an earlier run wrote, so those bytes count towards the rotation limit
    // too.
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    sink.size = error ? 0 : size;
}

void Log::CloseFile() {
    Sink& sink = Instance();
    const std::lock_guard lock(sink.fileMutex);
    if (sink.file != nullptr) {
        std::fclose(sink.file);
        // Null marks the log as closed: later lines skip the file and a second close does nothing.
        sink.file = nullptr;
    }
}

int Log::Subscribe(Subscriber subscriber) {
    Sink& sink = Instance();
    // Ids count up from 1 and are not reused, so an old id cannot remove a newer subscriber.
    const int id = sink.nextId++;
    sink.subscribers.emplace_back(id, std::move(subscriber));
    return id;
}

void Log::Unsubscribe(int id) {
    auto& subscribers = Instance().subscribers;
    // An unknown id removes nothing. A subscriber removed while a line is being delivered may
    // still receive that line from Emit's copy.
    std::erase_if(subscribers, [id](const auto& entry) { return entry.first == id; });
}

void Log::SetEchoToStderr(bool echo) {
    Instance().echo = echo;
}

} // namespace platform
