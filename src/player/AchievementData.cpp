/*
 * Measures the player's progress on one achievement and pays for each level claimed. A table ties
 * a type to its text and, where one exists, its statistic; types without a statistic have their
 * own case in MeasuredValue. IsCompleted compares that value with a target, and IsReachedNewLevel
 * applies it to the next unclaimed level. AchieveNewLevel does not test again, so its caller must
 * have done so.
 */
#include "player/AchievementData.h"

#include "core/GameEvents.h"
#include "core/TextWithNumber.h"
#include "core/Tools.h"
#include "economy/PlayerItem.h"
#include "platform/Log.h"
#include "player/AchievementProccessor.h"
#include "player/PlayerData.h"

#include <algorithm>

namespace tapquest {

namespace {

// The description text key of each type, and the statistic of the types that count one.
struct TypeInfo {
    int type;
    const char* textKey;
    const char* stat;
};

// A type whose statistic is null needs its own case in MeasuredValue, as the default case there
// looks the statistic up by name.
constexpr TypeInfo TYPES[] = {
    {AchievementData::ACHIEVEMENT_DESTROY_ENEMIES, "AchievementDestroyEnemies",
     "stat_destroyed_enemies"},
    {AchievementData::ACHIEVEMENT_TAP_ON_ENEMY, "AchievementTapOnEnemy", "stat_taps_on_enemies"},
    {AchievementData::ACHIEVEMENT_COLLECT_GOLD, "AchievementCollectGold", "stat_total_gold"},
    {AchievementData::ACHIEVEMENT_TOTAL_DAMAGE, "AchievementTotalDamage", nullptr},
    {AchievementData::ACHIEVEMENT_TOTAL_DAMAGE_PER_SECOND, "AchievementTotalDamagePerSecond",
     nullptr},
    {AchievementData::ACHIEVEMENT_TOTAL_ITEM_LEVEL_UPS, "AchievementTotalItemLevelUps",
     "stat_total_item_level_ups"},
    {AchievementData::ACHIEVEMENT_DESTROY_BOSSES, "AchievementDestroyBosses",
     "stat_destroyed_bosses"},
    {AchievementData::ACHIEVEMENT_REACH_LEVEL, "AchievementReachLevel", nullptr},
    {AchievementData::ACHIEVEMENT_ITEM_ABILITIES_BOUGHT, "AchievementItemAbilitiesBought",
     "stat_total_item_abilities_bought"},
    {AchievementData::ACHIEVEMENT_REINCARNATIONS, "AchievementReincarnations",
     "stat_total_reincarnations"},
    {AchievementData::ACHIEVEMENT_TOTAL_SOULS, "AchievementTotalSouls", "stat_total_souls"},
};

const TypeInfo* FindType(int type) {
    const auto found = std::find_if(std::begin(TYPES), std::end(TYPES),
                                    [type](const TypeInfo& info) { return info.type == type; });
    return found == std::end(TYPES) ? nullptr : found;
}

} // namespace

AchievementData::AchievementData(AchievementProccessor& processor, int id, int type,
                                 double targetValue, int reward)
    : processor_(&processor), id_(id), type_(type) {
    // Every ladder starts with one level, so GetCurrentTargetLevel has a last level to fall back
    // on.
    Add(targetValue, reward);
}

AchievementData& AchievementData::Add(double targetValue, int reward) {
    // Both lists grow together, so one index gives a level's target and its reward.
    targetValues_.push_back(targetValue);
    rewards_.push_back(reward);
    return *this;
}

void AchievementData::SetReachedLevel(int level) {
    // The limit is the number of levels added so far, so the whole ladder has to be built first.
    // With 5 levels, a stored 7 becomes 5, which counts as fully completed.
    const int kept = std::clamp(level, 0, GetLevelsCount());
    if (kept != level) {
        platform::Log::Warn("Achievement " + std::to_string(id_) + ": level " +
                            std::to_string(level) + " is outside 0 to " +
                            std::to_string(GetLevelsCount()) + ", using " + std::to_string(kept));
    }
    levelAchieved_ = kept;
}

double AchievementData::MeasuredValue() const {
    PlayerData& player = processor_->Player();
    switch (type_) {
    case ACHIEVEMENT_TOTAL_DAMAGE:
        return player.CalculateTotalClickBaseAttack();
    case ACHIEVEMENT_TOTAL_DAMAGE_PER_SECOND:
        return player.CalculateTotalItemTypeEffectValue(PlayerItem::TYPE_AUTO_ATTACK);
    case ACHIEVEMENT_REACH_LEVEL:
        return static_cast<double>(player.GetCurrentGameLevel());
    default: {
        // The type must be in the table; IsCompleted makes sure of that before it measures.
        const TypeInfo* info = FindType(type_);
        return player.GetPlayerStat(info->stat);
    }
    }
}

bool AchievementData::IsCompleted(int level) const {
    // Read before the type is checked, so a level outside the ladder throws whatever the type.
    const double target = GetTargetValue(level);
    if (FindType(type_) == nullptr) {
        return false;
    }
    if (MeasuredValue() >= target) {
        return true;
    }
    // Coins held count as well as coins collected: a player who keeps a fortune has it.
    return type_ == ACHIEVEMENT_COLLECT_GOLD &&
           processor_->Player().GetCurrency(PlayerItem::CURRENCY_COINS) >= target;
}

bool AchievementData::IsReachedNewLevel() const {
    // The count is compared first because a finished ladder has no next target, and asking for one
    // would throw.
    return levelAchieved_ < GetLevelsCount() && IsCompleted(levelAchieved_);
}

void AchievementData::AchieveNewLevel() {
    ++levelAchieved_;
    // The count has already moved on, so the level just claimed is one below it: going from 2 to 3
    // pays the reward at index 2.
    const int reward = GetReward(levelAchieved_ - 1);
    processor_->Player().AddCurrency(PlayerItem::CURRENCY_CRYSTALS, reward);
    GameEvents::Post(GameEvents::RewardToShow{
        Tools::GetString("Reward"), PlayerItem::CURRENCY_CRYSTALS, static_cast<double>(reward)});
    // Stored after the increment, so the processor sees the new count.
    processor_->StoreAchievement(*this);
}

int AchievementData::GetCurrentTargetLevel() const {
    // With all 5 levels claimed the count is 5, one past the last index, so 4 is returned.
    return IsFullyCompleted() ? GetLevelsCount() - 1 : levelAchieved_;
}

std::string AchievementData::GetDescription(int level) const {
    const TypeInfo* info = FindType(type_);
    // An unknown type gets an empty text instead of a failed lookup.
    const std::string text = info == nullptr ? "" : Tools::GetString(info->textKey);
    return TextWithNumber::Fill(text, Tools::GeneralNumberString(GetTargetValue(level)));
}

} // namespace tapquest
