#pragma once

namespace tapquest {

// Activates the engine's analytics once per launch with the settings' key, telling the service
// whether this installation ran before. Its one stored value, "HasLaunchedBefore", lives in
// the key-value store outside the player data.
class AnalyticsActivator {
public:
    static constexpr const char* HAS_LAUNCHED_BEFORE = "HasLaunchedBefore";

    // Called once by the game controller at start-up, after the "Loaded" progress event. A
    // later launch is told to the service as an update of an existing installation.
    static void Activate();
    // True on the first launch of this installation, which it marks at once, saving the store
    // so that even a launch cut short counts.
    static bool IsFirstLaunch();
};

} // namespace tapquest
