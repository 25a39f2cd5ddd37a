#pragma once

#include "player/AchievementData.h"

#include <string>
#include <vector>

namespace tapquest {

class PlayerData;
class ProgressStore;

// The eleven achievements, built in code in their table order, and the claimed level of each,
// stored as an int under "achiev_reached_level" + id. A module of the player data: it is
// loaded with the rest of the progress and reached through PlayerData::Achievements().
class AchievementProccessor {
public:
    // The storage key of an achievement's claimed levels, before its id.
    static constexpr const char* KEY_PREFIX = "achiev_reached_level";

    AchievementProccessor(PlayerData& player, ProgressStore& store);
    AchievementProccessor(const AchievementProccessor&) = delete;
    AchievementProccessor& operator=(const AchievementProccessor&) = delete;

    // Builds the table on the first call, then reads every claimed level from the store (0
    // when missing or unreadable). Calling it again reloads the levels in place, so the
    // achievements a window shows stay valid.
    void InitializeAndLoad();

    // The achievements in table order; 0 before the table is built.
    int GetAchievementsCount() const { return static_cast<int>(achievements_.size()); }
    // The i-th achievement in table order; std::out_of_range for an index outside the table.
    AchievementData& GetAchievementData(int i) { return achievements_.at(i); }
    const AchievementData& GetAchievementData(int i) const { return achievements_.at(i); }

    // Writes the achievement's claimed levels through to the store.
    void StoreAchievement(const AchievementData& achievementData);

    // The player data the achievements measure and pay into.
    PlayerData& Player() const { return player_; }

private:
    static std::string Key(const AchievementData& achievementData);
    void BuildTable();

    PlayerData& player_;
    ProgressStore& store_;
    std::vector<AchievementData> achievements_;
};

} // namespace tapquest
