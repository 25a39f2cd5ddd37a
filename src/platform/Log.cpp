#include "platform/Log.h"

#include <iostream>
#include <utility>

namespace platform {

struct Log::Sink {
    std::FILE* file = nullptr;
    bool echo = true;
    bool inSubscriber = false;
    int nextId = 1;
    std::vector<std::pair<int, Subscriber>> subscribers;
};

Log::Sink& Log::Instance() {
    static Sink sink;
    return sink;
}

void Log::Write(std::string_view line) {
    Sink& sink = Instance();
    if (sink.echo) {
        std::cerr << line << '\n';
    }
    if (sink.file != nullptr) {
        std::fwrite(line.data(), 1, line.size(), sink.file);
        std::fputc('\n', sink.file);
        std::fflush(sink.file);
    }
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

void Log::OpenFile(const std::string& path) {
    CloseFile();
    Sink& sink = Instance();
    sink.file = std::fopen(path.c_str(), "a");
    if (sink.file == nullptr) {
        std::cerr << "Cannot open log file " << path << '\n';
    }
}

void Log::CloseFile() {
    Sink& sink = Instance();
    if (sink.file != nullptr) {
        std::fclose(sink.file);
        sink.file = nullptr;
    }
}

int Log::Subscribe(Subscriber subscriber) {
    Sink& sink = Instance();
    const int id = sink.nextId++;
    sink.subscribers.emplace_back(id, std::move(subscriber));
    return id;
}

void Log::Unsubscribe(int id) {
    auto& subscribers = Instance().subscribers;
    std::erase_if(subscribers, [id](const auto& entry) { return entry.first == id; });
}

void Log::SetEchoToStderr(bool echo) {
    Instance().echo = echo;
}

} // namespace platform
