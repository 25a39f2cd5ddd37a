#include "platform/sdl/SdlAudioDevice.h"

#include "platform/Log.h"
#include "platform/portable/Threads.h"
#include "platform/sdl/SdlAudioSource.h"

#include <cmath>
#include <memory>

#ifdef TAPQUEST_ALSA
#include <alsa/asoundlib.h>
#endif

namespace platform {

namespace {

// The sound of `name` from `loaded`, else read from its file by `load` and kept; a sound that
// cannot be read is reported once and kept as null, so it is not tried again on every play.
template <class Sound, class Load>
Sound* LoadOnce(std::map<std::string, Sound*>& loaded, const std::filesystem::path& folder,
                const std::string& name, Load load) {
    if (const auto it = loaded.find(name); it != loaded.end()) {
        return it->second;
    }
    // A build may ship a sound as Ogg Vorbis instead (the browser's, where WAV is too large).
    std::filesystem::path file = folder / (name + ".wav");
    if (const std::filesystem::path ogg = folder / (name + ".ogg");
        !std::filesystem::exists(file) && std::filesystem::exists(ogg)) {
        file = ogg;
    }
    Sound* sound = load(file.string().c_str());
    if (sound == nullptr) {
        Log::Warn("Cannot load the sound " + file.string() + ": " + Mix_GetError());
    }
    loaded.emplace(name, sound);
    return sound;
}

#ifdef TAPQUEST_ALSA
extern "C" void DropAlsaMessage(const char*, int, const char*, int, const char*, ...) {}
#endif

// ALSA writes every step of a failed open to stderr itself (a machine without a sound card
// gets nine lines of "ALSA lib ... cannot find card" before the game says a word); SDL's
// error, which the game's own line carries, already says why. Its messages are dropped. SDL
// loads the same libasound, so the handler is the one it uses.
void SilenceAlsa() {
#ifdef TAPQUEST_ALSA
    snd_lib_error_set_handler(DropAlsaMessage);
#endif
}

} // namespace

SdlAudioDevice::SdlAudioDevice(std::filesystem::path soundFolder, HandOff handOff, Start start)
    : folder_(std::move(soundFolder)), channels_(CHANNELS), handOff_(std::move(handOff)) {
    if (start == Start::AtFirstGesture) {
        waiting_ = true;
        SDL_AddEventWatch(&SdlAudioDevice::OpenOnGesture, this);
        return;
    }
    Open();
}

int SDLCALL SdlAudioDevice::OpenOnGesture(void* device, SDL_Event* event) {
    auto& self = *static_cast<SdlAudioDevice*>(device);
    const bool gesture = event->type == SDL_FINGERDOWN || event->type == SDL_MOUSEBUTTONDOWN ||
                         event->type == SDL_KEYDOWN;
    if (!self.waiting_ || !gesture) {
        return 1;
    }
    self.waiting_ = false;
    self.Open();
    // Playing a loop stops what its source had: the loops are taken out of the way first.
    const std::map<int, WaitingLoop> loops = std::move(self.waitingLoops_);
    self.waitingLoops_.clear();
    for (const auto& [owner, loop] : loops) {
        self.PlayLoop(owner, loop.name, loop.volume);
        if (loop.paused) {
            self.PauseLoop(owner, true);
        }
    }
    return 1;
}

void SdlAudioDevice::Open() {
    SilenceAlsa();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warn(std::string("No sound device (") + SDL_GetError() + "); the game plays silently");
        return;
    }
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, BUFFER_FRAMES) != 0) {
        Log::Warn(std::string("No sound device (") + Mix_GetError() + "); the game plays silently");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    open_ = true;
    Mix_AllocateChannels(CHANNELS);
}

SdlAudioDevice::~SdlAudioDevice() {
    SDL_DelEventWatch(&SdlAudioDevice::OpenOnGesture, this);
    BeginClosing();
    if (!closing_.joinable()) {
        return;
    }
    auto closing = std::make_shared<std::thread>(std::move(closing_));
    auto finish = [closing] {
        closing->join();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    };
    if (handOff_) {
        handOff_(std::move(finish));
    } else {
        finish();
    }
}

