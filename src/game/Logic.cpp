/*
 * Drives the game scene from one component: Awake registers the scene with the session, Start
 * builds the enemy, labels and buttons, and Update then runs the rules each frame. The current
 * level lives in the player data; here it changes only through SetLevel, which replaces the enemy
 * in the same call. Update stays idle until Initialize has finished, because the frame steps use
 * label references without checking them. Within a frame the automatic tap comes before the search
 * for a missing enemy, and the labels are written last, so they show what the earlier steps left
 * behind.
 */
#include "game/Logic.h"

#include "battle/EnemyScript.h"
#include "battle/GameSound.h"
#include "battle/GoldCoinScript.h"
#include "core/GameSession.h"
#include "core/Tools.h"
#include "core/Vocab.h"
#include "economy/Economics.h"
#include "economy/LevelRules.h"
#include "economy/PlayerItem.h"
#include "game/GameEventRouter.h"
#include "game/KeyboardShortcuts.h"
#include "meta/TutorialProcessor.h"
#include "platform/FrameClock.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/Text.h"
#include "platform/TweenService.h"
#include "platform/portable/FloatChars.h"
#include "player/PlayerAbilities.h"
#include "player/PlayerData.h"
#include "player/StorageProcessor.h"
#include "services/AnalyticsActivator.h"
#include "services/WebApi.h"
#include "ui/ButtonAbilityScript.h"
#include "ui/ItemShop.h"
#include "ui/PanelFillScript.h"
#include "ui/WindowGui.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <exception>
#include <stdexcept>

