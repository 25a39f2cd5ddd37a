/*
 * Hands out sources whose methods are all empty, so code that plays sound needs no special case
 * for silence.
 */
#include "platform/NullAudioDevice.h"

namespace platform {

namespace {

class SilentSource : public AudioSource {
public:
    void PlayOneShot(const AudioClip&, float) override {}
    void PlayLoop(const AudioClip&) override {}
    void Stop() override {}
    void PauseLoop(bool) override {}
    void SetVolume(float) override {}
    void SetMuted(bool) override {}
};

} // namespace

// Each call makes a new source, owned by the caller.
std::unique_ptr<AudioSource> NullAudioDevice::CreateSource() {
    return std::make_unique<SilentSource>();
}

} // namespace platform
