/*
 * Turns each reported event into a line of JSON and appends it to a file. Every event passes
 * through one bounded queue, whether or not the service is active, which keeps the order of
 * reporting. Activation writes out the queue, and from then on each report does so straight away.
 */
#include "platform/JsonLinesAnalyticsService.h"

#include "platform/Log.h"
#include "platform/WallClock.h"

#include <fstream>
#include <nlohmann/json.hpp>

namespace platform {

JsonLinesAnalyticsService::JsonLinesAnalyticsService(std::filesystem::path path,
                                                     const WallClock& clock)
    : path_(std::move(path)), clock_(clock) {}

JsonLinesAnalyticsService::~JsonLinesAnalyticsService() {
    // Active with lines still waiting means the file refused them.
    if (dropped_ > 0 || (active_ && !waiting_.empty())) {
        Log::Warn("Analytics: " + std::to_string(dropped_) + " events dropped and " +
                  std::to_string(waiting_.size()) + " not written to " + path_.string());
    }
}

void JsonLinesAnalyticsService::Activate(const std::string& apiKey,
                                         std::optional<bool> firstActivationAsUpdate) {
    active_ = true;
    const std::string asUpdate =
        firstActivationAsUpdate ? (*firstActivationAsUpdate ? "true" : "false") : "unset";
    Log::Write("Analytics activated" + std::string(apiKey.empty() ? " without a key" : "") +
               ", first activation as update: " + asUpdate + ", events go to " + path_.string());
    WriteWaiting();
}

void JsonLinesAnalyticsService::ReportEvent(const std::string& name,
                                            const std::string& jsonParameters) {
    nlohmann::ordered_json line;
    line["event"] = name;
    // The parameters are stored as a string, not as nested JSON: {"a":1} appears in the line as
    // "{\"a\":1}".
    line["parameters"] = jsonParameters;
    line["time"] = clock_.Now();
    // Room is made before adding, so the queue holds at most 1000 lines: with 1000 waiting, the
    // front one goes and the new one takes the last place.
    if (waiting_.size() >= MAX_WAITING) {
        // The fixed key keeps this to one log line, although the text names a different oldest
        // event each time.
        failures_.Write("dropped", "Analytics events are dropped, oldest first, while more than " +
                                       std::to_string(MAX_WAITING) +
                                       " wait; the first: " + waiting_.front());
        waiting_.pop_front();
        ++dropped_;
    }
    // Invalid UTF-8 in a name or value is replaced rather than thrown on: an event never
    // stops the game.
    waiting_.push_back(line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    if (active_) {
        WriteWaiting();
    }
}

void JsonLinesAnalyticsService::WriteWaiting() {
    if (waiting_.empty()) {
        return;
    }
    // The file is opened anew for each write, so a path that could not be opened earlier is tried
    // again with the next event.
    std::ofstream out(path_, std::ios::app | std::ios::binary);
    std::size_t written = 0;
    for (const std::string& line : waiting_) {
        // Stopping at the first refused line keeps later ones from getting into the file ahead of
        // it.
        if (!(out << line << '\n')) {
            break;
        }
        ++written;
    }
    out.flush();
    if (!out) {
        failures_.Write("write", "Analytics file " + path_.string() + " cannot be written; " +
                                     std::to_string(waiting_.size() - written) +
                                     " events wait (told once; they are written when it can be)");
    }
    waiting_.erase(waiting_.begin(), waiting_.begin() + static_cast<std::ptrdiff_t>(written));
}

} // namespace platform
