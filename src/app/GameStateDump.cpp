/*
 * Adds the running game's state to a StateDump as JSON fields. AddTo registers one callback; at
 * dump time it fetches the player data and the current scene and passes them on to helpers that
 * write their own keys or return a value for one. The enemy, windows, shop, coins and tutorial are
 * searched for in the scene at each dump, so no pointer is kept between dumps. Without a game
 * session nothing is written; without a scene those keys hold null, zero or empty lists.
 */
#include "app/GameStateDump.h"

#include "app/StateDump.h"
#include "battle/EnemyScript.h"
#include "battle/GoldCoinScript.h"
#include "core/GameSession.h"
#include "economy/ItemAbility.h"
#include "economy/PlayerAbility.h"
#include "economy/PlayerItem.h"
#include "game/Logic.h"
#include "meta/TutorialProcessor.h"
#include "platform/Engine.h"
#include "player/AchievementProccessor.h"
#include "player/PlayerData.h"
#include "player/PlayerStat.h"
#include "ui/ButtonShopMultiplier.h"
#include "ui/WindowGui.h"

#include <optional>

namespace tapquest {

namespace {

using Json = StateDump::Json;

void AddProgress(PlayerData& player, Json& dump) {
    dump["level"] = player.GetCurrentGameLevel();
    dump["maxLevel"] = player.GetMaximumReachedLevel();
    dump["maxLevelTotal"] = player.GetMaximumReachedLevelTotal();
    dump["wave"] = player.GetCurrentWave();
    dump["currencies"] = {{"coins", player.GetCurrency(PlayerItem::CURRENCY_COINS)},
                          {"crystals", player.GetCurrency(PlayerItem::CURRENCY_CRYSTALS)},
                          {"souls", player.GetCurrency(PlayerItem::CURRENCY_SOULS)}};
}

// Both keys are written in every case, with null for what is missing: a Logic without a current
// enemy gives a null enemy but still a boss timer.
void AddBattle(const platform::Scene* scene, Json& dump) {
    const Logic* logic = scene != nullptr ? scene->FindObjectOfType<Logic>(true) : nullptr;
    const EnemyScript* enemy = logic != nullptr ? logic->GetCurrentEnemy() : nullptr;
    if (enemy != nullptr) {
        dump["enemy"] = {{"health", enemy->GetHealth()},
                         {"baseHealth", enemy->GetBaseHealth()},
                         {"golden", enemy->IsGolden()}};
    } else {
        dump["enemy"] = nullptr;
    }
    if (logic != nullptr) {
        dump["bossTimer"] = logic->GetBossTimer();
    } else {
        dump["bossTimer"] = nullptr;
    }
}

void AddWindows(const platform::Scene* scene, Json& dump) {
    // Made as arrays at once because a default Json is null: with no canvas the dump then shows []
    // for both lists.
    Json shown = Json::array();
    Json hidden = Json::array();
    const platform::GameObject* canvas =
        scene != nullptr ? scene->Find(WindowGui::WINDOW_CANVAS, true) : nullptr;
    // Only the direct children of the canvas count as windows, and each lands in exactly one of
    // the two lists by its own ActiveSelf().
    if (canvas != nullptr) {
        for (const platform::GameObject* window : canvas->Children()) {
            (window->ActiveSelf() ? shown : hidden).push_back(window->Name());
        }
    }
    dump["windows"] = shown;
    dump["hiddenWindows"] = hidden;
}

void AddItemsAndAbilities(PlayerData& player, Json& dump) {
    Json items = Json::array();
    for (const PlayerItem* item : player.GetPlayerItems()) {
        // Made afresh for each item, with flags in the order of GetItemAbilities: three abilities
        // of which the first is bought give [true,false,false].
        Json bought = Json::array();
        for (const ItemAbility& ability : item->GetItemAbilities()) {
            bought.push_back(ability.IsBought());
        }
        items.push_back({{"id", item->GetId()},
                         {"level", item->GetLevel()},
                         {"rank", item->GetRank()},
                         {"bought", bought}});
    }
    dump["items"] = items;
    Json abilities = Json::array();
    for (const PlayerAbility& ability : player.GetPlayerAbilities()) {
        abilities.push_back({{"type", ability.GetAbilityType()},
                             {"unlocked", ability.IsUnlocked()},
                             {"active", ability.IsActive()},
                             {"timeToActivate", ability.GetTimeToActivate()}});
    }
    dump["abilities"] = abilities;
}

// The levels one shop purchase buys, as the shop's multiplier button shows it.
void AddShop(const platform::Scene* scene, Json& dump) {
    const ButtonShopMultiplier* multiplier =
        scene != nullptr ? scene->FindObjectOfType<ButtonShopMultiplier>(true) : nullptr;
    if (multiplier != nullptr) {
        dump["multiplier"] = multiplier->GetCurrentMultiplier();
    } else {
        dump["multiplier"] = nullptr;
    }
}

void AddStats(const PlayerData& player, Json& dump) {
    // An empty list of stats gives {} this way, where a default Json would give null.
    Json stats = Json::object();
    for (const std::string& key : PlayerStat::GetListOfStats()) {
        stats[key] = player.GetPlayerStat(key);
    }
    dump["stats"] = stats;
}

// The claimed levels of the achievements, in table order.
Json ClaimedAchievements(PlayerData& player) {
    // A level's position is the achievement's index, so one is pushed for each achievement
    // whatever its level; skipping one would shift those after it.
    Json levels = Json::array();
    AchievementProccessor& achievements = player.Achievements();
    for (int i = 0; i < achievements.GetAchievementsCount(); ++i) {
        levels.push_back(achievements.GetAchievementData(i).GetCurrentLevel());
    }
    return levels;
}

int WaitingCoins(const platform::Scene* scene) {
    int count = 0;
    if (scene != nullptr) {
        for (const GoldCoinScript* coin : scene->FindObjectsOfType<GoldCoinScript>(true)) {
            // A coin found in the scene may already be collected: with five found and two of them
            // collected, the result is 3.
            count += coin->IsCollected() ? 0 : 1;
        }
    }
    return count;
}

// The tutorial whose overlay is open, by its id.
void AddTutorial(const platform::Scene* scene, Json& dump) {
    const TutorialProcessor* tutorials =
        scene != nullptr ? scene->FindObjectOfType<TutorialProcessor>(true) : nullptr;
    // Empty for either of two reasons, no processor in the scene or no tutorial shown; the dump
    // gives null for both.
    const std::optional<int> shown =
        tutorials != nullptr ? tutorials->GetShownTutorial() : std::nullopt;
    if (shown) {
        dump["tutorial"] = *shown;
    } else {
        dump["tutorial"] = nullptr;
    }
}

} // namespace

void GameStateDump::AddTo(StateDump& dump) {
    dump.AddPart([](platform::Engine& engine, Json& json) {
        // Has to come before PlayerData::Get, so that the player is asked for only while a session
        // exists.
        if (!GameSession::Exists()) {
            return;
        }
        PlayerData& player = PlayerData::Get();
        // May be null; each helper that takes the scene tests for that before searching it.
        const platform::Scene* scene = engine.CurrentScene();
        AddProgress(player, json);
        AddBattle(scene, json);
        AddWindows(scene, json);
        AddItemsAndAbilities(player, json);
        AddShop(scene, json);
        AddStats(player, json);
        json["droppedCoins"] = WaitingCoins(scene);
        json["daily"] = {{"streak", player.GetDailyRewardStreak()},
                         {"day", player.GetDailyRewardAddedDay()}};
        json["pauseTime"] = player.GetPauseTime();
        json["achievements"] = ClaimedAchievements(player);
        AddTutorial(scene, json);
    });
}

} // namespace tapquest
