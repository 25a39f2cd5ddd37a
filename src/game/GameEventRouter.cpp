#include "game/GameEventRouter.h"

#include "core/GameSession.h"
#include "game/Logic.h"
#include "meta/WindowGachaGainScript.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "player/PlayerData.h"
#include "services/WebApi.h"
#include "ui/ItemShop.h"
#include "ui/WindowGui.h"

#include <exception>
#include <stdexcept>
#include <string>
#include <variant>

namespace tapquest {

void GameEventRouter::DrainFrame() {
    GameSession::Current().Get<GameEvents>().Drain([](const GameEvents::Event& event) {
        try {
            std::visit([](const auto& happened) { Handle(happened); }, event);
        } catch (const std::exception& error) {
            platform::Log::Error(std::string("Game event error ") + error.what());
        }
    });
}

Logic& GameEventRouter::Controller() {
    const platform::Scene* scene = GameSession::Current().GetScene();
    Logic* logic = scene == nullptr ? nullptr : scene->FindObjectOfType<Logic>(true);
    if (logic == nullptr) {
        throw std::logic_error("no game controller");
    }
    return *logic;
}

void GameEventRouter::Handle(const GameEvents::Reincarnated& /*event*/) {
    // Without a game scene (the rules alone) there is no screen to restart.
    platform::Scene* scene = GameSession::Current().GetScene();
    if (scene == nullptr) {
        return;
    }
    if (Logic* logic = scene->FindObjectOfType<Logic>(true)) {
        logic->OnReincarnation();
    }
    if (ItemShop* shop = scene->FindObjectOfType<ItemShop>(true)) {
        shop->InitWeaponShop();
    }
}

void GameEventRouter::Handle(const GameEvents::GachaGain& event) {
    // A window that cannot be made is logged: the ranks were paid for and are given already.
    try {
        PlayerItem* item = PlayerData::Get().FindItem(event.itemId);
        if (item == nullptr) {
            throw std::logic_error("no item " + std::to_string(event.itemId));
        }
        auto& gain =
            WindowGui::Get().Open<WindowGachaGainScript>(*item, event.plusRank, event.rankBefore);
        // Shown one at a time by the window manager, newest first.
        gain.GetGameObject().SetActive(false);
        if (!event.additionalText.empty()) {
            gain.SetAdditionalText(event.additionalText);
        }
    } catch (const std::exception& error) {
        platform::Log::Error(std::string("Gacha window error ") + error.what());
    }
}

void GameEventRouter::Handle(const GameEvents::RewardToShow& event) {
    WindowGui::Get().CreateWindowReward(event.description, event.currency, event.value);
}

void GameEventRouter::Handle(const GameEvents::ReviewWanted& /*event*/) {
    // The review runs over later frames on the game controller.
    try {
        const platform::Scene* scene = GameSession::Current().GetScene();
        Logic* host = scene == nullptr ? nullptr : scene->FindObjectOfType<Logic>();
        if (host == nullptr) {
            throw std::logic_error("no game controller to run the review on");
        }
        host->StartRoutine(WebApi::CallInAppReview());
    } catch (const std::exception& error) {
        platform::Log::Error(std::string("In-app review error ") + error.what());
    }
}

void GameEventRouter::Handle(const GameEvents::AnalyticsEvent& event) {
    // A lost report changes nothing in the game.
    try {
        WebApi::SendAnalyticsEvent(event.name, event.parameter, event.value);
    } catch (const std::exception& error) {
        platform::Log::Error(std::string("Analytics error ") + error.what());
    }
}

void GameEventRouter::Handle(const GameEvents::InterstitialWanted& /*event*/) {
    try {
        WebApi::ShowInterstitial();
    } catch (const std::exception& error) {
        platform::Log::Error(std::string("Show Interstitial error ") + error.what());
    }
}

void GameEventRouter::Handle(const GameEvents::LevelChosen& event) {
    Controller().SetLevel(event.level);
}

void GameEventRouter::Handle(const GameEvents::PlayerDataLoaded& /*event*/) {
    // The imported progress stays in effect whatever happens to the screen.
    try {
        Controller().OnPlayerDataLoaded();
    } catch (const std::exception& error) {
        platform::Log::Error(error.what());
        platform::Log::Error("Error find logic object on load");
    }
}

} // namespace tapquest
