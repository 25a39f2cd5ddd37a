#pragma once

#include "platform/AudioSource.h"

namespace platform {

class SdlAudioDevice;

// One voice of the SDL audio device: its one-shots are mixed over each other and over its
// loop, all at the source's volume, and a muted source goes on playing unheard.
class SdlAudioSource : public AudioSource {
public:
    SdlAudioSource(SdlAudioDevice& device, int id);
    // Its sounds stop with it.
    ~SdlAudioSource() override;

    void PlayOneShot(const AudioClip& clip, float volume) override;
    void PlayLoop(const AudioClip& clip) override;
    void Stop() override;
    void PauseLoop(bool paused) override;
    void SetVolume(float volume) override;
    void SetMuted(bool muted) override;

private:
    float Heard() const { return muted_ ? 0.0f : volume_; }

    SdlAudioDevice& device_;
    int id_;
    float volume_ = 1.0f;
    bool muted_ = false;
};

} // namespace platform
