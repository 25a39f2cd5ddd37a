#pragma once

#include "game/LogMessageFilter.h"
#include "game/TimeAwayRewards.h"
#include "platform/CachedComponent.h"
#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/ObjectTemplate.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class GameObject;
class Text;
} // namespace platform

namespace tapquest {

class ButtonAbilityScript;
class EnemyScript;
class PanelFillScript;

// The game controller, one in the game scene: when it starts it brings the game up in a fixed
// order, and every frame it shows the newest hidden window, runs the boss timer and the
// offline and daily rewards, the automatic taps, replaces a defeated enemy with the next wave or
// level, and rewrites the head-up display labels whose values changed; after every component's
// update it hands on the frame's game events.
class Logic : public platform::Component {
public:
    // Seconds allowed to beat a boss.
    static constexpr float BOSS_TIMER = 30.0f;
    // Levels whose reaching asks for a store review (shown as 11 and 91).
    static constexpr int RATE_LEVEL_FIRST = 10;
    static constexpr int RATE_LEVEL_SECOND = 90;

    // Makes this scene the one the game session reaches its components through.
    void Awake() override;
    // The start-up sequence.
    void Start() override;
    void Update() override;
    // The frame's named step for what the rules reported: after every component's update, the
    // frame's game events are handed on (windows, level changes, analytics, the review).
    void LateUpdate() override;
    void OnDestroy() override;
    // The application went to the background or came back, or is closing: the time away is
    // stored, and a return is paid on the next frame without a window.
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    // Moves the game to `level` (negative means 0), replacing the enemy at once; the wave
    // counter is kept. Called by the frame loop, the boss timer and the level panel.
    void SetLevel(int level);
    // Clears the scene after a reincarnation: dropped coins go unpaid, the game restarts at
    // level 0.
    void OnReincarnation();
    // Re-applies the player data after imported progress replaced it.
    void OnPlayerDataLoaded();

    // The live enemy, or null once it has removed itself.
    EnemyScript* GetCurrentEnemy() const;
    // The ability button at `index`, top to bottom, or null past the column or before it is
    // laid out.
    ButtonAbilityScript* GetAbilityButton(std::size_t index) const;
    float GetBossTimer() const { return bossTimer_; }
    bool IsInitialized() const { return initialized_; }

    // Scene data: the enemy's template.
    std::shared_ptr<const platform::ObjectTemplate> EnemyPrefab;

private:
    void Initialize();
    void CreateEnemy();
    void FindHud();
    // Binds the ability buttons to the player's abilities by position. The first time it builds
    // the column: the scene's "ButtonAbility" is the first button, and each further one is a
    // copy of it one button-height lower, named "ButtonAbility2" to "ButtonAbility5". Later
    // calls only bind the same buttons again.
    void LayOutAbilityButtons();
    void UpdateBossTimer();
    void UpdateAutoClick();
    void UpdateNextEnemy();
    void UpdateHud();
    void PlayNewLevelSound();
    std::string FormatBossTimer() const;
    // Puts the repeat filter on the platform's log stream; a failure is logged and start-up
    // goes on.
    void InitAnalyticsLogExceptions();
    // Runs after every enemy is created: notes the compensation once an imported cloud snapshot
    // asks for it (nothing is paid for it, and nothing writes "compensated" yet).
    void CheckCompensation();

    platform::Ref<PanelFillScript> enemyHealthBar_;
    platform::Ref<platform::Text> playerAttackBar_;
    platform::Ref<platform::Text> playerAutoAttackBar_;
    platform::Ref<platform::Text> playerCoinsBar_;
    platform::Ref<platform::Text> playerCrystalsBar_;
    platform::Ref<platform::Text> playerSoulsBar_;
    platform::Ref<platform::Text> levelNumLabel_;
    platform::Ref<platform::Text> labelBossTimer_;
    platform::Ref<platform::GameObject> currentEnemy_;
    // The enemy's script, asked for several times a frame.
    mutable platform::CachedComponent<EnemyScript> currentEnemyScript_;
    // The ability buttons, top to bottom; empty until the first layout.
    std::vector<platform::Ref<platform::GameObject>> abilityButtons_;
    float bossTimer_ = BOSS_TIMER;
    bool initialized_ = false;
    double cached_health_ = -1.0;
    double cached_click_base_attack_ = -1.0;
    double cached_total_auto_attack_ = -1.0;
    double cached_coins_ = -1.0;
    double cached_diamonds_ = -1.0;
    double cached_souls_ = -1.0;
    int cached_level_ = -1;
    float lastAutoclickTime = 0.0f;
    int currentLevel_ = 0;
    TimeAwayRewards timeAwayRewards_;
    LogMessageFilter logFilter_;
    // The log subscription of the filter; -1 while there is none.
    int logSubscription_ = -1;
    bool snapshotImported_ = false;
    bool checkedCompensation_ = false;
};

} // namespace tapquest
