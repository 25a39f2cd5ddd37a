#pragma once

#include "platform/AudioDevice.h"
#include "platform/AudioSource.h"

namespace platform {

// Silence, for headless runs and machines without a sound card. Sources accept every call.
class NullAudioDevice : public AudioDevice {
public:
    std::unique_ptr<AudioSource> CreateSource() override;
};

} // namespace platform