void SdlAudioDevice::BeginClosing() {
    waiting_ = false;
    waitingLoops_.clear();
    if (!open_) {
        return;
    }
    open_ = false;
    // Halting takes the mixer's lock, so no sound is being mixed from what is freed next.
    Mix_HaltMusic();
    Mix_HaltChannel(-1);
    for (const auto& [name, music] : music_) {
        if (music != nullptr) {
            Mix_FreeMusic(music);
        }
    }
    for (const auto& [name, chunk] : clips_) {
        if (chunk != nullptr) {
            Mix_FreeChunk(chunk);
        }
    }
    music_.clear();
    clips_.clear();
    // Nothing is heard any more; only SDL's wait for its sound thread is left. Without threads
    // there is no sound thread to wait for, and the device closes at once.
    if constexpr (Threads::AVAILABLE) {
        closing_ = std::thread([] { Mix_CloseAudio(); });
    } else {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

std::unique_ptr<AudioSource> SdlAudioDevice::CreateSource() {
    if (!open_ && !waiting_) {
        return silence_.CreateSource();
    }
    return std::make_unique<SdlAudioSource>(*this, nextOwner_++);
}

int SdlAudioDevice::MixerVolume(float volume) {
    return int(std::lround(volume * MIX_MAX_VOLUME));
}

Mix_Chunk* SdlAudioDevice::Clip(const std::string& name) {
    return open_
               ? LoadOnce(clips_, folder_, name, [](const char* file) { return Mix_LoadWAV(file); })
               : nullptr;
}

Mix_Music* SdlAudioDevice::Music(const std::string& name) {
    return LoadOnce(music_, folder_, name, Mix_LoadMUS);
}

void SdlAudioDevice::PlayOnChannel(int owner, Mix_Chunk* chunk, bool loop, float volume) {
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

void SdlAudioDevice::PlayOnce(int owner, Mix_Chunk* chunk, float volume) {
    if (open_) {
        PlayOnChannel(owner, chunk, false, volume);
    }
}

void SdlAudioDevice::PlayLoop(int owner, const std::string& name, float volume) {
    if (waiting_) {
        waitingLoops_[owner] = {name, volume};
        return;
    }
    if (!open_) {
        return;
    }
    Stop(owner);
    if (musicOwner_ < 0) {
        if (Mix_Music* music = Music(name)) {
            Mix_VolumeMusic(MixerVolume(volume));
            if (Mix_PlayMusic(music, -1) == 0) {
                musicOwner_ = owner;
            }
        }
        return;
    }
    if (Mix_Chunk* chunk = Clip(name)) {
        PlayOnChannel(owner, chunk, true, volume);
    }
}

void SdlAudioDevice::SetVolume(int owner, float volume, bool loopsOnly) {
    if (const auto it = waitingLoops_.find(owner); it != waitingLoops_.end()) {
        it->second.volume = volume;
    }
    if (!open_) {
        return;
    }
    if (owner == musicOwner_) {
        Mix_VolumeMusic(MixerVolume(volume));
    }
    for (std::size_t channel = 0; channel < channels_.size(); ++channel) {
        const Channel& state = channels_[channel];
        if (state.owner == owner && (state.loop || !loopsOnly) && Mix_Playing(int(channel))) {
            Mix_Volume(int(channel), MixerVolume(volume));
        }
    }
}

void SdlAudioDevice::PauseLoop(int owner, bool paused) {
    if (const auto it = waitingLoops_.find(owner); it != waitingLoops_.end()) {
        it->second.paused = paused;
    }
    if (!open_) {
        return;
    }
    if (owner == musicOwner_) {
        if (paused) {
            Mix_PauseMusic();
        } else {
            Mix_ResumeMusic();
        }
    }
    for (std::size_t channel = 0; channel < channels_.size(); ++channel) {
        if (channels_[channel].owner == owner && channels_[channel].loop) {
            if (paused) {
                Mix_Pause(int(channel));
            } else {
                Mix_Resume(int(channel));
            }
        }
    }
}

void SdlAudioDevice::Stop(int owner) {
    waitingLoops_.erase(owner);
    if (!open_) {
        return;
    }
    if (owner == musicOwner_) {
        Mix_HaltMusic();
        musicOwner_ = -1;
    }
    for (std::size_t channel = 0; channel < channels_.size(); ++channel) {
        if (channels_[channel].owner == owner) {
            Mix_HaltChannel(int(channel));
            channels_[channel].owner = -1;
        }
    }
}

} // namespace platform
