#pragma once

#include "platform/AudioDevice.h"
#include "platform/AudioSource.h"

#include <memory>
#include <string>
#include <vector>

namespace tapquest {

// An audio device that writes down what its voices are asked to do, in order. Voices are
// numbered in the order they were created.
class RecordingAudioDevice : public platform::AudioDevice {
public:
    struct Call {
        int voice = 0;
        // "one-shot", "loop", "stop", "pause", "volume" or "mute".
        std::string action;
        std::string clip;
        // The volume of a one-shot or a volume change; 1 or 0 for a mute or a pause on or off.
        float value = 0.0f;

        bool operator==(const Call&) const = default;
    };

    std::unique_ptr<platform::AudioSource> CreateSource() override {
        return std::make_unique<Voice>(calls, voices++);
    }

    // The one-shots of `clip`, in order.
    std::vector<Call> OneShots(const std::string& clip) const {
        std::vector<Call> found;
        for (const Call& call : calls) {
            if (call.action == "one-shot" && call.clip == clip) {
                found.push_back(call);
            }
        }
        return found;
    }

    std::vector<Call> calls;
    int voices = 0;

private:
    class Voice : public platform::AudioSource {
    public:
        Voice(std::vector<Call>& calls, int voice) : calls_(calls), voice_(voice) {}

        void PlayOneShot(const platform::AudioClip& clip, float volume) override {
            calls_.push_back({voice_, "one-shot", clip.name, volume});
        }
        void PlayLoop(const platform::AudioClip& clip) override {
            calls_.push_back({voice_, "loop", clip.name, 0.0f});
        }
        void Stop() override { calls_.push_back({voice_, "stop", "", 0.0f}); }
        void PauseLoop(bool paused) override {
            calls_.push_back({voice_, "pause", "", paused ? 1.0f : 0.0f});
        }
        void SetVolume(float volume) override { calls_.push_back({voice_, "volume", "", volume}); }
        void SetMuted(bool muted) override {
            calls_.push_back({voice_, "mute", "", muted ? 1.0f : 0.0f});
        }

    private:
        std::vector<Call>& calls_;
        int voice_;
    };
};

} // namespace tapquest
