#pragma once

#include <string>

namespace platform {

// A sound the audio device knows by name (an effect or a music loop).
struct AudioClip {
    std::string name;

    bool operator==(const AudioClip&) const = default;
};

} // namespace platform
