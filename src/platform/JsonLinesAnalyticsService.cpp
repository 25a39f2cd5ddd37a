#include "platform/JsonLinesAnalyticsService.h"

#include "platform/Log.h"
#include "platform/WallClock.h"

#include <fstream>
#include <nlohmann/json.hpp>

namespace platform {

JsonLinesAnalyticsService::JsonLinesAnalyticsService(std::filesystem::path path,
                                                     const WallClock& clock)
    : path_(std::move(path)), clock_(clock) {}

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
    line["parameters"] = jsonParameters;
    line["time"] = clock_.Now();
    if (waiting_.size() >= MAX_WAITING) {
        Log::Write("Analytics event dropped: " + waiting_.front());
        waiting_.pop_front();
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
    std::ofstream out(path_, std::ios::app | std::ios::binary);
    std::size_t written = 0;
    for (const std::string& line : waiting_) {
        if (!(out << line << '\n')) {
            break;
        }
        ++written;
    }
    out.flush();
    if (!out) {
        Log::Write("Analytics file " + path_.string() + " cannot be written; " +
                   std::to_string(waiting_.size() - written) + " events wait");
    }
    waiting_.erase(waiting_.begin(), waiting_.begin() + static_cast<std::ptrdiff_t>(written));
}

} // namespace platform
