#pragma once

namespace tapquest {

// What the game gives for time spent away from it: coins for the time between a pause (or the
// last quit) and the return, paid on the first frame with no window open, and the daily-reward
// window once per calendar day. The game controller owns one, hands it the application's
// events and calls its checks every frame.
class TimeAwayRewards {
public:
    // Absences shorter than five minutes, or longer than a year, are not paid.
    static constexpr double MIN_AFK_SECONDS = 300.0;
    static constexpr double MAX_AFK_SECONDS = 31536000.0;
    // Frame-clock milliseconds between two daily-reward checks.
    static constexpr float DAILY_CHECK_INTERVAL_MS = 300000.0f;

    // The application went to the background (true) or came back (false): going away stores
    // the time, coming back arms the offline reward.
    void OnApplicationPause(bool paused);
    // The application is closing: the time is stored, so the next launch pays the absence.
    void OnApplicationQuit();
    // A launch counts as a return: the time since the last pause or quit is paid. A fresh
    // install has no stored time, which reads as decades away and pays nothing.
    void OnLaunch() { needCheckRewardAfterResume_ = true; }
    // Stores the wall-clock time as the moment the player left.
    void StorePauseTime();

    // Every frame: once a return is armed and no window is open, pays the coins for the
    // absence in a reward window, or nothing when it is out of range.
    void CheckRewardAfterResume();
    // Every frame: on the first window-free frame and then at most every five minutes of play,
    // opens the daily-reward window when the day of the year changed, advancing the streak.
    void UpdateDailyReward();

private:
    bool needCheckRewardAfterResume_ = false;
    // Frame-clock milliseconds of the last daily check; -1 before the first.
    float lastCheckTime_ = -1.0f;
};

} // namespace tapquest
