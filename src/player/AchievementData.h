#pragma once

#include <string>
#include <vector>

namespace tapquest {

class AchievementProccessor;

// One achievement: a ladder of levels, each a target for one measured value of the player's
// state and a reward in crystals. Nothing is counted here: the value is measured whenever it
// is asked for, and the number of claimed levels is the only state kept (and stored by the
// owner).
class AchievementData {
public:
    // What an achievement measures; the type also picks its description.
    static constexpr int ACHIEVEMENT_DESTROY_ENEMIES = 1;
    static constexpr int ACHIEVEMENT_TAP_ON_ENEMY = 2;
    static constexpr int ACHIEVEMENT_COLLECT_GOLD = 3;
    static constexpr int ACHIEVEMENT_TOTAL_DAMAGE = 4;
    static constexpr int ACHIEVEMENT_TOTAL_DAMAGE_PER_SECOND = 5;
    static constexpr int ACHIEVEMENT_TOTAL_ITEM_LEVEL_UPS = 6;
    static constexpr int ACHIEVEMENT_DESTROY_BOSSES = 7;
    static constexpr int ACHIEVEMENT_REACH_LEVEL = 8;
    static constexpr int ACHIEVEMENT_ITEM_ABILITIES_BOUGHT = 9;
    static constexpr int ACHIEVEMENT_REINCARNATIONS = 10;
    static constexpr int ACHIEVEMENT_TOTAL_SOULS = 11;

    // An achievement of one level; the owner adds the others with Add.
    AchievementData(AchievementProccessor& processor, int id, int type, double targetValue,
                    int reward);

    // Appends a level, so that a ladder is written as one chain of calls.
    AchievementData& Add(double targetValue, int reward);

    int GetId() const { return id_; }
    int GetType() const { return type_; }
    // The number of levels claimed, which is also the index of the next one.
    int GetCurrentLevel() const { return levelAchieved_; }
    // Sets the claimed levels without storing them. A value outside 0 to the level count (a
    // damaged store) is logged and brought to the nearest end, so the row can always show a
    // level.
    void SetReachedLevel(int level);
    int GetLevelsCount() const { return static_cast<int>(targetValues_.size()); }
    double GetTargetValue(int level) const { return targetValues_.at(level); }
    int GetReward(int level) const { return rewards_.at(level); }

    // Whether the measured value meets the target of level index `level`.
    bool IsCompleted(int level) const;
    // The next level is there and its target is met: the player may claim it.
    bool IsReachedNewLevel() const;
    bool IsFullyCompleted() const { return levelAchieved_ == GetLevelsCount(); }
    // Claims the next level: pays its crystals, asks for the reward window and stores the new
    // count. The claim button calls it only while IsReachedNewLevel holds.
    void AchieveNewLevel();

    // The level the row shows: the next one, or the last once all are claimed.
    int GetCurrentTargetLevel() const;
    int GetCurrentLevelReward() const { return GetReward(GetCurrentTargetLevel()); }
    // The type's text with every "$" replaced by the target of `level`, in the general
    // 15-digit form (1000000, 1E+15).
    std::string GetDescription(int level) const;
    std::string GetCurrentLevelDescription() const {
        return GetDescription(GetCurrentTargetLevel());
    }

private:
    // The measured value of this achievement's type, for the types measured by one value.
    double MeasuredValue() const;

    AchievementProccessor* processor_;
    int id_;
    int type_;
    int levelAchieved_ = 0;
    std::vector<double> targetValues_;
    std::vector<int> rewards_;
};

} // namespace tapquest
