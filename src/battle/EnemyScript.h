#pragma once

#include "battle/GoldCoinScript.h"
#include "platform/CachedComponent.h"
#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/ObjectTemplate.h"
#include "platform/Rect.h"
#include "platform/Routine.h"
#include "platform/SpriteRenderer.h"
#include "platform/Vector2.h"

#include <memory>
#include <optional>

namespace platform {
class GameObject;
class SpriteRenderer;
} // namespace platform

namespace tapquest {

class GameSound;
class TexturesScript;

// The one enemy on screen: it picks its look and whether it is golden when it starts, takes
// the player's taps and the automatic damage, squashes and breathes, shows hit effects and
// flying damage numbers, drops coins, and on defeat pays its reward as coins, counts the kill,
// grants the first-boss crystals, fades out and removes itself. The game controller notices
// the missing enemy and creates the next one.
class EnemyScript : public platform::Component {
public:
    // The golden roll succeeds for draws below this: 8 of the 100 values.
    static constexpr float GOLDEN_CHANCE = 0.075f;
    // A hit squashes the enemy to this share of its height.
    static constexpr float HIT_SCALE_COEF = 0.9f;
    // The enemy rests with its origin this far below its drawn height, in world units.
    static constexpr float BASE_Y_SINK = 0.6f;
    // Automatic damage is dealt in slices longer than this many milliseconds.
    static constexpr float AUTO_ATTACK_SLICE_MS = 100.0f;
    // An automatic tap is heard at most once per this many milliseconds.
    static constexpr float AUTOCLICK_SOUND_INTERVAL_MS = 200.0f;
    static constexpr float DISAPPEAR_SECONDS = 0.7f;
    // Crystals paid for beating a boss at the highest level ever reached.
    static constexpr double FIRST_BOSS_CRYSTALS = 3.0;
    // Shown levels that are multiples of this also give a gacha pull for their first boss.
    static constexpr int FIRST_BOSS_GACHA_PERIOD = 10;

    // Looks, golden roll, reward and rest position, once the controller has set the health.
    void Start() override;
    void Update() override;

    // The controller gives a new enemy its full health.
    void SetHealth(double health);
    double GetHealth() const { return health_; }
    double GetBaseHealth() const { return baseHealth_; }
    double GetReward() const { return reward_; }
    bool IsGolden() const { return isGolden_; }
    bool IsAlive() const { return health_ > 0.0; }

    // One tap: by the player (or a tutorial), or an automatic tap of the auto-click count. Its
    // hit shows at the pointer.
    void DamageByPlayer(bool autoclick = false);
    // The player's tap from the keyboard: the same tap, its hit shown on the enemy's middle, as
    // no pointer points at it.
    void DamageByKey();
    // Lowers the health; `animate` adds the squash, the hit effect and the damage number at the
    // pointer. The defeat runs exactly once, on the hit that brings the health to 0.
    void Damage(double damage, bool animate);
    // Drops one coin worth `coef` of the reward, at least 1; when the screen holds
    // maxWaitingCoins_ coins already, the oldest of them takes the worth instead.
    void GenerateCoinWithRewardCoef(float coef);
    // The scene's sound player, looked up once and kept; null when the scene has none.
    GameSound* GetGameSound();
    // One step of the death fade: 1 fully shown, 0 gone.
    void OnDisappear(float f);

    // Scene data, set by the enemy's template.
    std::shared_ptr<const platform::ObjectTemplate> damageAnimation_;
    std::shared_ptr<const platform::ObjectTemplate> damageLabel_;
    std::shared_ptr<const platform::ObjectTemplate> goldCoinPrefab_;
    // Past this many coins waiting on screen a drop joins the oldest of them.
    int maxWaitingCoins_ = GoldCoinScript::MAX_WAITING_COINS;
    float offsetX_ = 0.0f;
    float offsetY_ = 0.0f;
    // Pixel size of the atlas page the template's sprite lies on: the dissolve effect gets
    // the sprite's rectangle as fractions of it.
    platform::Vector2 textureSize_;

private:
    void InitOffset(int monsterIndex);
    void SetUpMaterial(platform::SpriteRenderer& renderer, const TexturesScript& textures);
    void DetectTap();
    void UpdateAutoAttack();
    void UpdateScale();
    void Tap(bool autoclick, platform::Vector2 shownAt);
    // Damage, animated at the window pixel `shownAt` when there is one.
    void Strike(double damage, std::optional<platform::Vector2> shownAt);
    void ShowHitEffect(platform::Vector2 at);
    platform::Routine RemoveAfter(platform::Ref<platform::GameObject> object, double seconds);
    void ShowDamageLabel(double damage, platform::Vector2 at);
    void OnEnemyDestroyed();
    void GrantFirstBossReward(int level);
    void DropCoins();
    platform::SpriteRenderer& Renderer() const;
    platform::GameObject& GuiCanvas() const;

    double health_ = 10.0;
    double baseHealth_ = 10.0;
    double reward_ = 0.0;
    bool isGolden_ = false;
    platform::Vector2 baseScale_{1.0f, 1.0f};
    float currentScaleCoef_ = 1.0f;
    float baseEffectScale_ = 1.0f;
    float minEffectScale_ = 0.98f;
    float currentEffectScaleSpeed_ = -0.0004f;
    platform::Vector2 currentScaleVector_{1.0f, 1.0f};
    float baseY_ = 0.0f;
    float lastAutoAttackTime_ = 0.0f;
    float lastAutoclickSoundTime_ = 0.0f;
    platform::Ref<platform::GameObject> enemyShadow_;
    platform::Ref<GameSound> gameSound_;
    bool gameSoundLookedUp_ = false;
    bool initializedBounds_ = false;
    platform::Rect cachedBounds_;
    platform::Rect cachedRect_;
    mutable platform::CachedComponent<platform::SpriteRenderer> renderer_;
};

} // namespace tapquest
