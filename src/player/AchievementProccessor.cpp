/*
 * Builds the fixed achievement table and keeps each row's claimed level in step with the progress
 * store. InitializeAndLoad fills the table once and then reads the levels, and StoreAchievement
 * writes a single level back under the same key. The id given in the row joins the two. Until
 * InitializeAndLoad has run there are no rows, so lookups by index throw.
 */
#include "player/AchievementProccessor.h"

#include "player/ProgressStore.h"

#include <cmath>

namespace tapquest {

namespace {

// Targets are doubles because the largest, 10 to the power 100, fits no built-in integer type;
// TenTo(3) gives 1000.
double TenTo(int power) {
    return std::pow(10.0, power);
}

} // namespace

AchievementProccessor::AchievementProccessor(PlayerData& player, ProgressStore& store)
    : player_(player), store_(store) {}

void AchievementProccessor::InitializeAndLoad() {
    // Without this check a reload would append the same eleven rows again and could move the
    // existing ones in memory, leaving references to them dangling.
    if (achievements_.empty()) {
        BuildTable();
    }
    // Needs the finished table, since the upper bound for a stored level is the row's own level
    // count.
    for (AchievementData& achievement : achievements_) {
        achievement.SetReachedLevel(
            store_.LoadInt(Key(achievement), 0, achievement.GetLevelsCount()));
    }
}

void AchievementProccessor::StoreAchievement(const AchievementData& achievementData) {
    store_.Store(Key(achievementData), achievementData.GetCurrentLevel());
}

// Id 3 gives "achiev_reached_level3". PlayerData::ParseStorageData builds the same name for the
// cloud snapshot, so the two must stay equal.
std::string AchievementProccessor::Key(const AchievementData& achievementData) {
    return KEY_PREFIX + std::to_string(achievementData.GetId());
}

// Each row takes an id, what is measured, then the first target and its crystals; each Add appends
// another pair. The store holds only a level, not a target, so inserting a pair in the middle
// changes what saved progress means, and renumbering a row cuts it off from its saved level.
void AchievementProccessor::BuildTable() {
    using A = AchievementData;
    AchievementProccessor& p = *this;
    // A count of 100 pays 5 crystals, 300 pays 10, and so on up to 1000000 for 25.
    achievements_.push_back(A(p, 1, A::ACHIEVEMENT_DESTROY_ENEMIES, 100, 5)
                                .Add(300, 10)
                                .Add(1000, 15)
                                .Add(5000, 25)
                                .Add(20000, 25)
                                .Add(100000, 25)
                                .Add(1000000, 25));
    achievements_.push_back(A(p, 2, A::ACHIEVEMENT_TAP_ON_ENEMY, 200, 5)
                                .Add(1000, 10)
                                .Add(10000, 15)
                                .Add(100000, 20)
                                .Add(1000000, 25));
    achievements_.push_back(A(p, 3, A::ACHIEVEMENT_COLLECT_GOLD, TenTo(3), 5)
                                .Add(TenTo(5), 10)
                                .Add(TenTo(10), 15)
                                .Add(TenTo(15), 20)
                                .Add(TenTo(25), 25)
                                .Add(TenTo(35), 25)
                                .Add(TenTo(50), 25)
                                .Add(TenTo(100), 25));
    achievements_.push_back(A(p, 4, A::ACHIEVEMENT_TOTAL_DAMAGE, 100, 5)
                                .Add(TenTo(3), 10)
                                .Add(TenTo(6), 15)
                                .Add(TenTo(10), 20));
    // The sixth target lies below the fifth, so its 50 crystals come right after the fifth.
    achievements_.push_back(A(p, 5, A::ACHIEVEMENT_TOTAL_DAMAGE_PER_SECOND, 100, 5)
                                .Add(TenTo(3), 10)
                                .Add(TenTo(6), 15)
                                .Add(TenTo(10), 20)
                                .Add(TenTo(25), 20)
                                .Add(TenTo(10), 50));
    achievements_.push_back(A(p, 6, A::ACHIEVEMENT_TOTAL_ITEM_LEVEL_UPS, 10, 5)
                                .Add(30, 10)
                                .Add(100, 15)
                                .Add(1000, 20)
                                .Add(TenTo(4), 25)
                                .Add(TenTo(6), 25)
                                .Add(TenTo(10), 25));
    achievements_.push_back(A(p, 7, A::ACHIEVEMENT_DESTROY_BOSSES, 10, 5)
                                .Add(50, 10)
                                .Add(500, 15)
                                .Add(1000, 25)
                                .Add(10000, 25)
                                .Add(100000, 25)
                                .Add(1000000, 25));
    // The current level, not the highest: after a reincarnation the player climbs back first.
    achievements_.push_back(A(p, 8, A::ACHIEVEMENT_REACH_LEVEL, 10, 5)
                                .Add(25, 10)
                                .Add(50, 15)
                                .Add(100, 20)
                                .Add(200, 25)
                                .Add(500, 25)
                                .Add(1000, 25));
    achievements_.push_back(A(p, 9, A::ACHIEVEMENT_ITEM_ABILITIES_BOUGHT, 25, 5)
                                .Add(50, 10)
                                .Add(100, 15)
                                .Add(250, 20)
                                .Add(500, 25)
                                .Add(1000, 25));
    achievements_.push_back(A(p, 10, A::ACHIEVEMENT_REINCARNATIONS, 1, 5)
                                .Add(3, 10)
                                .Add(10, 15)
                                .Add(25, 20)
                                .Add(50, 25)
                                .Add(100, 25));
    // New rows belong after this one with an unused id, which leaves the index and key of the
    // existing ones unchanged.
    achievements_.push_back(A(p, 11, A::ACHIEVEMENT_TOTAL_SOULS, 5, 5)
                                .Add(25, 10)
                                .Add(100, 15)
                                .Add(1000, 20)
                                .Add(5000, 25)
                                .Add(10000, 25));
}

} // namespace tapquest
