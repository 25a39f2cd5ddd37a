/*
 * Turns item effects, bought item abilities and running timed abilities into tap damage, critical
 * hits and coin worth, and times the coin-doubling reward. The constructor indexes the catalogue
 * once, and the totals then walk only the items filed under the requested type. ReadOnlyScope and
 * Memoized share the game-wide factors within one computation, while the tap base damage is also
 * cached across calls. Load must run before the reward's time left reflects saved progress.
 */
#include "player/DamageModel.h"

#include "core/Tools.h"
#include "economy/ItemAbility.h"
#include "economy/ItemCatalogue.h"
#include "economy/LevelRules.h"
#include "economy/PlayerAbility.h"
#include "economy/PlayerItem.h"
#include "player/PlayerAbilities.h"
#include "player/ProgressStore.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <string>

namespace tapquest {

namespace {

// The tap base damage is served from its cache for the next 14 calls after each computation.
constexpr int CACHE_COUNTDOWN = 15;
// Must equal the initial value of cached_total_click_base_attack_ in the header; otherwise the
// first calls would return that placeholder as damage.
constexpr double NOTHING_CACHED = -1.0;
constexpr double CRIT_CHANCE_ABILITY_BONUS = 0.5;

const std::string X2_VIDEO_KEY = "x2rewvideo";

// Narrows to single precision without the undefined behaviour of converting a double beyond
// the float range: such values become infinities, as the hardware would make them.
float ToFloat(double value) {
    if (value > FLT_MAX) {
        return INFINITY;
    }
    if (value < -FLT_MAX) {
        return -INFINITY;
    }
    // A NaN fails both comparisons above and reaches this cast, which keeps it a NaN.
    return static_cast<float>(value);
}

} // namespace

DamageModel::DamageModel(const ItemCatalogue& catalogue, const PlayerAbilities& abilities,
                         ProgressStore& store)
    : abilities_(abilities), store_(store) {
    // Only pointers to the items are kept, so the items must stay at their addresses for as long
    // as this model lives.
    IndexCatalogue(catalogue);
}

void DamageModel::Load() {
    x2RewardedVideoCoinsActiveTime_.Set(store_.LoadTime(X2_VIDEO_KEY, Tools::GetTotalSeconds()));
}

void DamageModel::FollowWallClock(double now) {
    // Asked every frame, but the store is written only when Follow reports true.
    if (x2RewardedVideoCoinsActiveTime_.Follow(now)) {
        store_.StoreDouble(X2_VIDEO_KEY, x2RewardedVideoCoinsActiveTime_.At());
    }
}

void DamageModel::IndexCatalogue(const ItemCatalogue& catalogue) {
    itemsOfType_.clear();
    itemsWithAbilityType_.clear();
    for (const PlayerItem* item : catalogue.GetPlayerItems()) {
        itemsOfType_[item->GetItemType()].push_back(item);
        for (const ItemAbility& ability : item->GetItemAbilities()) {
            std::vector<const PlayerItem*>& carriers =
                itemsWithAbilityType_[ability.GetAbilityType()];
            // The item's own methods already total all its abilities of a type, so listing it
            // twice would count them twice. Items are visited one after another, so comparing with
            // the last entry is enough: abilities of types 2, 3, 2 file the item once under 2 and
            // once under 3.
            if (carriers.empty() || carriers.back() != item) {
                carriers.push_back(item);
            }
        }
    }
}

DamageModel::ReadOnlyScope::ReadOnlyScope(const DamageModel& model) : model_(model) {
    ++model_.readOnlyDepth_;
}

DamageModel::ReadOnlyScope::~ReadOnlyScope() {
    // Scopes nest, as when the tap damage calls several totals. Only the outermost one clears the
    // factors, so inner totals can reuse them and the next computation sees new purchases.
    if (--model_.readOnlyDepth_ == 0) {
        model_.memoDamageToAllItems_.reset();
        model_.memoDamageToAutoAttackItems_.reset();
        model_.memoTotalDamage_.reset();
    }
}

// A type without items yields a shared empty list, static so that the returned reference stays
// valid; sums over it give 0 and products 1.
const std::vector<const PlayerItem*>& DamageModel::ItemsUnder(const ItemIndex& index, int key) {
    static const std::vector<const PlayerItem*> none;
    const auto found = index.find(key);
    return found != index.end() ? found->second : none;
}

// Totals

double DamageModel::CalculateTotalItemTypeEffectValue(int type) const {
    const ReadOnlyScope reading(*this);
    double total = 0.0;
    for (const PlayerItem* item : ItemsUnder(itemsOfType_, type)) {
        total += item->CalculateEffectValue();
    }
    return total;
}

double DamageModel::CalculateTotalItemsAbilityEffectMultiplied(int abilityType) const {
    double product = 1.0;
    for (const PlayerItem* item : ItemsUnder(itemsWithAbilityType_, abilityType)) {
        product *= item->CalculateTotalItemAbilityEffectMultiplied(abilityType);
    }
    return product;
}

double DamageModel::CalculateTotalItemsAbilityEffectSum(int abilityType) const {
    double sum = 0.0;
    for (const PlayerItem* item : ItemsUnder(itemsWithAbilityType_, abilityType)) {
        sum += item->CalculateTotalItemAbilityEffectSum(abilityType);
    }
    return sum;
}

// Effects are fractions added to a base of 1: items worth 0.5 and 0.25 give a multiplier of 1.75.
double DamageModel::CalculateTotalDamageMultiplier() const {
    return Memoized(memoTotalDamage_, [this] {
        return CalculateTotalItemTypeEffectValue(PlayerItem::TYPE_TOTAL_DAMAGE) + 1.0;
    });
}

double DamageModel::CalculateTotalDamageToAllItemsByItemAbilityMultiplier() const {
    return Memoized(memoDamageToAllItems_, [this] {
        return CalculateTotalItemsAbilityEffectMultiplied(
            ItemAbility::TYPE_ABILITY_BONUS_DAMAGE_TO_ALL_ITEMS);
    });
}

double DamageModel::CalculateTotalDamageToAutoAttackItemsMultiplier() const {
    return Memoized(memoDamageToAutoAttackItems_, [this] {
        return CalculateTotalItemTypeEffectValue(
                   PlayerItem::TYPE_TOTAL_AUTO_ATTACK_DAMAGE_MULTIPLIER) +
               1.0;
    });
}

double DamageModel::CalculateTotalAutoAttack() const {
    return CalculateTotalItemTypeEffectValue(PlayerItem::TYPE_AUTO_ATTACK);
}

int DamageModel::CalculateAutoClickCount() const {
    const int count =
        Tools::TruncateToInt(CalculateTotalItemTypeEffectValue(PlayerItem::TYPE_AUTO_CLICK));
    if (abilities_.IsActive(PlayerAbility::ABILITY_AUTOCLICK)) {
        // Compared before adding, because count + 10 would overflow for a count above INT_MAX -
        // 10.
        return count > INT_MAX - 10 ? INT_MAX : count + 10;
    }
    return count;
}

// Attack and critical hits

double DamageModel::CalculateTotalClickBaseAttack() {
    // Counted down before the test: from 15, the next 14 calls reach 1 and use the cache, and the
    // 15th reaches 0 and recomputes. Taps through CalculateTotalClickAttack use up the same
    // countdown.
    --cache_timer_;
    if (cache_timer_ >= 1 && cached_total_click_base_attack_ != NOTHING_CACHED) {
        return cached_total_click_base_attack_;
    }
    // One scope around all the totals below, so they share the game-wide factors.
    const ReadOnlyScope reading(*this);
    const double clickDamage = CalculateTotalItemTypeEffectValue(PlayerItem::TYPE_ATTACK);
    const double shareOfAutoAttack =
        CalculateTotalItemsAbilityEffectSum(ItemAbility::TYPE_ABILITY_BONUS_CLICK_DAMAGE_BY_DPS);
    const double autoAttack = CalculateTotalAutoAttack();
    const double clickBonus =
        CalculateTotalItemTypeEffectValue(PlayerItem::TYPE_TOTAL_CLICK_ATTACK_DAMAGE) + 1.0;
    // The added 1 gives a player without any items a tap damage of 1. With click damage 9, a 0.1
    // share of 100 automatic damage, click bonus 1.5 and total multiplier 2, the result is (9 + 1
    // + 10) * 1.5 * 2 = 60.
    cached_total_click_base_attack_ = (clickDamage + 1.0 + shareOfAutoAttack * autoAttack) *
                                      clickBonus * CalculateTotalDamageMultiplier();
    cache_timer_ = CACHE_COUNTDOWN;
    return cached_total_click_base_attack_;
}

double DamageModel::CalculateTotalClickAttack() {
    const double base = CalculateTotalClickBaseAttack();
    const float roll = Tools::GetRandom();
    // Strictly greater, so a chance of 0 does not win against a roll of 0.
    if (CalculateCritChance() > roll) {
        return base * CalculateCritDamageMultiplier();
    }
    return base;
}

// Contributions add up without a cap: the running ability's 0.5 and 0.1 from items make 0.6.
double DamageModel::CalculateCritChance() const {
    double chance = critChance_;
    if (abilities_.IsActive(PlayerAbility::ABILITY_CRIT_CHANCE)) {
        chance += CRIT_CHANCE_ABILITY_BONUS;
    }
    chance += CalculateTotalItemsAbilityEffectSum(ItemAbility::TYPE_ABILITY_BONUS_CRIT_CHANCE);
    return chance + CalculateTotalItemTypeEffectValue(PlayerItem::TYPE_CRIT_CHANCE);
}

double DamageModel::CalculateCritDamageMultiplier() const {
    return CalculateTotalItemTypeEffectValue(PlayerItem::TYPE_CRIT_DAMAGE_MULTIPLIER) +
           critDamageMultiplier_ +
           CalculateTotalItemsAbilityEffectSum(
               ItemAbility::TYPE_ABILITY_BONUS_CRIT_DAMAGE_MULTIPLIER);
}

// Coins and rewards

double DamageModel::CalculateAbilityCoinClickCoef() const {
    return IsX2CoinsRewardedVideoActive() ? 0.1 : 0.05;
}

float DamageModel::CalculateCoinOnClickRewardCoef(int level) const {
    float coef = (IsX2CoinsRewardedVideoActive() ? 2.0f : 1.0f) * generateCoinOnClickRewardCoef_;
    if (LevelRules::IsBossLevel(level)) {
        coef /= 10.0f;
    }
    return coef;
}

double DamageModel::CalculateBonusCoinModifiers() const {
    return CalculateTotalItemsAbilityEffectMultiplied(
        ItemAbility::TYPE_ABILITY_BONUS_COINS_MODIFIER);
}

double DamageModel::CalculateReward(double reward) const {
    const double boost = abilities_.IsActive(PlayerAbility::ABILITY_COIN_BOOST)
                             ? CalculateAbilityCoinBoostCoef()
                             : 1.0;
    // The floor comes before the video's doubling: a reward of 0.3 with the coin boost is 0.6,
    // raised to 1, and pays 2 during the video.
    const double worth = std::max(1.0, boost * reward);
    return IsX2CoinsRewardedVideoActive() ? worth * 2.0 : worth;
}

double DamageModel::GetEnemyRewardModifier() const {
    return CalculateTotalItemTypeEffectValue(PlayerItem::TYPE_ENEMY_REWARD) + 1.0;
}

// Coin-doubling video

void DamageModel::ActivateX2CoinsForRewardedVideo() {
    x2RewardedVideoCoinsActiveTime_.Set(Tools::GetTotalSeconds());
    store_.StoreDouble(X2_VIDEO_KEY, x2RewardedVideoCoinsActiveTime_.At());
}

float DamageModel::GetX2CoinsRewardedVideoTimeLeft() const {
    // Only the elapsed time is narrowed to float, not the clock readings, whose seconds would be
    // lost to rounding. After 150 seconds 450 are left; at exactly 600 the result is 0 and the
    // reward counts as over.
    const float elapsed =
        ToFloat(x2RewardedVideoCoinsActiveTime_.Elapsed(Tools::GetTotalSeconds()));
    return static_cast<float>(X2_COINS_VIDEO_SECONDS) - elapsed;
}

bool DamageModel::IsX2CoinsRewardedVideoActive() const {
    return GetX2CoinsRewardedVideoTimeLeft() > 0.0f;
}

} // namespace tapquest
