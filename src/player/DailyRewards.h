#pragma once

namespace tapquest {

class ProgressStore;

// Where the player stands in the daily reward: the day of the year the reward window last
// opened, under "drewadday", and the position in the seven-day cycle, under "dailyrewstreak".
// Both are used as stored, without a range check.
class DailyRewards {
public:
    explicit DailyRewards(ProgressStore& store);
    DailyRewards(const DailyRewards&) = delete;
    DailyRewards& operator=(const DailyRewards&) = delete;

    // Reads the streak, then the day, from the store.
    void Load();

    int GetAddedDay() const { return addedDay_; }
    int GetStreak() const { return streak_; }
    // Set and store at once.
    void SetAddedDay(int day);
    void SetStreak(int streak);

private:
    ProgressStore& store_;
    int addedDay_ = 0;
    int streak_ = 0;
};

} // namespace tapquest
