#pragma once

namespace tapquest {

// The game's three clocks: frame milliseconds for intervals within a run, the frame length for
// animation, and wall-clock seconds since the game's epoch for everything that must survive a
// restart. They read the running GameSession's clocks, so tests and scenarios can move them.
class GameClock {
public:
    // Wall-clock seconds since 2 July 1970, 00:00 local time, the unit of every stored time.
    // The clock is read at most once per second of frame clock; callers in between get the
    // same reading.
    static double GetTotalSeconds();
    // Makes the next GetTotalSeconds read the wall clock afresh. The application's pause,
    // resume and quit call it: the wall clock ran on while no frames did, so the last reading
    // is older than the frame clock says.
    static void RereadWallClock();
    // Day of the year of the local date, 1 on 1 January.
    static int GetDayN();
    // Frame-clock milliseconds since the start of play, for intervals within a run.
    static float GetMs();
    // Length of the last frame in sixtieths of a second (1 at 60 frames per second).
    static float GetDt();

private:
    // The last wall-clock reading and the frame-clock time it was taken at.
    struct WallClockCache {
        double secondsTotal = 0.0;
        double cacheTs = 0.0;
    };
};

} // namespace tapquest
