#pragma once

#include "platform/AudioSource.h"

#include <memory>

namespace platform {

// The sound output of the machine; the game asks it for the sources it plays through.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    virtual std::unique_ptr<AudioSource> CreateSource() = 0;
};

} // namespace platform
