#pragma once

#include "platform/Key.h"
#include "platform/Vector2.h"

#include <cstdint>
#include <string>
#include <vector>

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
        Key,        // keys: pressed together, then released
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
    std::vector<platform::Key> keys{};
    bool on = false;
};

} // namespace tapquest
