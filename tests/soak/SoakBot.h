#pragma once

#include "platform/Vector2.h"

#include <cstdint>

namespace tapquest {

class HeadlessHost;

// A player who never stops, for the soak run. Play goes in cycles: the first part of each the
// bot taps the enemy, sweeps the pointer through the band where coins land, buys what it can
// afford in the shop and goes on to the next level; the rest it leaves the settings window open
// while the allies fight on behind it, the case that once piled up coins without end. Every
// fourth cycle is a night: the bot stays away and the window stays open for most of two cycles.
// Each stretch behind the window also moves the wall clock (forward one cycle, back the next)
// or sends the game away for half an hour, so the timers and the rewards for time away run too.
class SoakBot {
public:
    // Frames a cycle lasts by default: ten minutes of play.
    static constexpr std::int64_t CYCLE_FRAMES = 36000;
    // While it plays, the bot taps on one frame of this many, closes what the game opened
    // (rewards, offers) once every this many and buys once every this many.
    static constexpr std::int64_t TAP_EVERY = 6;
    static constexpr std::int64_t CLOSE_EVERY = 60;
    static constexpr std::int64_t BUY_EVERY = 600;
    // One cycle of this many is a night: the bot does not come back, and the window stays
    // open for that cycle and most of the one before.
    static constexpr std::int64_t NIGHT_EVERY = 4;

    SoakBot(HeadlessHost& host, std::int64_t cycleFrames);

    // Plays frame `frame` of the run.
    void PlayFrame(std::int64_t frame);

    int WindowsOpened() const { return windowsOpened_; }
    int ClockMoves() const { return clockMoves_; }
    int Purchases() const { return purchases_; }

private:
    // Where the pointer is on this frame of the sweep: it swings across the coins' landing
    // band and up and down through it.
    platform::Vector2 SweepPoint(std::int64_t frame) const;
    void CloseWindows();
    void Buy();
    void MoveClock(std::int64_t cycle);

    HeadlessHost& host_;
    std::int64_t cycleFrames_;
    std::int64_t playFrames_;
    int windowsOpened_ = 0;
    int clockMoves_ = 0;
    int purchases_ = 0;
};

} // namespace tapquest
