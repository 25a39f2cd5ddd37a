#pragma once

#include "platform/AudioClip.h"
#include "platform/AudioSource.h"
#include "platform/Component.h"

#include <memory>
#include <vector>

namespace tapquest {

// The one sound player of the game scene: the looping music and every one-shot effect, played
// through three voices of the engine's audio device (music, effects, and the hit sound on its
// own voice so a stream of hits never cuts off other effects). It falls silent while the
// application is in the background. A clip with an empty name counts as missing and is skipped.
class GameSound : public platform::Component {
public:
    // The music starts at half volume; the volume switch brings it back at full volume.
    static constexpr float MUSIC_VOLUME = 0.5f;
    // Coins collected in a burst are heard once per this many milliseconds.
    static constexpr float GOLD_SOUND_INTERVAL_MS = 100.0f;

    // Creates the three voices.
    void Awake() override;
    // Starts the music, whose clip the scene sets after the component is added.
    void Start() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationPause(bool pauseStatus) override;

    // Plays `clip` once on the effect voice at `volume_` × `vol`; nothing for a missing clip.
    void PlaySound(const platform::AudioClip& clip, float vol = 1.0f);
    // The hit on the enemy, on its own voice.
    void PlaySoundAttack(float vol = 1.0f);
    // An enemy's defeat: the golden enemy's own sound, or one of the death sounds.
    void PlayDeathSound(bool pig);
    // A collected coin; at most one per GOLD_SOUND_INTERVAL_MS, however many coins pay.
    void PlayGoldSound();
    void PlayAchievementSound();
    void PlayNewLevelSound();

    // The settings window's sound on/off switch; not stored, every start begins with sound on.
    void SwitchVolume();
    float GetVolume() const { return volume_; }
    // Silences everything while the application is in the background, and brings it back.
    void MuteApp(bool mute);

    // Scene data: the clips, set when the scene is built.
    platform::AudioClip musicBackground_;
    platform::AudioClip soundHit_;
    std::vector<platform::AudioClip> deathSounds_;
    platform::AudioClip deathPigSound_;
    platform::AudioClip soundGold_;
    platform::AudioClip soundNewLevel_;
    platform::AudioClip soundOpenWindow_;
    platform::AudioClip soundCloseWindow_;
    platform::AudioClip soundBuyByCoins_;
    platform::AudioClip soundBuyByCrystals_;
    platform::AudioClip soundBuyAbilities_;
    platform::AudioClip soundUseAbility_;
    platform::AudioClip soundAchievement_;
    platform::AudioClip soundClick_;

private:
    std::unique_ptr<platform::AudioSource> audioSourceBackground_;
    std::unique_ptr<platform::AudioSource> audioSource_;
    std::unique_ptr<platform::AudioSource> audioSourceAttack_;
    float volume_ = 1.0f;
    float lastGoldSoundTime_ = 0.0f;
    // The voices cannot be asked whether they play, so the music's state is kept here.
    bool musicPlaying_ = false;
    // The music was held by a pause or a lost focus, to go on from there.
    bool musicPaused_ = false;
};

} // namespace tapquest
