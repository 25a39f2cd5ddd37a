#pragma once

#include "platform/AudioDevice.h"
#include "platform/NullAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace platform {

// The sound card through SDL_mixer: clips are WAV files named after them in the sounds
// folder, each loaded once on first play; sources mix their one-shots over each other on the
// mixer's channels. Without a sound device (a server, CI) it plays silence and says so once.
class SdlAudioDevice : public AudioDevice {
public:
    static constexpr int CHANNELS = 32;

    explicit SdlAudioDevice(std::filesystem::path soundFolder);
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    std::unique_ptr<AudioSource> CreateSource() override;

    bool IsSilent() const { return !open_; }

    // The sources' side: the clip's sound, or null when it cannot be had (reported once).
    Mix_Chunk* Clip(const std::string& name);
    // Plays `chunk` on a free channel for source `owner`, looping or once, at `volume`.
    void Play(int owner, Mix_Chunk* chunk, bool loop, float volume);
    // Applies `volume` to the channels `owner` is still playing on; with `loopsOnly` only to
    // its loops (one-shots keep the volume they were started with).
    void SetVolume(int owner, float volume, bool loopsOnly);
    void Stop(int owner);

private:
    struct Channel {
        int owner = -1;
        bool loop = false;
    };
    static int MixerVolume(float volume);

    std::filesystem::path folder_;
    bool open_ = false;
    int nextOwner_ = 0;
    std::map<std::string, Mix_Chunk*> clips_;
    std::vector<Channel> channels_;
    NullAudioDevice silence_;
};

} // namespace platform
