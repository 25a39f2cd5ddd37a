#pragma once

#include "platform/AnalyticsService.h"
#include "platform/FailureLog.h"
#include "platform/Log.h"

#include <cstddef>
#include <deque>
#include <filesystem>
#include <string>

namespace platform {

class WallClock;

// Analytics kept on this machine: every event becomes one JSON line appended to a file in the
// data folder, holding the event's name, its parameter text and the wall-clock second it was
// reported. Events reported before activation are kept and written, in order and with the time
// they were reported, once the service is activated, so the start-up event that comes just
// before activation is not lost. Lines that cannot be written wait for the next write; the
// failure is logged once, and what was lost is said when the service ends.
class JsonLinesAnalyticsService : public AnalyticsService {
public:
    static constexpr const char* FILE_NAME = "analytics.jsonl";
    // Lines kept while the service is not active or the file cannot be written; beyond this
    // the oldest are dropped, so a broken disk cannot exhaust memory.
    static constexpr std::size_t MAX_WAITING = 1000;

    // Appends to the file at `path`; `clock` dates the events.
    JsonLinesAnalyticsService(std::filesystem::path path, const WallClock& clock);
    // Says what was lost, when something failed.
    ~JsonLinesAnalyticsService() override;
    JsonLinesAnalyticsService(const JsonLinesAnalyticsService&) = delete;
    JsonLinesAnalyticsService& operator=(const JsonLinesAnalyticsService&) = delete;

    // Logs the activation and writes the events that waited for it.
    void Activate(const std::string& apiKey, std::optional<bool> firstActivationAsUpdate) override;
    void ReportEvent(const std::string& name, const std::string& jsonParameters) override;

    bool IsActive() const { return active_; }
    // Lines not yet in the file.
    std::size_t Waiting() const { return waiting_.size(); }
    // Lines dropped because too many waited.
    std::size_t Dropped() const { return dropped_; }

private:
    void WriteWaiting();

    std::filesystem::path path_;
    const WallClock& clock_;
    bool active_ = false;
    std::deque<std::string> waiting_;
    std::size_t dropped_ = 0;
    // A file that cannot be written fails on every event: it is told once.
    FailureLog failures_{Log::Warn};
};

} // namespace platform
