#pragma once

#include "platform/AudioDevice.h"
#include "platform/NullAudioDevice.h"
#include "platform/portable/Browser.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>

namespace platform {

// The sound card through SDL_mixer: clips are WAV (or Ogg Vorbis) files named after them in the
// sounds folder, each loaded once on first play; sources mix their one-shots over each other on the
// mixer's channels. One loop at a time, the music, is streamed from its file instead of being
// loaded whole. Without a sound device (a server, CI) it plays silence and says so once.
class SdlAudioDevice : public AudioDevice {
public:
    static constexpr int CHANNELS = 32;
    // Sample frames the mixer fills at a time. Closing the device waits for SDL's sound thread,
    // which lets two buffers' worth drain first: small buffers keep the exit short (and the
    // taps' sounds prompt).
    static constexpr int BUFFER_FRAMES = 256;

    // Takes the last step of closing the device (waiting for SDL's sound thread) to run later.
    using HandOff = std::function<void(std::function<void()> finish)>;

    // When the sound card is opened: at once, or at the first touch, click or key (the
    // browser's: it holds a page's sound until then anyway, and the start is spared opening the
    // mixer and loading the sounds). Until then one-shots are dropped and the loops asked for
    // are kept, to start as the device opens.
    enum class Start { Now, AtFirstGesture };

    // With `handOff`, the device does not wait for its closing at its end but hands the wait
    // over, so it runs while the rest of the program is taken down.
    explicit SdlAudioDevice(std::filesystem::path soundFolder, HandOff handOff = {},
                            Start start = Browser::BUILD ? Start::AtFirstGesture : Start::Now);
    // Waits for the device to be closed, or hands that over.
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    std::unique_ptr<AudioSource> CreateSource() override;
    // Stops every sound and closes the device on a thread of its own, while the game saves.
    void BeginClosing() override;

    bool IsSilent() const { return !open_; }
    // Still waiting for the first gesture to open.
    bool Waiting() const { return waiting_; }

    // The sources' side: the clip's sound, or null when it cannot be had (reported once).
    Mix_Chunk* Clip(const std::string& name);
    // Plays `chunk` on a free channel for source `owner`, once, at `volume`.
    void PlayOnce(int owner, Mix_Chunk* chunk, float volume);
    // Plays the clip named `name` over and over for `owner`: streamed as the music while no
    // other source has the music, else from memory on a channel.
    void PlayLoop(int owner, const std::string& name, float volume);
    // Applies `volume` to the sounds `owner` is still playing; with `loopsOnly` only to its
    // loops (one-shots keep the volume they were started with).
    void SetVolume(int owner, float volume, bool loopsOnly);
    void Stop(int owner);
    // Holds or lets go on the music and the looping channels of `owner`.
    void PauseLoop(int owner, bool paused);

private:
    struct Channel {
        int owner = -1;
        bool loop = false;
    };
    // A loop asked for while the device waits to open.
    struct WaitingLoop {
        std::string name;
        float volume = 1.0f;
        bool paused = false;
    };
    // Opens the sound card; without one the device stays silent and says so.
    void Open();
    // SDL's event watch while the device waits: the first gesture opens it.
    static int SDLCALL OpenOnGesture(void* device, SDL_Event* event);
    static int MixerVolume(float volume);
    void PlayOnChannel(int owner, Mix_Chunk* chunk, bool loop, float volume);
    // The streamed music of the clip, or null when it cannot be opened (reported once).
    Mix_Music* Music(const std::string& name);

    std::filesystem::path folder_;
    bool open_ = false;
    int nextOwner_ = 0;
    std::map<std::string, Mix_Chunk*> clips_;
    std::map<std::string, Mix_Music*> music_;
    int musicOwner_ = -1;
    std::vector<Channel> channels_;
    NullAudioDevice silence_;
    bool waiting_ = false;
    std::map<int, WaitingLoop> waitingLoops_;
    HandOff handOff_;
    std::thread closing_;
};

} // namespace platform
