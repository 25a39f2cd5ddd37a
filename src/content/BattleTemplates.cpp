/*
 * Builds the objects of a fight: the enemy, its shadow, and the coins, numbers and flashes that
 * appear around it. The enemy's script receives the hit, damage and coin builders wrapped by Of,
 * and the coin's script receives the reward label's builder the same way, so nothing of these is
 * created until a script asks for it. The first monster of the atlas stands in for the picture and
 * also fixes the resting height shared by the enemy and its shadow.
 */
#include "content/BattleTemplates.h"

#include "battle/EnemyScript.h"
#include "battle/GoldCoinScript.h"
#include "core/GameAtlas.h"
#include "platform/Image.h"
#include "platform/Material.h"
#include "platform/Scene.h"
#include "platform/SpriteRenderer.h"
#include "platform/Text.h"
#include "platform/TweenService.h"

namespace tapquest {

namespace {

constexpr platform::Color DAMAGE_COLOR{1.0f, 0.96f, 0.86f, 1.0f};
constexpr platform::Color COIN_LABEL_COLOR{1.0f, 0.83f, 0.3f, 1.0f};

// The picture the enemy template carries until the enemy picks its monster.
const platform::SpriteAtlas::Entry& TemplateMonster() {
    const platform::SpriteAtlas& atlas = GameAtlas::Get();
    return atlas.Find(atlas.Array("MonsterSprites").front().name);
}

// Where the enemy rests (its feet, and the shadow): its drawn height less the sink.
float RestY() {
    return TemplateMonster().sprite.WorldSize().y * BattleTemplates::ENEMY_SCALE -
           EnemyScript::BASE_Y_SINK;
}

// Only sets up the look; the text and the movement come from whoever creates the label, as
// GoldCoinScript does for the reward.
platform::GameObject& FlyingLabel(platform::Scene& scene, platform::GameObject* parent,
                                  const char* name, float fontSize, platform::Color color) {
    platform::GameObject& label = scene.CreateInterfaceObject(name, parent);
    label.GetRectTransform()->SetFixed({0.5f, 0.5f}, {420.0f, 110.0f});
    auto& text = label.AddComponent<platform::Text>();
    text.fontSize = fontSize;
    text.color = color;
    text.bold = true;
    return label;
}

} // namespace

platform::GameObject& BattleTemplates::Enemy(platform::Scene& scene, platform::GameObject* parent) {
    const platform::SpriteAtlas::Entry& monster = TemplateMonster();
    const platform::SpriteAtlas::Page& page = GameAtlas::Get().Pages().at(monster.page);

    platform::GameObject& enemy = scene.CreateObject("Enemy", parent);
    // Already where it will stand, so that it can be aimed at before it has started.
    enemy.GetTransform().localPosition = {0.0f, RestY()};
    enemy.GetTransform().localScale = {ENEMY_SCALE, ENEMY_SCALE};
    auto& renderer = enemy.AddComponent<platform::SpriteRenderer>();
    renderer.sprite = monster.sprite;
    renderer.sortingOrder = ENEMY_ORDER;
    // A new material for each enemy, so changing the fade of one leaves the others as they are.
    renderer.material = std::make_shared<platform::Material>("dissolve");
    renderer.material->SetFloat("_Fade", 0.0f);

    auto& script = enemy.AddComponent<EnemyScript>();
    script.damageAnimation_ = Of(&BattleTemplates::HitEffect);
    script.damageLabel_ = Of(&BattleTemplates::DamageLabel);
    script.goldCoinPrefab_ = Of(&BattleTemplates::GoldCoin);
    // The size of the whole atlas page the monster lies on, not of the monster's own picture.
    script.textureSize_ = {static_cast<float>(page.width), static_cast<float>(page.height)};
    return enemy;
}

platform::GameObject& BattleTemplates::GoldCoin(platform::Scene& scene,
                                                platform::GameObject* parent) {
    platform::GameObject& coin = scene.CreateInterfaceObject("GoldCoin", parent);
    coin.GetRectTransform()->SetFixed({0.5f, 0.5f}, {120.0f, 120.0f});
    auto& image = coin.AddComponent<platform::Image>();
    image.sprite = GameAtlas::Get().Get("Coin");
    // Starts invisible, since GoldCoinScript fades the coin in from clear and refuses to pay it
    // before it is opaque.
    image.color = platform::Color::Clear();
    // Coins are collected by passing over them; taps go through to what lies below.
    image.raycastTarget = false;
    // The Image has to sit on this same object: GoldCoinScript looks for it there and throws when
    // it finds none.
    coin.AddComponent<GoldCoinScript>().labelReward_ = Of(&BattleTemplates::CoinRewardLabel);
    return coin;
}

platform::GameObject& BattleTemplates::DamageLabel(platform::Scene& scene,
                                                   platform::GameObject* parent) {
    return FlyingLabel(scene, parent, "DamageLabel", 72.0f, DAMAGE_COLOR);
}

platform::GameObject& BattleTemplates::CoinRewardLabel(platform::Scene& scene,
                                                       platform::GameObject* parent) {
    return FlyingLabel(scene, parent, "CoinRewardLabel", 60.0f, COIN_LABEL_COLOR);
}

platform::GameObject& BattleTemplates::HitEffect(platform::Scene& scene,
                                                 platform::GameObject* parent) {
    platform::GameObject& effect = scene.CreateObject("HitEffect", parent);
    effect.GetTransform().localScale = {0.5f, 0.5f};
    auto& renderer = effect.AddComponent<platform::SpriteRenderer>();
    renderer.sprite = GameAtlas::Get().Get("HitEffect");
    renderer.sortingOrder = HIT_EFFECT_ORDER;
    // The flash grows from 0.5 to 1.2 in 0.25 seconds and is gone after 0.35, so it spends its
    // last tenth of a second fading at full size.
    scene.Tweens().Scale(effect.GetTransform(), {1.2f, 1.2f}, 0.25f);
    scene.Tweens().Fade(renderer, 0.0f, 0.35f);
    return effect;
}

platform::GameObject& BattleTemplates::EnemyShadow(platform::Scene& scene) {
    // Created without a parent, so it does not move along with the enemy; the two line up because
    // both use RestY and ENEMY_SCALE, which must be changed for both together.
    platform::GameObject& shadow = scene.CreateObject("EnemyShadow");
    shadow.GetTransform().localPosition = {0.0f, RestY()};
    shadow.GetTransform().localScale = {ENEMY_SCALE, ENEMY_SCALE};
    auto& renderer = shadow.AddComponent<platform::SpriteRenderer>();
    renderer.sprite = GameAtlas::Get().Get("EnemyShadow");
    renderer.sortingOrder = SHADOW_ORDER;
    return shadow;
}

} // namespace tapquest
