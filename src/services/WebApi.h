#pragma once

#include "platform/Routine.h"
#include "platform/ServiceSettings.h"
#include "services/WebApiState.h"

#include <string>

namespace platform {
class Engine;
}

namespace tapquest {

// The game's one door to its outside services: rewarded videos and what they pay, the pacing
// gate of interstitial advertising, the launch's language, analytics events and the store
// review. Its state lives in the running game session (WebApiState). The services are the
// engine's, reached through the session's scene: the scene's engine owns them and its queue
// brings their callbacks back between frames.
class WebApi {
public:
    // Kinds of rewarded video, and what they pay.
    static constexpr int REWARDED_VIDEO_CRYSTALS = 0;
    static constexpr int REWARDED_VIDEO_X2_COINS = 1;
    static constexpr int CRYSTALS_FOR_VIDEO = 15;
    // The double-coins reward as the player reads it; it runs PlayerData's 600 seconds.
    static constexpr int X2_COINS_MINUTES = 10;

    // The interstitial gate: closed below this level, then open at most once per interval.
    static constexpr int INTERSTITIAL_MIN_LEVEL = 3;
    static constexpr double INTERSTITIAL_INTERVAL_SECONDS = 100.0;

    // The session's share of the facade.
    static WebApiState& State();

    // The application hands over the settings it read at launch, before the game scene starts.
    static void Configure(platform::ServiceSettings settings);
    static const platform::ServiceSettings& Settings();
    // The application hands over the launch's language: the --lang choice or else the system
    // locale's, as "ru" or "en". Anything but "ru" is taken as "en", so every other language,
    // Cyrillic ones included, gets English.
    static void SetLanguage(const std::string& language);

    // Does nothing: the scene's AdsBanner requests the banner when it starts.
    static void InitBanner();
    // Asks the scene's AdsRewarded to load a video; before it has started this does nothing.
    // Throws std::logic_error when the scene has no AdsRewarded.
    static void InitRewardedAds();
    // Remembers the kind, which decides the reward, and asks AdsRewarded to show a video.
    // Throws std::logic_error when the scene has no AdsRewarded.
    static void ShowRewardedVideo(int type);
    // The player earned the reward of the video asked for last: pays it and opens the window
    // that says so.
    static void OnRewarded();
    // The pacing gate, passed whenever a window closes unless the window switched it off. Below
    // INTERSTITIAL_MIN_LEVEL nothing happens; the first call above starts the clock; later
    // calls open the gate once INTERSTITIAL_INTERVAL_SECONDS have passed since it was last set.
    // No advertisement is shown when it opens: the opening is only logged.
    static void ShowInterstitial();
    // "ru" or "en", as the application handed it over; "en" until then. The game controller
    // picks the string table's language with it.
    static std::string GetLanguage();

    // The one-member JSON object {"event_param":"event_param_2"}, escaped as JSON needs.
    static std::string AnalyticsParameters(const std::string& event_param,
                                           const std::string& event_param_2);
    // Reports one event with that object as its parameters. Throws std::logic_error while the
    // session has no scene; callers that must go on guard the call.
    static void SendAnalyticsEvent(const std::string& event_name, const std::string& event_param,
                                   const std::string& event_param_2);
    // SendAnalyticsEvent("game_event", "player_progress", event_param).
    static void SendPlayerProgressEvent(const std::string& event_param);

    // The store review: requests the review flow, launches it when the request succeeds, and
    // ends when the launch completes, each step on a later frame. Errors end it silently. The
    // caller runs it on a component of the game scene.
    static platform::Routine CallInAppReview();

    // The engine of the session's scene, whose services the facade uses. Throws
    // std::logic_error while the session has no scene.
    static platform::Engine& GetEngine();
};

} // namespace tapquest
