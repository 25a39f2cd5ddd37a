#include "battle/GameSound.h"

#include "platform/Engine.h"
#include "platform/Log.h"
#include "player/Tools.h"

#include <exception>
#include <string>

namespace tapquest {

namespace {

const char* BoolText(bool value) {
    return value ? "True" : "False";
}

} // namespace

void GameSound::Awake() {
    platform::AudioDevice& device = GetScene().GetEngine().Audio();
    _AudioSourceBackground = device.CreateSource();
    _AudioSource = device.CreateSource();
    _AudioSourceAttack = device.CreateSource();
}

void GameSound::Start() {
    if (_MusicBackground.name.empty()) {
        return;
    }
    _AudioSourceBackground->SetVolume(MUSIC_VOLUME);
    _AudioSourceBackground->PlayLoop(_MusicBackground);
    _MusicPlaying = true;
}

void GameSound::OnApplicationFocus(bool hasFocus) {
    platform::Log::Write(std::string("Application focus changed: ") + BoolText(hasFocus));
    MuteApp(!hasFocus);
}

void GameSound::OnApplicationPause(bool pauseStatus) {
    platform::Log::Write(std::string("Application pause changed: ") + BoolText(pauseStatus));
    MuteApp(pauseStatus);
}

void GameSound::PlaySound(const platform::AudioClip& clip, float vol) {
    if (_AudioSource == nullptr || clip.name.empty()) {
        return;
    }
    try {
        _AudioSource->PlayOneShot(clip, _Volume * vol);
    } catch (const std::exception& error) {
        platform::Log::Write(error.what());
    }
}

void GameSound::PlaySoundAttack(float vol) {
    if (_AudioSourceAttack == nullptr || _SoundHit.name.empty()) {
        return;
    }
    try {
        _AudioSourceAttack->PlayOneShot(_SoundHit, _Volume * vol);
    } catch (const std::exception& error) {
        platform::Log::Write(error.what());
    }
}

void GameSound::PlayDeathSound(bool pig) {
    if (pig) {
        PlaySound(_DeathPigSound, 0.5f);
        return;
    }
    try {
        // The upper bound is exclusive, so the last death clip is never picked (one clip
        // alone is always picked); an empty list throws and is logged.
        const int count = static_cast<int>(_DeathSounds.size());
        const int k = Tools::GetRandom(0, count - 1);
        PlaySound(_DeathSounds.at(static_cast<std::size_t>(k)), 0.25f);
    } catch (const std::exception& error) {
        platform::Log::Write(error.what());
    }
}

void GameSound::PlayGoldSound() {
    const float now = Tools::GetMs();
    if (now - _LastGoldSoundTime > GOLD_SOUND_INTERVAL_MS) {
        _LastGoldSoundTime = now;
        PlaySound(_SoundGold, 0.9f);
    }
}

void GameSound::PlayAchievementSound() {
    PlaySound(_SoundAchievement, 0.6f);
}

void GameSound::PlayNewLevelSound() {
    PlaySound(_SoundNewLevel, 0.5f);
}

void GameSound::SwitchVolume() {
    _Volume = _Volume == 1.0f ? 0.0f : 1.0f;
    if (_AudioSourceBackground != nullptr) {
        _AudioSourceBackground->SetVolume(_Volume);
    }
}

void GameSound::MuteApp(bool mute) {
    platform::Log::Write(std::string("MuteApp: ") + BoolText(mute));
    if (_AudioSourceBackground == nullptr) {
        return;
    }
    if (mute && _MusicPlaying) {
        platform::Log::Write("Pause music");
        _AudioSourceBackground->Stop();
        _MusicPlaying = false;
        _AudioSource->SetMuted(true);
        _AudioSourceAttack->SetMuted(true);
    } else if (!mute && !_MusicPlaying) {
        platform::Log::Write("Resume music");
        if (!_MusicBackground.name.empty()) {
            _AudioSourceBackground->PlayLoop(_MusicBackground);
            _MusicPlaying = true;
        }
        _AudioSource->SetMuted(false);
        _AudioSourceAttack->SetMuted(false);
    }
}

} // namespace tapquest
