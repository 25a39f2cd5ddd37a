/*
 * Plays the game's music and sound effects and silences them while the application is away. Awake
 * creates three sources, for the music, the general effects and the hits, and the other methods
 * rely on them. Effects are scaled by the shared volume_ when they start. Focus and pause changes
 * both lead to MuteApp, where two flags record whether the music is running or held.
 */
#include "battle/GameSound.h"

#include "core/Tools.h"
#include "platform/Engine.h"
#include "platform/Log.h"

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
    audioSourceBackground_ = device.CreateSource();
    audioSource_ = device.CreateSource();
    audioSourceAttack_ = device.CreateSource();
}

// Without a named tune musicPlaying_ stays false, and MuteApp relies on that flag.
void GameSound::Start() {
    if (musicBackground_.name.empty()) {
        return;
    }
    audioSourceBackground_->SetVolume(MUSIC_VOLUME);
    audioSourceBackground_->PlayLoop(musicBackground_);
    musicPlaying_ = true;
}

void GameSound::OnApplicationFocus(bool hasFocus) {
    platform::Log::Write(std::string("Application focus changed: ") + BoolText(hasFocus));
    // The two events have opposite senses: focus true means sound on, pause true means sound off.
    MuteApp(!hasFocus);
}

void GameSound::OnApplicationPause(bool pauseStatus) {
    platform::Log::Write(std::string("Application pause changed: ") + BoolText(pauseStatus));
    MuteApp(pauseStatus);
}

// Here vol is relative to volume_. A missing source or unnamed clip is skipped, and a playback
// error is logged, so a bad sound doesn't interrupt the caller.
void GameSound::PlaySound(const platform::AudioClip& clip, float vol) {
    if (audioSource_ == nullptr || clip.name.empty()) {
        return;
    }
    try {
        audioSource_->PlayOneShot(clip, volume_ * vol);
    } catch (const std::exception& error) {
        platform::Log::Error(error.what());
    }
}

// Hits have a source of their own, apart from the other effects.
void GameSound::PlaySoundAttack(float vol) {
    if (audioSourceAttack_ == nullptr || soundHit_.name.empty()) {
        return;
    }
    try {
        audioSourceAttack_->PlayOneShot(soundHit_, volume_ * vol);
    } catch (const std::exception& error) {
        platform::Log::Error(error.what());
    }
}

// The enemy script passes its golden flag as pig, so golden enemies get their own sound.
void GameSound::PlayDeathSound(bool pig) {
    if (pig) {
        PlaySound(deathPigSound_, 0.5f);
        return;
    }
    try {
        // The upper bound is exclusive, so the last death clip is never picked (one clip
        // alone is always picked); an empty list throws and is logged.
        const int count = static_cast<int>(deathSounds_.size());
        const int k = Tools::GetRandom(0, count - 1);
        PlaySound(deathSounds_.at(static_cast<std::size_t>(k)), 0.25f);
    } catch (const std::exception& error) {
        platform::Log::Error(error.what());
    }
}

// Calls within the interval are dropped, not queued, so a burst of coins is heard as one sound.
void GameSound::PlayGoldSound() {
    const float now = Tools::GetMs();
    if (now - lastGoldSoundTime_ > GOLD_SOUND_INTERVAL_MS) {
        lastGoldSoundTime_ = now;
        PlaySound(soundGold_, 0.9f);
    }
}

void GameSound::PlayAchievementSound() {
    PlaySound(soundAchievement_, 0.6f);
}

void GameSound::PlayNewLevelSound() {
    PlaySound(soundNewLevel_, 0.5f);
}

void GameSound::SwitchVolume() {
    // Any value other than exactly 1 switches to 1. Effects read volume_ when they start, so only
    // the running music has to be told here.
    volume_ = volume_ == 1.0f ? 0.0f : 1.0f;
    if (audioSourceBackground_ != nullptr) {
        audioSourceBackground_->SetVolume(volume_);
    }
}

void GameSound::MuteApp(bool mute) {
    platform::Log::Write(std::string("MuteApp: ") + BoolText(mute));
    if (audioSourceBackground_ == nullptr) {
        return;
    }
    // Losing focus and being paused can arrive one after the other. The first call clears
    // musicPlaying_, so the second changes nothing; on the way back the first call resumes and the
    // next finds the music playing.
    if (mute && musicPlaying_) {
        platform::Log::Write("Pause music");
        // Held where it is, so the return goes on with the tune instead of its first bar.
        audioSourceBackground_->PauseLoop(true);
        musicPlaying_ = false;
        musicPaused_ = true;
        audioSource_->SetMuted(true);
        audioSourceAttack_->SetMuted(true);
    } else if (!mute && !musicPlaying_) {
        platform::Log::Write("Resume music");
        if (musicPaused_) {
            audioSourceBackground_->PauseLoop(false);
            musicPaused_ = false;
            musicPlaying_ = true;
        } else if (!musicBackground_.name.empty()) {
            // No loop is being held in this case, so the tune starts from its beginning.
            audioSourceBackground_->PlayLoop(musicBackground_);
            musicPlaying_ = true;
        }
        audioSource_->SetMuted(false);
        audioSourceAttack_->SetMuted(false);
    }
}

} // namespace tapquest
