/*
 * Stands in for the engine's analytics service in tests and keeps each call in arrival order for
 * later comparison. Nothing is sent or filtered, and the lists grow until the test clears them or
 * the service is destroyed.
 */
#pragma once

#include "platform/AnalyticsService.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tapquest {

// An analytics service that remembers its activations and events.
class RecordingAnalyticsService : public platform::AnalyticsService {
public:
    using Event = std::pair<std::string, std::string>;
    struct Activation {
        std::string apiKey;
        // Kept as an optional so that a test can tell an unset flag from false.
        std::optional<bool> firstActivationAsUpdate;
    };

    void Activate(const std::string& apiKey, std::optional<bool> firstActivationAsUpdate) override {
        activations.push_back({apiKey, firstActivationAsUpdate});
    }
    void ReportEvent(const std::string& name, const std::string& jsonParameters) override {
        events.emplace_back(name, jsonParameters);
    }

    std::vector<Activation> activations;
    std::vector<Event> events;
};

} // namespace tapquest
