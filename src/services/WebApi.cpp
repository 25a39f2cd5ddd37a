/*
 * Connects game code to the engine's ads, analytics and review services, resolving the scene
 * through the current session on each call. Settings, language, the last video kind and the
 * interstitial time are kept in the session's WebApiState. A rewarded video takes two steps:
 * ShowRewardedVideo records the kind and asks AdsRewarded to show it, then OnRewarded reads that
 * kind back to choose the payment. Configure has to run before code that reads the settings, such
 * as loading an ad or activating analytics.
 */
#include "services/WebApi.h"

#include "core/GameSession.h"
#include "core/TextWithNumber.h"
#include "core/Tools.h"
#include "core/Vocab.h"
#include "economy/PlayerItem.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "player/PlayerData.h"
#include "services/AdsRewarded.h"
#include "ui/WindowGui.h"

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>

namespace tapquest {

namespace {

platform::Scene& SessionScene() {
    platform::Scene* scene = GameSession::Current().GetScene();
    // Throwing here gives callers a reference they needn't check.
    if (scene == nullptr) {
        throw std::logic_error("WebApi: the game session has no scene");
    }
    return *scene;
}

AdsRewarded& SceneAdsRewarded() {
    AdsRewarded* ads = SessionScene().FindObjectOfType<AdsRewarded>(true);
    if (ads == nullptr) {
        throw std::logic_error("WebApi: the game scene has no AdsRewarded");
    }
    return *ads;
}

// What a review step's completion hands back; shared with the service's callback, which may
// come after the routine was ended with its owner.
struct ReviewRequestResult {
    bool done = false;
    int errorCode = 0;
    std::optional<platform::ReviewService::ReviewInfo> info;
};

} // namespace

WebApiState& WebApi::State() {
    return GameSession::Current().Get<WebApiState>();
}

void WebApi::Configure(platform::ServiceSettings settings) {
    State().settings_ = std::move(settings);
}

const platform::ServiceSettings& WebApi::Settings() {
    return State().settings_;
}

void WebApi::SetLanguage(const std::string& language) {
    // Only the exact text "ru" selects Russian; "RU" or "de" becomes "en".
    State().language_ = language == "ru" ? "ru" : "en";
}

void WebApi::InitBanner() {}

void WebApi::InitRewardedAds() {
    // The ads drawn by the game's own service speak the player's language, known from here on.
    SessionScene().GetEngine().Ads().SetCaptions({Vocab::GetString("AdVideoTitle"),
                                                  Vocab::GetString("AdRewardEarned"),
                                                  Vocab::GetString("AdBanner")});
    // AdsRewarded also loads in its own Start. Whichever request comes second is dropped while a
    // load is running or a video is held, and a request before Start does nothing.
    SceneAdsRewarded().LoadRewardedAd();
}

void WebApi::ShowRewardedVideo(int type) {
    // Recorded before showing, because the reward callback carries no kind. The latest request
    // decides, even if it only started a load.
    State().lastRewardedVideoType_ = type;
    SceneAdsRewarded().ShowRewardedAd();
}

void WebApi::OnRewarded() {
    switch (State().lastRewardedVideoType_) {
    case REWARDED_VIDEO_X2_COINS:
        PlayerData::Get().ActivateX2CoinsForRewardedVideo();
        WindowGui::Get().CreateWindowText(
            Tools::GetString("VideoReward"),
            TextWithNumber::Fill(Tools::GetString("X2CoinsForRewardedVideoActivated"),
                                 std::to_string(X2_COINS_MINUTES)));
        break;
    case REWARDED_VIDEO_CRYSTALS:
        PlayerData::Get().AddCurrency(PlayerItem::CURRENCY_CRYSTALS, CRYSTALS_FOR_VIDEO);
        WindowGui::Get().CreateWindowReward(Tools::GetString("GotRewardForVideo"),
                                            PlayerItem::CURRENCY_CRYSTALS, CRYSTALS_FOR_VIDEO,
                                            true);
        break;
    // A kind that matches neither constant pays nothing and opens no window.
    default:
        break;
    }
}

void WebApi::ShowInterstitial() {
    if (PlayerData::Get().GetCurrentGameLevel() < INTERSTITIAL_MIN_LEVEL) {
        return;
    }
    WebApiState& state = State();
    const double now = Tools::GetTotalSeconds();
    // Zero means that no time has been recorded yet. The first call at a sufficient level starts
    // the clock: the difference below is then 0, so a positive interval keeps the gate shut.
    if (state.lastInterstitialTime_ == 0.0) {
        state.lastInterstitialTime_ = now;
    }
    if (now - state.lastInterstitialTime_ < INTERSTITIAL_INTERVAL_SECONDS) {
        return;
    }
    // Restarts the interval only when the gate opens; calls that come too early don't postpone it.
    state.lastInterstitialTime_ = now;
    platform::Log::Write("Interstitial gate open");
}

std::string WebApi::GetLanguage() {
    return State().language_;
}

std::string WebApi::AnalyticsParameters(const std::string& event_param,
                                        const std::string& event_param_2) {
    nlohmann::json parameters = nlohmann::json::object();
    // Builds an object with one member, so "player_progress" and "Loaded" give
    // {"player_progress":"Loaded"}.
    parameters[event_param] = event_param_2;
    // Text that is not UTF-8 is replaced rather than thrown on: the report still goes out.
    return parameters.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void WebApi::SendAnalyticsEvent(const std::string& event_name, const std::string& event_param,
                                const std::string& event_param_2) {
    GetEngine().Analytics().ReportEvent(event_name,
                                        AnalyticsParameters(event_param, event_param_2));
}

void WebApi::SendPlayerProgressEvent(const std::string& event_param) {
    SendAnalyticsEvent("game_event", "player_progress", event_param);
}

// Runs as a coroutine in two stages, request and launch, checking once per frame whether the
// callback has answered. The second stage needs the info from the first. There is no timeout, so
// the routine keeps waiting until the answer comes or its owner ends it.
platform::Routine WebApi::CallInAppReview() {
    platform::ReviewService& review = GetEngine().Review();
    // The callback holds its own share of the result, so it can still write after the coroutine's
    // frame is gone.
    auto request = std::make_shared<ReviewRequestResult>();
    review.RequestReviewFlow(
        [request](int errorCode, std::optional<platform::ReviewService::ReviewInfo> info) {
            request->done = true;
            request->errorCode = errorCode;
            request->info = info;
        });
    // If the callback has already answered during the call, the loop is skipped and no frame is
    // lost.
    while (!request->done) {
        co_await platform::NextFrame{};
    }
    // A code of 0 alone isn't enough: the info is dereferenced below, so an empty one ends the
    // routine too.
    if (request->errorCode != 0 || !request->info) {
        co_return;
    }
    // A fresh result is needed, since the first one's done flag is already true and would end the
    // second wait at once.
    auto launch = std::make_shared<ReviewRequestResult>();
    review.LaunchReviewFlow(*request->info, [launch](int errorCode) {
        launch->done = true;
        launch->errorCode = errorCode;
    });
    while (!launch->done) {
        co_await platform::NextFrame{};
    }
    // The launch's outcome is read and not reported anywhere: the game is rated either way.
}

platform::Engine& WebApi::GetEngine() {
    return SessionScene().GetEngine();
}

} // namespace tapquest
