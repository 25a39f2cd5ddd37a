/*
 * Runs one enemy's life in the fight, from its look and reward to its removal. Start fixes the
 * picture, reward and rest position that later code reads, so it has to run before the first
 * Update. Taps from the pointer, the keyboard or the auto-click go through Tap, while timed damage
 * goes through Damage. Both end in Strike, which lowers the health and triggers the defeat once.
 * The defeat drops the coins at once and starts a fade that destroys the object when it ends. Size
 * and position are computed afresh each frame from the values saved in Start, so squash and
 * breathing never add up to a drift.
 */
#include "battle/EnemyScript.h"

#include "battle/GameSound.h"
#include "battle/GoldCoinScript.h"
#include "core/GameEvents.h"
#include "core/ModalState.h"
#include "core/StoredNumber.h"
#include "core/TextWithNumber.h"
#include "core/TexturesScript.h"
#include "core/Tools.h"
#include "economy/Economics.h"
#include "economy/LevelRules.h"
#include "economy/PlayerAbility.h"
#include "economy/PlayerItem.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Material.h"
#include "platform/Scene.h"
#include "platform/Screen.h"
#include "platform/SpriteRenderer.h"
#include "platform/Text.h"
#include "platform/TweenService.h"
#include "player/PlayerData.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>

namespace tapquest {

namespace {

constexpr const char* GUI_CANVAS = "GuiCanvas";

// Monster sprites that stand a little low or high in their pictures.
constexpr int MONSTER_SUNK_FIRST = 11;
constexpr int MONSTER_SUNK_SECOND = 12;
constexpr int MONSTER_RAISED = 13;

// Coin shares of a defeated enemy's reward: two coins or three.
constexpr float SHARE_LARGE = 0.66f;
constexpr float SHARE_SMALL = 0.33f;

// Turns a missing scene object into an exception that names it, so callers can use the reference
// without a null test.
platform::GameObject& FindRequired(const platform::Scene& scene, const char* name) {
    platform::GameObject* found = scene.Find(name);
    if (found == nullptr) {
        throw std::runtime_error(std::string("The game scene has no object named ") + name);
    }
    return *found;
}

} // namespace

// Creation

void EnemyScript::Start() {
    PlayerData& player = PlayerData::Get();
    const int level = player.GetCurrentGameLevel();
    // The random draw stands first in the condition, so it is used up on boss levels too, although
    // a boss can't turn golden.
    if (Tools::GetRandom() < GOLDEN_CHANCE && !LevelRules::IsBossLevel(level)) {
        isGolden_ = true;
    }
    // Bosses pay what an ordinary enemy of their level pays.
    reward_ =
        Economics::CalculateEnemyReward(level, false, isGolden_) * player.GetEnemyRewardModifier();

    const auto* textures = GetScene().FindObjectOfType<TexturesScript>(true);
    if (textures == nullptr) {
        throw std::runtime_error("The game scene has no TexturesScript");
    }
    platform::SpriteRenderer& renderer = Renderer();
    SetUpMaterial(renderer, *textures);

    // The draw happens for golden enemies too, so the random sequence does not depend on it.
    const int q = level / LevelRules::BOSS_LEVEL;
    // The upper bound is exclusive, so three neighbouring pictures are possible, and the window
    // moves on by one every BOSS_LEVEL levels. With q = 4 the draw gives 4, 5 or 6; if there are 5
    // sprites, the remainder below turns these into 4, 0 or 1.
    const int h = Tools::GetRandom(q, q + 3);
    const int count = static_cast<int>(textures->monsterSprites_.size());
    if (count == 0) {
        throw std::runtime_error("TexturesScript has no monster sprites");
    }
    const int i = h % count;
    if (!isGolden_) {
        // Called while the renderer still holds the template's sprite; the offset is scaled by the
        // height measured at this moment.
        InitOffset(i);
    }
    renderer.sprite = isGolden_ ? textures->goldenMonsterSprite_
                                : textures->monsterSprites_[static_cast<std::size_t>(i)];

    // Measured after the final sprite is in place. A drawn height of 3.0 gives a rest position of
    // 2.4.
    baseY_ = renderer.WorldBounds().height - BASE_Y_SINK;
    GetTransform().SetPosition({0.0f, baseY_});
    // The automatic damage counts from now. Without this the first slice would be paid for all the
    // time since the clock's zero.
    lastAutoAttackTime_ = Tools::GetMs();
    baseScale_ = GetTransform().localScale;

    enemyShadow_ = GetScene().Find("EnemyShadow");
    if (auto* shadow =
            enemyShadow_ ? enemyShadow_->GetComponent<platform::SpriteRenderer>() : nullptr) {
        // The shadow is a scene object that outlives the enemy, and the previous enemy's fade left
        // it transparent.
        shadow->color = platform::Color::White();
    }
}

// Prepares the dissolve effect. It has to run before Start swaps the sprite, because it reads the
// template sprite's place on the atlas page. A renderer without a material is left as it is.
void EnemyScript::SetUpMaterial(platform::SpriteRenderer& renderer,
                                const TexturesScript& textures) {
    if (renderer.material == nullptr) {
        return;
    }
    platform::Material& material = *renderer.material;
    material.SetTexture("_NoiseTex", textures.displacement_);
    material.SetFloat("_Fade", 1.0f);
    // The template's own sprite, before the monster replaces it.
    if (renderer.sprite && textureSize_.x > 0.0f && textureSize_.y > 0.0f) {
        const platform::Rect& rect = renderer.sprite->atlasRect;
        // Pixels become fractions of the page: x = 64 on a page 1024 wide gives 0.0625. The second
        // pair holds the width and height, not the far corner.
        material.SetFloat("_tu1", rect.x / textureSize_.x);
        material.SetFloat("_tv1", rect.y / textureSize_.y);
        material.SetFloat("_tu2", rect.width / textureSize_.x);
        material.SetFloat("_tv2", rect.height / textureSize_.y);
    }
}

// Turns offsetY_ from a share of the height into world units. Picture 13 at a height of 3 is
// raised by 0.3, and pictures 11 and 12 are lowered by 0.21. Other pictures keep the share set by
// the template. A second call would scale the result again.
void EnemyScript::InitOffset(int monsterIndex) {
    if (monsterIndex == MONSTER_SUNK_FIRST || monsterIndex == MONSTER_SUNK_SECOND) {
        offsetY_ = -0.07f;
    } else if (monsterIndex == MONSTER_RAISED) {
        offsetY_ = 0.1f;
    }
    offsetY_ *= Renderer().WorldBounds().height;
}

void EnemyScript::SetHealth(double health) {
    health_ = health;
    baseHealth_ = health;
}

// Every frame

void EnemyScript::Update() {
    // Damage comes before the scaling, so a hit shows its squash in the same frame.
    DetectTap();
    UpdateAutoAttack();
    const float dt = Tools::GetDt();
    if (currentScaleCoef_ < 1.0f) {
        // From 0.9 the recovery takes 10 units of dt in total. The last step may end slightly
        // above 1, where the growth stops.
        currentScaleCoef_ += dt * 0.01f;
    }
    // Breathing: the height swings between minEffectScale_ and 1.
    baseEffectScale_ += currentEffectScaleSpeed_ * dt;
    // The speed's sign is part of the test, so a value still outside the range after a turn isn't
    // turned back again on the next frame.
    if ((baseEffectScale_ > 1.0f && currentEffectScaleSpeed_ > 0.0f) ||
        (baseEffectScale_ < minEffectScale_ && currentEffectScaleSpeed_ < 0.0f)) {
        currentEffectScaleSpeed_ = -currentEffectScaleSpeed_;
    }
    UpdateScale();
}

// Combines the saved scale, the breathing and the hit squash; only the height changes. With a base
// scale of 1, no breathing and a squash of 0.9, a sprite 3 units high is drawn at 0.9 of its
// height and placed 0.3 lower.
void EnemyScript::UpdateScale() {
    currentScaleVector_ = {baseScale_.x, baseEffectScale_ * (baseScale_.y * currentScaleCoef_)};
    GetTransform().localScale = currentScaleVector_;
    // The enemy sinks as its height shrinks.
    const platform::SpriteRenderer& renderer = Renderer();
    const float spriteHeight = renderer.sprite ? renderer.sprite->WorldSize().y : 0.0f;
    GetTransform().SetPosition(
        {offsetX_, baseY_ + offsetY_ - spriteHeight * (baseScale_.y - currentScaleVector_.y)});
}

// Both buttons pressed in the same frame count as one tap. The press that first fills the
// rectangle may land anywhere, even beside the enemy.
void EnemyScript::DetectTap() {
    const platform::Input& input = GetScene().GetInput();
    if (!input.GetButtonDown(platform::Input::PRIMARY) &&
        !input.GetButtonDown(platform::Input::SECONDARY)) {
        return;
    }
    // Taken once: later taps use the same rectangle although the enemy breathes.
    if (!initializedBounds_) {
        cachedBounds_ = Renderer().WorldBounds();
        initializedBounds_ = true;
    }
    cachedRect_ = cachedBounds_;
    const platform::Vector2 pointer = Tools::GetMouseWorldPosition();
    // While a modal is open, presses don't reach the enemy behind it.
    if (Tools::RectContainsPoint(cachedRect_, pointer.x, pointer.y) && ModalState::IsEmpty()) {
        DamageByPlayer(false);
    }
}

// Pays for the whole time since the last slice, so a late frame loses no damage: 50 per second
// over 120 ms deals 6. The hit isn't animated.
void EnemyScript::UpdateAutoAttack() {
    const float now = Tools::GetMs();
    const float elapsed = now - lastAutoAttackTime_;
    if (elapsed <= AUTO_ATTACK_SLICE_MS) {
        return;
    }
    const double perSecond =
        PlayerData::Get().CalculateTotalItemTypeEffectValue(PlayerItem::TYPE_AUTO_ATTACK);
    Damage(perSecond * elapsed / 1000.0, false);
    lastAutoAttackTime_ = now;
}

// Taps and damage

void EnemyScript::DamageByPlayer(bool autoclick) {
    Tap(autoclick, Tools::GetMouseScreenPosition());
}

void EnemyScript::DamageByKey() {
    const platform::Camera* camera = platform::Camera::Main(GetScene());
    if (camera == nullptr) {
        throw std::logic_error("The enemy's place on screen needs a camera in the scene");
    }
    Tap(false, camera->WorldToScreenPoint(Renderer().WorldBounds().Center()));
}

// The shared path of all taps. A defeated enemy stays on screen while it fades, and the early
// return keeps taps in that time from making sounds, counting in the statistics or paying coins.
void EnemyScript::Tap(bool autoclick, platform::Vector2 shownAt) {
    if (health_ <= 0.0) {
        return;
    }
    GameSound* sound = GetGameSound();
    if (autoclick) {
        const float now = Tools::GetMs();
        if (now - lastAutoclickSoundTime_ > AUTOCLICK_SOUND_INTERVAL_MS) {
            lastAutoclickSoundTime_ = now;
            if (sound != nullptr) {
                sound->PlaySoundAttack(0.2f);
            }
        }
    } else if (sound != nullptr) {
        sound->PlaySoundAttack(0.7f);
    }

    PlayerData& player = PlayerData::Get();
    player.IncreasePlayerStat("stat_taps_on_enemies");
    // Kept in a variable because the coin ability below pays by the same damage, even if the enemy
    // had less health left.
    const double damage = player.CalculateTotalClickAttack();
    Strike(damage, shownAt);

    // Both pay even when this tap has just defeated the enemy.
    if (Tools::GetRandom() < player.CalculateChanceToGenerateCoinOnClick()) {
        GenerateCoinWithRewardCoef(player.CalculateCoinOnClickRewardCoef());
    }
    if (player.IsPlayerAbilityActive(PlayerAbility::ABILITY_COIN_CLICK)) {
        // These coins go straight to the player, with no coin on screen. Damage 30 with a
        // coefficient of 0.05 gives 1.5, cut to 1; smaller products still pay 1.
        const int coins =
            Tools::TruncateToInt(std::max(1.0, damage * player.CalculateAbilityCoinClickCoef()));
        player.AddCoins(coins, true);
    }
}

void EnemyScript::Damage(double damage, bool animate) {
    Strike(damage, animate ? std::optional(Tools::GetMouseScreenPosition()) : std::nullopt);
}

void EnemyScript::Strike(double damage, std::optional<platform::Vector2> shownAt) {
    // Written as a negation so that NaN is refused along with zero and negative damage. The health
    // test makes later hits do nothing, which keeps the defeat to a single run.
    if (!(damage > 0.0) || health_ <= 0.0) {
        return;
    }
    health_ -= damage;
    if (health_ < 0.0) {
        health_ = 0.0;
    }
    // The exact comparison works because overkill was just set to 0.
    if (health_ == 0.0) {
        OnEnemyDestroyed();
    }
    if (!shownAt) {
        return;
    }
    // A hit while still recovering above 0.95 squashes again.
    if (currentScaleCoef_ > 0.95f) {
        // Hits between 0.9 and 0.95 leave the recovery running, so fast tapping doesn't pin the
        // enemy at its lowest height.
        currentScaleCoef_ = HIT_SCALE_COEF;
    }
    ShowHitEffect(*shownAt);
    ShowDamageLabel(damage, *shownAt);
}

void EnemyScript::ShowHitEffect(platform::Vector2 at) {
    const platform::Camera* camera = platform::Camera::Main(GetScene());
    if (!damageAnimation_ || camera == nullptr) {
        return;
    }
    platform::GameObject& effect = GetScene().Instantiate(damageAnimation_, &GetGameObject());
    effect.GetTransform().SetPosition(camera->ScreenToWorldPoint(at));
    // The wait of 1 second is longer than the 0.7-second death fade, so the effect can be gone
    // before its time is up. RemoveAfter therefore holds a Ref and tests it after the wait.
    StartRoutine(RemoveAfter(effect, 1.0));
}

platform::Routine EnemyScript::RemoveAfter(platform::Ref<platform::GameObject> object,
                                           double seconds) {
    co_await platform::WaitSeconds{seconds};
    if (object) {
        GetScene().Destroy(*object);
    }
}

// Sends a number flying from the hit in an arc, shrinking to nothing within the same second. A
// label without a text component still flies.
void EnemyScript::ShowDamageLabel(double damage, platform::Vector2 at) {
    if (!damageLabel_) {
        return;
    }
    platform::Scene& scene = GetScene();
    platform::GameObject& label = scene.Instantiate(damageLabel_, &GuiCanvas());
    label.GetTransform().SetPosition(at);
    if (auto* text = label.GetComponentInChildren<platform::Text>()) {
        text->SetText(Tools::NumberToString(damage));
    }

    // Distances follow the window's height. At 1000 pixels the number lands 200 to 299 pixels to
    // the side and 100 to 149 higher. A draw of 1 sends it left, 2 right.
    const int height = scene.GetScreen().Height();
    const int tenth = static_cast<int>(std::floor(0.1 * height));
    const int a = Tools::GetRandom(1, 3);
    const int b = Tools::GetRandom(0, tenth);
    const int c = Tools::GetRandom(tenth, static_cast<int>(std::floor(0.15 * height)));
    const float side = a == 1 ? -1.0f : 1.0f;
    const float sideways = static_cast<float>(b + static_cast<int>(std::floor(0.2 * height)));
    // Window pixels count down: the number flies up and to one side.
    const platform::Vector2 target{at.x + side * sideways, at.y - static_cast<float>(c)};
    const float rise = 0.1f * static_cast<float>(height) + static_cast<float>(c);

    platform::Ref<platform::GameObject> shown(label);
    // The callback holds a Ref, not the label itself, since the label may have been destroyed by
    // other means before the jump ends.
    scene.Tweens().Jump(label.GetTransform(), target, -rise, 1, 1.0f).OnComplete([shown] {
        if (shown) {
            shown->GetScene().Destroy(*shown);
        }
    });
    scene.Tweens().Scale(label.GetTransform(), {0.0f, 0.0f}, 1.0f);
}

// Defeat

void EnemyScript::OnEnemyDestroyed() {
    PlayerData& player = PlayerData::Get();
    // Counted before the event is posted, so the number sent includes this kill.
    player.IncreasePlayerStat("stat_destroyed_enemies");
    GameEvents::Post(GameEvents::AnalyticsEvent{
        "game_event", "kill_enemy",
        StoredNumber::Format(player.GetPlayerStat("stat_destroyed_enemies"))});
    if (GameSound* sound = GetGameSound()) {
        sound->PlayDeathSound(isGolden_);
    }
    const int level = player.GetCurrentGameLevel();
    if (LevelRules::IsBossLevel(level)) {
        // Only a boss at the highest level ever reached, across reincarnations, pays.
        if (player.GetMaximumReachedLevelTotal() == level) {
            GrantFirstBossReward(level);
        }
        player.IncreasePlayerStat("stat_destroyed_bosses");
    }

    platform::Ref<platform::GameObject> self(GetGameObject());
    // The step callback holds a bare this, so the tween is linked to the object and must not
    // outlive it. The health is already 0 here, which keeps the fading enemy from being hit again.
    GetScene()
        .Tweens()
        .Value(1.0f, 0.0f, DISAPPEAR_SECONDS, [this](float f) { OnDisappear(f); })
        .SetEase(platform::Ease::Linear)
        .SetLink(GetGameObject())
        .OnComplete([self] {
            if (self) {
                self->GetScene().Destroy(*self);
            }
        });
    DropCoins();
}

// Levels count from 0 but are shown from 1, hence the + 1: level 9 is shown as 10 and would also
// give the gacha pull.
void EnemyScript::GrantFirstBossReward(int level) {
    PlayerData& player = PlayerData::Get();
    player.AddCurrency(PlayerItem::CURRENCY_CRYSTALS, FIRST_BOSS_CRYSTALS);
    const std::string shownLevel = std::to_string(level + 1);
    GameEvents::Post(GameEvents::RewardToShow{
        TextWithNumber::Fill(Tools::GetString("FirstBossDefeatReward"), shownLevel),
        PlayerItem::CURRENCY_CRYSTALS, FIRST_BOSS_CRYSTALS});
    // Every tenth level's first boss also gives a gacha pull.
    if ((level + 1) % FIRST_BOSS_GACHA_PERIOD == 0) {
        player.AddGachaCount(
            1,
            TextWithNumber::Fill(Tools::GetString("FirstLevelCompletionGachaReward"), shownLevel));
    }
}

// Splits the reward at random into two coins or three. Each coin's worth is rounded up, so the sum
// can exceed the reward: 10 becomes 7 + 4 or 4 + 4 + 4. A reward of 2 or less stays in one coin.
void EnemyScript::DropCoins() {
    if (reward_ > 2.0) {
        const float r1 = Tools::GetRandom();
        const float r2 = Tools::GetRandom();
        if (r1 > r2) {
            GenerateCoinWithRewardCoef(SHARE_LARGE);
            GenerateCoinWithRewardCoef(SHARE_SMALL);
        } else {
            GenerateCoinWithRewardCoef(SHARE_SMALL);
            GenerateCoinWithRewardCoef(SHARE_SMALL);
            GenerateCoinWithRewardCoef(SHARE_SMALL);
        }
    } else {
        GenerateCoinWithRewardCoef(1.0f);
    }
}

void EnemyScript::GenerateCoinWithRewardCoef(float coef) {
    if (!goldCoinPrefab_) {
        return;
    }
    const double worth = std::max(1.0, std::ceil(reward_ * coef));
    platform::GameObject& canvas = GuiCanvas();
    // Checked before anything is created, so a full screen gets no new coin and the worth isn't
    // lost.
    if (GoldCoinScript* waiting = GoldCoinScript::OldestWaitingIfFull(canvas, maxWaitingCoins_)) {
        waiting->AddReward(worth);
        return;
    }
    platform::Scene& scene = GetScene();
    platform::GameObject& coin = scene.Instantiate(goldCoinPrefab_, &canvas);
    // The coin jumps out of the enemy to its landing spot.
    if (const platform::Camera* camera = platform::Camera::Main(scene)) {
        coin.GetTransform().SetPosition(
            camera->WorldToScreenPoint(Renderer().WorldBounds().Center()));
    }
    if (auto* script = coin.GetComponent<GoldCoinScript>()) {
        script->SetReward(worth);
    }
}

// Looks the renderer up with a null test instead of calling Renderer(), which would throw in the
// middle of the fade.
void EnemyScript::OnDisappear(float f) {
    if (auto* shadow =
            enemyShadow_ ? enemyShadow_->GetComponent<platform::SpriteRenderer>() : nullptr) {
        shadow->color = {1.0f, 1.0f, 1.0f, f};
    }
    if (platform::SpriteRenderer* renderer =
            GetGameObject().GetComponent<platform::SpriteRenderer>();
        renderer != nullptr && renderer->material != nullptr) {
        renderer->material->SetFloat("_Fade", f);
    }
}

// The separate flag also remembers a failed search, so a scene without sound isn't searched again
// on each tap. Callers have to test the result for null.
GameSound* EnemyScript::GetGameSound() {
    if (!gameSoundLookedUp_) {
        gameSound_ = GetScene().FindObjectOfType<GameSound>();
        gameSoundLookedUp_ = true;
    }
    return gameSound_.Get();
}

platform::SpriteRenderer& EnemyScript::Renderer() const {
    platform::SpriteRenderer* renderer = renderer_.Of(GetGameObject());
    if (renderer == nullptr) {
        throw std::logic_error("An enemy needs a sprite renderer on its own object");
    }
    return *renderer;
}

// Searched by name on each call and not kept; throws when the scene has no such object.
platform::GameObject& EnemyScript::GuiCanvas() const {
    return FindRequired(GetScene(), GUI_CANVAS);
}

} // namespace tapquest
