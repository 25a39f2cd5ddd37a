#pragma once

#include "app/ScenarioCommand.h"
#include "app/ScenarioHost.h"
#include "app/ScenarioScript.h"
#include "app/StateDump.h"

#include <ostream>
#include <vector>

namespace tapquest {

// Plays a scenario script on a host as a player would: pointer moves and presses go in through
// the frame's input, time passes in frames, the wall clock and the application events are
// moved by hand, and `dump` prints the state as one JSON line.
//
// Input takes the frames it needs to be seen: `move` one frame, `tap` and `key` two (pressed on
// the first, released on the second). Pause and focus follow the application's real life: pausing a
// paused game, or taking focus twice, is refused as a script mistake. A paused game runs no
// frames, as a minimised window: `frames` and `wait` then only move the wall clock by the time
// they stand for, and input (`tap`, `move`) is refused.
class ScenarioRunner {
public:
    enum class Outcome { Finished, Quit };
    // The wall-clock time one `frames` frame stands for while the game is paused.
    static constexpr double FRAME_SECONDS = 1.0 / 60.0;

    ScenarioRunner(ScenarioHost& host, const StateDump& dump, std::ostream& out);

    // Checks the script against what the host can do, then runs it to its end or to `quit`.
    // Throws ScenarioError naming the line that failed; the frames before it have run.
    Outcome Run(const ScenarioScript& script);

private:
    // Runs one command; false for `quit`.
    bool Execute(const ScenarioCommand& command);
    void Frames(std::int64_t count);
    void Wait(double seconds);
    void Tap(platform::Vector2 point);
    void Move(platform::Vector2 point);
    // Presses the keys together for a frame and releases them in the next.
    void PressKeys(const std::vector<platform::Key>& keys);
    platform::Vector2 ObjectCentre(const std::string& name) const;
    void CheckInsideWindow(platform::Vector2 point) const;

    ScenarioHost& host_;
    const StateDump& dump_;
    std::ostream& out_;
    bool paused_ = false;
    bool focused_ = true;
};

} // namespace tapquest
