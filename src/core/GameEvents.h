#pragma once

#include <deque>
#include <functional>
#include <string>
#include <variant>

namespace tapquest {

// What the rules report happened during a frame, for the screen and the services to act on.
// Rule code (player data, the enemy, coins, purchases) never opens windows, finds the game
// controller or sends analytics itself: it posts one of these, and the game controller hands
// them on at its late step, after every component's update, in the order they were posted.
// One queue per game session.
class GameEvents {
public:
    // The player traded the run for souls: the screen restarts at level 0.
    struct Reincarnated {};
    // Gacha pulls raised the rank of the item `itemId` from `rankBefore` by `plusRank`; its
    // result window carries `additionalText` when that is not empty.
    struct GachaGain {
        int itemId = 0;
        int rankBefore = 0;
        int plusRank = 0;
        std::string additionalText;
    };
    // A reward was paid that the player is shown in a reward window.
    struct RewardToShow {
        std::string description;
        int currency = 0;
        double value = 0.0;
    };
    // The player reached a level that asks for a store review.
    struct ReviewWanted {};
    // An analytics report: `parameter` is the one member of its JSON parameter object.
    struct AnalyticsEvent {
        std::string name;
        std::string parameter;
        std::string value;
    };
    // A window closed where the pacing gate may show an interstitial.
    struct InterstitialWanted {};
    // The level panel moved the player to `level`.
    struct LevelChosen {
        int level = 0;
    };

    // A cloud snapshot replaced the local progress: the screen moves to the imported level and
    // rebuilds the item shop.
    struct PlayerDataLoaded {};

    using Event = std::variant<Reincarnated, GachaGain, RewardToShow, ReviewWanted, AnalyticsEvent,
                               InterstitialWanted, LevelChosen, PlayerDataLoaded>;

    // Queues `event` on the running session.
    static void Post(Event event);

    // Hands every queued event to `handle`, oldest first, including those posted while it
    // runs, and leaves the queue empty.
    void Drain(const std::function<void(const Event&)>& handle);
    bool IsEmpty() const { return queue_.empty(); }

private:
    std::deque<Event> queue_;
};

} // namespace tapquest
