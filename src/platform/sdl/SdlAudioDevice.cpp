#include "platform/sdl/SdlAudioDevice.h"

#include "platform/Log.h"
#include "platform/sdl/SdlAudioSource.h"

#include <cmath>

namespace platform {

SdlAudioDevice::SdlAudioDevice(std::filesystem::path soundFolder)
    : folder_(std::move(soundFolder)), channels_(CHANNELS) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Write(std::string("No sound device (") + SDL_GetError() +
                   "); the game plays silently");
        return;
    }
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::Write(std::string("No sound device (") + Mix_GetError() +
                   "); the game plays silently");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    open_ = true;
    Mix_AllocateChannels(CHANNELS);
}

SdlAudioDevice::~SdlAudioDevice() {
    if (!open_) {
        return;
    }
    Mix_HaltChannel(-1);
    for (const auto& [name, chunk] : clips_) {
        if (chunk != nullptr) {
            Mix_FreeChunk(chunk);
        }
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::unique_ptr<AudioSource> SdlAudioDevice::CreateSource() {
    if (!open_) {
        return silence_.CreateSource();
    }
    return std::make_unique<SdlAudioSource>(*this, nextOwner_++);
}

int SdlAudioDevice::MixerVolume(float volume) {
    return int(std::lround(volume * MIX_MAX_VOLUME));
}

Mix_Chunk* SdlAudioDevice::Clip(const std::string& name) {
    if (const auto it = clips_.find(name); it != clips_.end()) {
        return it->second;
    }
    const std::filesystem::path file = folder_ / (name + ".wav");
    Mix_Chunk* chunk = Mix_LoadWAV(file.string().c_str());
    if (chunk == nullptr) {
        Log::Write("Cannot load the sound " + file.string() + ": " + Mix_GetError());
    }
    // A clip that failed is not tried again on every play.
    clips_.emplace(name, chunk);
    return chunk;
}

void SdlAudioDevice::Play(int owner, Mix_Chunk* chunk, bool loop, float volume) {
    // The volume is set before the sound starts, so it never plays a moment too loud. With
    // every channel busy the sound is dropped, as on any mixer.
    const int channel = Mix_GroupAvailable(-1);
    if (channel < 0 || channel >= int(channels_.size())) {
        return;
    }
    Mix_Volume(channel, MixerVolume(volume));
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) == channel) {
        channels_[std::size_t(channel)] = {owner, loop};
    }
}

void SdlAudioDevice::SetVolume(int owner, float volume, bool loopsOnly) {
    for (std::size_t channel = 0; channel < channels_.size(); ++channel) {
        const Channel& state = channels_[channel];
        if (state.owner == owner && (state.loop || !loopsOnly) && Mix_Playing(int(channel))) {
            Mix_Volume(int(channel), MixerVolume(volume));
        }
    }
}

void SdlAudioDevice::Stop(int owner) {
    for (std::size_t channel = 0; channel < channels_.size(); ++channel) {
        if (channels_[channel].owner == owner) {
            Mix_HaltChannel(int(channel));
            channels_[channel].owner = -1;
        }
    }
}

} // namespace platform
