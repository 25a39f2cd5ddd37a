/*
 * Keeps one voice's volume and mute state and passes its requests to the shared device under its
 * id, by which the device finds the voice's sounds.
 */
#include "platform/sdl/SdlAudioSource.h"

#include "platform/sdl/SdlAudioDevice.h"

#include <algorithm>

namespace platform {

SdlAudioSource::SdlAudioSource(SdlAudioDevice& device, int id) : device_(device), id_(id) {}

// Uses the device, which therefore has to outlive its sources.
SdlAudioSource::~SdlAudioSource() {
    device_.Stop(id_);
}

void SdlAudioSource::PlayOneShot(const AudioClip& clip, float volume) {
    if (Mix_Chunk* chunk = device_.Clip(clip.name)) {
        // A 0.5 shot from a source at 0.5 plays at 0.25.
        device_.PlayOnce(id_, chunk, std::clamp(volume, 0.0f, 1.0f) * Heard());
    }
}

void SdlAudioSource::PlayLoop(const AudioClip& clip) {
    device_.PlayLoop(id_, clip.name, Heard());
}

void SdlAudioSource::Stop() {
    device_.Stop(id_);
}

void SdlAudioSource::PauseLoop(bool paused) {
    device_.PauseLoop(id_, paused);
}

void SdlAudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    // Loops only: a one-shot's own factor is not kept, so it could not be scaled again.
    device_.SetVolume(id_, Heard(), true);
}

// Leaves volume_ alone, so unmuting restores the latest level, even one set while muted.
void SdlAudioSource::SetMuted(bool muted) {
    muted_ = muted;
    // Muting silences the one-shots already playing too; unmuting brings back only the loop.
    device_.SetVolume(id_, Heard(), !muted);
}

} // namespace platform
