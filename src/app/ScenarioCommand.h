#pragma once

#include "platform/Vector2.h"

#include <cstdint>
#include <string>

namespace tapquest {

// One parsed line of a scenario script. Only the fields its kind names are meaningful.
struct ScenarioCommand {
    enum class Kind {
        Frames,     // count
        Wait,       // seconds of game time
        Tap,        // point
        TapObject,  // name
        Move,       // point
        MoveObject, // name
        Clock,      // seconds, signed
        Pause,
        Resume,
        Focus, // on
        Dump,
        Screenshot, // name: the file
        Quit,
    };

    Kind kind = Kind::Frames;
    // Line number in the script, counted from 1, for error messages.
    int line = 0;
    std::int64_t count = 0;
    double seconds = 0.0;
    platform::Vector2 point{};
    std::string name{};
    bool on = false;
};

} // namespace tapquest
