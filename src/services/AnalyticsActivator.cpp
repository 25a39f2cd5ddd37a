/*
 * Reports each activation to analytics as a first launch or a later one, based on a marker in the
 * session's key-value store.
 */
#include "services/AnalyticsActivator.h"

#include "core/GameSession.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "services/WebApi.h"

#include <optional>
#include <string>

namespace tapquest {

void AnalyticsActivator::Activate() {
    const std::string apiKey = WebApi::Settings().analyticsApiKey;
    const bool first = IsFirstLaunch();
    // The flag is inverted: a first launch passes false, a later one true.
    WebApi::GetEngine().Analytics().Activate(apiKey, std::optional<bool>(!first));
}

// Asking changes the answer: a second call in the same launch already returns false.
bool AnalyticsActivator::IsFirstLaunch() {
    platform::KeyValueStore& store = GameSession::Current().Store();
    if (store.GetInt(HAS_LAUNCHED_BEFORE, 0) != 0) {
        platform::Log::Write("The app has been launched before");
        return false;
    }
    store.SetInt(HAS_LAUNCHED_BEFORE, 1);
    store.Save();
    platform::Log::Write("The app is opening for the first time");
    return true;
}

} // namespace tapquest
