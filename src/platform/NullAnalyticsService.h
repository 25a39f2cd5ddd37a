#pragma once

#include "platform/AnalyticsService.h"

namespace platform {

// Analytics that go nowhere.
class NullAnalyticsService : public AnalyticsService {
public:
    void Activate(const std::string&, std::optional<bool>) override {}
    void ReportEvent(const std::string&, const std::string&) override {}
};

} // namespace platform