namespace tapquest {

namespace {

// A float as the log shows it: the shortest text that reads back as the same value.
std::string FloatText(float value) {
    char buffer[32];
    const auto result = platform::FloatChars::ToChars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// A missing object becomes an exception that carries its name, so an incomplete scene stops
// start-up instead of failing later on a null reference.
platform::GameObject& FindRequired(const platform::Scene& scene, const char* name) {
    platform::GameObject* found = scene.Find(name, true);
    if (found == nullptr) {
        throw std::runtime_error(std::string("The game scene has no object named ") + name);
    }
    return *found;
}

platform::Text& FindLabel(const platform::Scene& scene, const char* name) {
    auto* label = FindRequired(scene, name).GetComponentInChildren<platform::Text>(true);
    if (label == nullptr) {
        throw std::runtime_error(std::string("The scene object ") + name + " has no text label");
    }
    return *label;
}

// Rewrites `label` only when `value` differs from what it showed last.
void Refresh(platform::Text& label, double value, double& cached) {
    // The caches start at -1, so a first value of 0 still gets written.
    if (value != cached) {
        cached = value;
        label.SetText(Tools::NumberToString(value));
    }
}

// Shows the weapons tab of the scene's item shop, built afresh from the player data.
void InitializeItemShop(const platform::Scene& scene) {
    // A scene without a shop is accepted, unlike one lacking the objects that FindRequired looks
    // up.
    if (ItemShop* shop = scene.FindObjectOfType<ItemShop>(true)) {
        shop->Initialize();
    }
}

} // namespace

void Logic::Awake() {
    GameSession::Current().SetScene(&GetScene());
    // Player data loaded while the scene was built could not reach the cloud-save service yet;
    // player data loaded from now on asks by itself.
    if (GameSession::Current().Has<PlayerData>()) {
        PlayerData::Get().Storage().LoadData();
    }
    WantLateUpdate();
}

void Logic::OnDestroy() {
    if (logSubscription_ != -1) {
        // The subscribed callback captures this component's bare pointer, so it must be gone
        // before the component is.
        platform::Log::Unsubscribe(logSubscription_);
        logSubscription_ = -1;
    }
    // Cleared only while the session still points at this scene: if another scene has registered
    // itself in the meantime, clearing would cut the session off from the live one.
    if (GameSession::Exists() && GameSession::Current().GetScene() == &GetScene()) {
        GameSession::Current().SetScene(nullptr);
    }
}

// Start-up

void Logic::Start() {
    const float startTime = Tools::GetMs();
    platform::Log::Write("Start " + FloatText(startTime));
    // The launcher hands the chosen language (command line or system locale) to the services.
    Vocab::SetLang(WebApi::GetLanguage() == "ru" ? Vocab::RUSSIAN : Vocab::ENGLISH);
    // Loaded before Initialize, so that text looked up while the scene is being built is already
    // in the chosen language.
    Vocab::Load();
    Initialize();
    // The progress event goes out before activation; the analytics service keeps it until then.
    WebApi::SendPlayerProgressEvent("Loaded");
    AnalyticsActivator::Activate();
    InitAnalyticsLogExceptions();
    WebApi::InitRewardedAds();
    platform::Log::Write("On Initialized Sdk");
    const float now = Tools::GetMs();
    platform::Log::Write("Launched Game " + FloatText(now) + FloatText(now - startTime) + "ms");
    // This only arms the offline reward; the first Update that finds no window open settles it.
    timeAwayRewards_.OnLaunch();
}

// OnDestroy needs the returned id to release the callback. If Subscribe throws, the assignment
// never happens, the id stays -1 and there is nothing to release.
void Logic::InitAnalyticsLogExceptions() {
    try {
        // The platform's log lines carry no stack trace.
        logSubscription_ = platform::Log::Subscribe(
            [this](const std::string& line) { logFilter_.LogAnalyticsException(line, ""); });
    } catch (const std::exception& error) {
        platform::Log::Error(std::string("Log subscription error ") + error.what());
    }
}

void Logic::OnApplicationPause(bool paused) {
    timeAwayRewards_.OnApplicationPause(paused);
}

void Logic::OnApplicationQuit() {
    timeAwayRewards_.OnApplicationQuit();
}

// The flag is set last, so an exception from any step leaves Update idle and makes
// OnPlayerDataLoaded return early.
void Logic::Initialize() {
    platform::Log::Write("Start initialization");
    platform::Log::Write("InitializePlayerData");
    // The result is dropped; the call puts the player data in place before the steps below read
    // the level and the abilities from it.
    PlayerData::Get();
    WindowGui::Get().Initialize();
    CreateEnemy();
    FindHud();
    GetGameObject().AddComponent<TutorialProcessor>();
    GetGameObject().AddComponent<KeyboardShortcuts>();
    LayOutAbilityButtons();
    InitializeItemShop(GetScene());
    initialized_ = true;
    platform::Log::Write("Finish initialization");
}

void Logic::FindHud() {
    const platform::Scene& scene = GetScene();
    auto* healthBar =
        FindRequired(scene, "EnemyHealthBar").GetComponentInChildren<PanelFillScript>(true);
    if (healthBar == nullptr) {
        throw std::runtime_error("The scene object EnemyHealthBar has no PanelFillScript");
    }
    enemyHealthBar_ = healthBar;
    playerAttackBar_ = FindLabel(scene, "PlayerAttackBar");
    playerAutoAttackBar_ = FindLabel(scene, "PlayerAutoAttackBar");
    playerCoinsBar_ = FindLabel(scene, "PlayerCoinsBar");
    playerCrystalsBar_ = FindLabel(scene, "PlayerCrystalsBar");
    playerSoulsBar_ = FindLabel(scene, "PlayerSoulsBar");
    levelNumLabel_ = FindLabel(scene, "TextLevelNum");
    labelBossTimer_ = FindLabel(scene, "LabelBossTimer");
}

void Logic::LayOutAbilityButtons() {
    PlayerAbilities::List& abilities = PlayerData::Get().GetPlayerAbilities();
    const platform::Scene& scene = GetScene();
    if (abilityButtons_.empty()) {
        platform::GameObject& first = FindRequired(scene, "ButtonAbility");
        platform::GameObject& canvas = FindRequired(scene, "GuiCanvas");
        abilityButtons_.emplace_back(first);
        const float height = first.GetRectTransform()->Size().y;
        for (std::size_t i = 1; i < abilities.size(); ++i) {
            // Copies are taken before any button is bound, so none starts out with the first
            // ability's state.
            platform::GameObject& copy = GetScene().Copy(first, &canvas);
            // Numbered from the second, so scripts and look-ups reach each button by name.
            copy.SetName(first.Name() + std::to_string(i + 1));
            // Each copy starts at the first button's position, so the offset is counted from
            // there: with a height of 60, the second button sits 60 lower and the fifth 240 lower.
            copy.GetRectTransform()->anchoredPosition.y -= static_cast<float>(i) * height;
            abilityButtons_.emplace_back(copy);
        }
    }
    // Both sizes are checked because the column keeps the length of its first layout, whatever the
    // list holds on a later call.
    for (std::size_t i = 0; i < abilityButtons_.size() && i < abilities.size(); ++i) {
        platform::GameObject* button = abilityButtons_[i].Get();
        auto* script = button == nullptr ? nullptr : button->GetComponent<ButtonAbilityScript>();
        if (script == nullptr) {
            throw std::runtime_error("The ability button has no ButtonAbilityScript");
        }
        script->Initialize(abilities[i]);
    }
}

ButtonAbilityScript* Logic::GetAbilityButton(std::size_t index) const {
    platform::GameObject* button =
        index < abilityButtons_.size() ? abilityButtons_[index].Get() : nullptr;
    // Null also stands for a button whose object is gone or that has no script, so callers need a
    // single check.
    return button == nullptr ? nullptr : button->GetComponent<ButtonAbilityScript>();
}

// Takes the level from the player data, not from currentLevel_, so a new level has to be stored
// there first. It does not remove an earlier enemy; SetLevel does that before calling.
void Logic::CreateEnemy() {
    if (!EnemyPrefab) {
        throw std::logic_error("Logic has no enemy template");
    }
    platform::GameObject& enemy = GetScene().Instantiate(EnemyPrefab);
    currentEnemy_ = enemy;
    auto* script = enemy.GetComponent<EnemyScript>();
    if (script == nullptr) {
        throw std::logic_error("The enemy template builds no EnemyScript");
    }
    script->SetHealth(Economics::CalculateEnemyHealth(PlayerData::Get().GetCurrentGameLevel(),
                                                      /*applyBossModifier=*/true));
    CheckCompensation();
}

void Logic::CheckCompensation() {
    if (snapshotImported_ && PlayerData::Get().LoadFlag("compensated")) {
        checkedCompensation_ = true;
    }
}

EnemyScript* Logic::GetCurrentEnemy() const {
    platform::GameObject* enemy = currentEnemy_.Get();
    // An enemy already marked for destruction counts as gone; otherwise it would hold back the
    // next wave and could still take automatic taps.
    if (enemy == nullptr || enemy->IsDestroying()) {
        return nullptr;
    }
    return currentEnemyScript_.Of(*enemy);
}

// Levels

void Logic::SetLevel(int level) {
    // Out-of-range requests are pulled to the nearest end: -3 becomes 0, and anything above
    // MAX_LEVEL becomes MAX_LEVEL.
    level = std::clamp(level, 0, LevelRules::MAX_LEVEL);
    currentLevel_ = level;
    if (platform::GameObject* enemy = currentEnemy_.Get()) {
        try {
            // Running tweens are finished while the enemy still exists. An exception from them is
            // logged, and the level change carries on.
            GetScene().Tweens().CompleteAll();
        } catch (const std::exception& error) {
            platform::Log::Error(std::string("Kill all error ") + error.what());
        }
        GetScene().Destroy(*enemy);
    }
    PlayerData& player = PlayerData::Get();
    // Must come before CreateEnemy, which reads the level back to work out the enemy's health.
    player.SetCurrentGameLevel(level);
    if (LevelRules::IsBossLevel(player.GetCurrentGameLevel())) {
        // Every SetLevel on a boss level restarts the timer, so repeating the same level also
        // begins with the full 30 seconds.
        bossTimer_ = BOSS_TIMER;
    }
    CreateEnemy();
}

void Logic::OnReincarnation() {
    LayOutAbilityButtons();
    for (GoldCoinScript* coin : GetScene().FindObjectsOfType<GoldCoinScript>(true)) {
        GetScene().Destroy(coin->GetGameObject());
    }
    SetLevel(0);
}

void Logic::OnPlayerDataLoaded() {
    platform::Log::Write("On Player Data Loaded");
    // Recorded before the early return, so a snapshot that arrives during start-up still counts
    // when Initialize creates the first enemy and CheckCompensation runs.
    snapshotImported_ = true;
    if (!initialized_) {
        platform::Log::Write("Still not initialized, skip");
        // Returning is enough here, since Initialize takes the level and the abilities from the
        // player data itself.
        return;
    }
    const int stored = PlayerData::Get().GetCurrentGameLevel();
    if (stored != currentLevel_) {
        platform::Log::Write("Reinitialize level");
        SetLevel(stored);
    }
    // Rebuilt even when the level is unchanged, because the imported data can differ in its items
    // alone.
    InitializeItemShop(GetScene());
    platform::Log::Write("Loaded player data");
}

// Frame loop

void Logic::Update() {
    if (!initialized_) {
        return;
    }
    WindowGui::Get().Update();
    PlayerData::Get().FollowWallClock();
    // The offline reward goes first; while its window is open, the daily check below returns at
    // once and waits.
    timeAwayRewards_.CheckRewardAfterResume();
    timeAwayRewards_.UpdateDailyReward();
    // A boss that runs out of time is replaced before this frame's automatic tap, which then lands
    // on the new enemy.
    UpdateBossTimer();
    UpdateAutoClick();
    // Placed after the tap, so an enemy defeated by it can be replaced within the same frame.
    UpdateNextEnemy();
    UpdateHud();
}

void Logic::LateUpdate() {
    GameEventRouter::DrainFrame();
}

void Logic::UpdateBossTimer() {
    const int level = PlayerData::Get().GetCurrentGameLevel();
    if (!LevelRules::IsBossLevel(level)) {
        labelBossTimer_->SetText("");
        return;
    }
    // Frame time: the timer stands still while the game is paused, but runs behind windows.
    bossTimer_ -= static_cast<float>(GetScene().Clock().DeltaTime());
    if (bossTimer_ <= 0.0f) {
        // The boss won: back to the level before it, which the player then farms.
        SetLevel(level - 1);
        WindowGui::Get().CreateWindowText(Tools::GetString("Info"),
                                          Tools::GetString("BossTimeout"));
    }
    labelBossTimer_->SetText(FormatBossTimer());
}

std::string Logic::FormatBossTimer() const {
    char buffer[32];
    // Always two decimals: 12.5 becomes "12.50", and where the separator is a comma the loop below
    // turns it into "12,50" before the unit is added.
    const auto result = platform::FloatChars::ToChars(buffer, buffer + sizeof buffer, bossTimer_,
                                                      std::chars_format::fixed, 2);
    std::string seconds(buffer, result.ptr);
    for (char& c : seconds) {
        if (c == '.') {
            c = Vocab::DecimalSeparator();
        }
    }
    return seconds + " " + Tools::GetString("Sec");
}

void Logic::UpdateAutoClick() {
    const int count = PlayerData::Get().CalculateAutoClickCount();
    // Besides skipping players without automatic taps, this keeps the division below from dividing
    // by zero.
    if (count < 1) {
        return;
    }
    // Whole milliseconds, rounded down: 3 taps a second give a gap of 333. A count above 1000
    // gives 0, which means one tap on every frame, the most this method can deliver.
    const int interval = 1000 / count;
    const float now = Tools::GetMs();
    if (now >= lastAutoclickTime + static_cast<float>(interval)) {
        // Set to the current time rather than moved on by one interval, so a long frame yields one
        // tap and no burst to catch up. The interval is used up even when there is no enemy to
        // hit.
        lastAutoclickTime = now;
        if (EnemyScript* enemy = GetCurrentEnemy()) {
            enemy->DamageByPlayer(true);
        }
    }
}

void Logic::UpdateNextEnemy() {
    // The missing enemy is itself the signal that a wave is over; no other call announces it here.
    if (GetCurrentEnemy() != nullptr) {
        return;
    }
    PlayerData& player = PlayerData::Get();
    const int level = player.GetCurrentGameLevel();
    if (LevelRules::IsLastWave(level, player.GetCurrentWave())) {
        // SetLevel keeps the wave counter, so the next level starts from its first wave only
        // because of this reset.
        player.ResetWave();
        PlayNewLevelSound();
        // Below the highest level reached the player farms: the level repeats. The last level
        // the game keeps repeats too.
        const bool advance =
            level == player.GetMaximumReachedLevel() && level < LevelRules::MAX_LEVEL;
        // With 7 as the highest level reached, finishing level 7 leads to 8, while finishing level
        // 5 starts level 5 again.
        const int next = advance ? level + 1 : level;
        SetLevel(next);
        // Tests the level about to start, so farming level 10 comes through here each time it
        // repeats; CanRate then decides whether to ask.
        if ((next == RATE_LEVEL_FIRST || next == RATE_LEVEL_SECOND) && player.CanRate()) {
            player.RateGame();
        }
    } else {
        player.IncrementWave();
        // The same level again, called for its side effect of creating the next wave's enemy.
        SetLevel(level);
    }
}

// Failures end in the log because an exception leaving this method would skip the SetLevel that
// follows, after the wave counter has already been reset.
void Logic::PlayNewLevelSound() {
    try {
        GameSound* sound = GetScene().FindObjectOfType<GameSound>();
        if (sound == nullptr) {
            throw std::runtime_error("the game scene has no GameSound");
        }
        sound->PlayNewLevelSound();
    } catch (const std::exception& error) {
        platform::Log::Error(std::string("New level sound error ") + error.what());
    }
}

void Logic::UpdateHud() {
    PlayerData& player = PlayerData::Get();
    if (const EnemyScript* enemy = GetCurrentEnemy()) {
        const double health = enemy->GetHealth();
        if (health != cached_health_) {
            cached_health_ = health;
            // Rounded up, so an enemy left with 0.4 health shows 1 and not 0.
            enemyHealthBar_->SetText(Tools::NumberToString(std::ceil(health)));
            // Divided as doubles and narrowed afterwards, so health beyond the range of a float
            // still gives a usable share: 50 of 200 fills 0.25.
            enemyHealthBar_->SetFillCoef(static_cast<float>(health / enemy->GetBaseHealth()));
        }
    }
    Refresh(*playerAttackBar_, player.CalculateTotalClickBaseAttack(), cached_click_base_attack_);
    Refresh(*playerAutoAttackBar_,
            player.CalculateTotalItemTypeEffectValue(PlayerItem::TYPE_AUTO_ATTACK),
            cached_total_auto_attack_);
    Refresh(*playerCoinsBar_, player.GetCurrency(PlayerItem::CURRENCY_COINS), cached_coins_);
    Refresh(*playerCrystalsBar_, player.GetCurrency(PlayerItem::CURRENCY_CRYSTALS),
            cached_diamonds_);
    Refresh(*playerSoulsBar_, player.GetCurrency(PlayerItem::CURRENCY_SOULS), cached_souls_);
    const int level = player.GetCurrentGameLevel();
    if (level != cached_level_) {
        cached_level_ = level;
        // Levels count from 0 inside and from 1 on screen, so 10 is shown as 11. Widening first
        // keeps the addition from overflowing an int.
        levelNumLabel_->SetText(std::to_string(static_cast<long long>(level) + 1));
    }
}

} // namespace tapquest
