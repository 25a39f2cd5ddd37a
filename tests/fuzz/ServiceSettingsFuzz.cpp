// Fuzzes the settings file: any text gives valid settings or one printable error line that
// names the file, never a library exception or a crash.
#include "fuzz/PrintableLine.h"
#include "platform/ServiceSettings.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

using platform::ServiceSettings;

bool EmptyOr(const std::string& value, bool (*valid)(std::string_view)) {
    return value.empty() || valid(value);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::string source = "/fuzz/settings.json";
    try {
        const ServiceSettings settings = ServiceSettings::Parse(text, source);
        if (!EmptyOr(settings.analyticsApiKey, &ServiceSettings::IsAnalyticsApiKey) ||
            !EmptyOr(settings.bannerAdUnitId, &ServiceSettings::IsAdUnitId) ||
            !EmptyOr(settings.rewardedAdUnitId, &ServiceSettings::IsAdUnitId) ||
            !EmptyOr(settings.syncFolder, &ServiceSettings::IsAbsoluteFolder)) {
            std::abort();
        }
    } catch (const ServiceSettings::Error& error) {
        const std::string_view message = error.what();
        if (!message.starts_with(source) || !fuzz::IsPrintableLine(message)) {
            std::abort();
        }
    }
    return 0;
}
