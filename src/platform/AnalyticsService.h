#pragma once

#include <optional>
#include <string>

namespace platform {

// The analytics service: activated once with the game's key, then receives named events with
// a JSON parameter text.
class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;

    // `firstActivationAsUpdate`: when true, the first activation on this machine counts as an
    // update of an existing installation; unset leaves it to the service.
    virtual void Activate(const std::string& apiKey,
                          std::optional<bool> firstActivationAsUpdate) = 0;
    virtual void ReportEvent(const std::string& name, const std::string& jsonParameters) = 0;
};

} // namespace platform
