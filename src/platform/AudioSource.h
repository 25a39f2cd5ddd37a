#pragma once

#include "platform/AudioClip.h"

namespace platform {

// One voice of the audio device: plays one-shot effects over each other, or one looping clip.
class AudioSource {
public:
    virtual ~AudioSource() = default;

    // Plays `clip` once at `volume` (0 to 1), mixed over whatever the source is playing.
    virtual void PlayOneShot(const AudioClip& clip, float volume) = 0;
    // Plays `clip` in a loop at the source's volume until Stop.
    virtual void PlayLoop(const AudioClip& clip) = 0;
    virtual void Stop() = 0;
    // Holds the looping clip where it is (true), or lets it go on from there (false).
    virtual void PauseLoop(bool paused) = 0;
    virtual void SetVolume(float volume) = 0;
    // A muted source keeps its state but is not heard.
    virtual void SetMuted(bool muted) = 0;
};

} // namespace platform
