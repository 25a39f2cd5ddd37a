#pragma once

#include "platform/GameObject.h"
#include "platform/ObjectTemplate.h"

#include <memory>

namespace tapquest {

// The templates of the battle: the enemy with its dissolve material, the dropped coin, the
// flying numbers and the hit effect, and the enemy's shadow. World sizes fit a camera that
// shows 10 units from the bottom to the top of the window; interface sizes are on the
// 1080×1920 reference.
class BattleTemplates {
public:
    // Monster pictures are drawn at this scale, so the enemy stands in the upper middle of the
    // screen, clear of the head-up display above it and the coins landing below it.
    static constexpr float ENEMY_SCALE = 0.6f;

    // World drawing order: backgrounds below 0, then the shadow, the enemy and its hit effect.
    static constexpr int SHADOW_ORDER = 1;
    static constexpr int ENEMY_ORDER = 2;
    static constexpr int HIT_EFFECT_ORDER = 3;

    // "Enemy": a world sprite with the dissolve material and its EnemyScript, which draws the
    // other templates. Its picture stays dissolved until the enemy has chosen its monster.
    static platform::GameObject& Enemy(platform::Scene& scene, platform::GameObject* parent);
    // "GoldCoin": the coin picture with its GoldCoinScript, for the interface canvas.
    static platform::GameObject& GoldCoin(platform::Scene& scene, platform::GameObject* parent);
    // "DamageLabel": the number flying off a hit.
    static platform::GameObject& DamageLabel(platform::Scene& scene, platform::GameObject* parent);
    // "CoinRewardLabel": the amount a collected coin paid, floating up.
    static platform::GameObject& CoinRewardLabel(platform::Scene& scene,
                                                 platform::GameObject* parent);
    // "HitEffect": a flash where the enemy was hit, fading out by itself.
    static platform::GameObject& HitEffect(platform::Scene& scene, platform::GameObject* parent);
    // "EnemyShadow": the shadow at the feet of the enemy as EnemyScript places it.
    static platform::GameObject& EnemyShadow(platform::Scene& scene);

    // The templates as the scene's components hold them.
    static std::shared_ptr<const platform::ObjectTemplate> Of(platform::ObjectTemplate build) {
        return std::make_shared<const platform::ObjectTemplate>(std::move(build));
    }
};

} // namespace tapquest
