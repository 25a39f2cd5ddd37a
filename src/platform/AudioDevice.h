#pragma once

#include "platform/AudioSource.h"

#include <memory>

namespace platform {

// The sound output of the machine; the game asks it for the sources it plays through.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    virtual std::unique_ptr<AudioSource> CreateSource() = 0;
    // The game is closing: every sound stops now, and the device may start letting go of the
    // sound card (which can take a while) while the game saves. Sources keep working, silently.
    virtual void BeginClosing() {}
};

} // namespace platform
