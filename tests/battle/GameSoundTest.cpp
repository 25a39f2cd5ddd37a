/*
 * Checks which calls GameSound makes on a recording audio device, in what order and at what
 * volume. Most tests build a scene with Load, which throws away the calls made at the start, then
 * use the sound player or the engine and compare the recorded list. Time matters for the gold
 * sound, so that test moves the frames on by hand. Log lines are captured where a failure or a
 * mute has to be reported.
 */
#include "battle/GameSound.h"

#include "game/SceneFixture.h"
#include "support/LogCapture.h"

#include <set>
#include <string>
#include <vector>

namespace tapquest {
namespace {

using Call = RecordingAudioDevice::Call;

// Voice numbers as the device records them. Hits have a voice apart from the other effects, and
// muting has to reach both.
constexpr int MUSIC = 0;
constexpr int EFFECTS = 1;
constexpr int HIT = 2;

struct GameSoundTest : SceneFixture {
    GameSound* sound = nullptr;

    // The clips are set while the scene is built, before the first frame starts the music. That
    // frame's calls are then cleared, so a test sees just what it causes itself. An empty list of
    // deaths is allowed.
    void Load(std::vector<platform::AudioClip> deaths = {{"death_1"}, {"death_2"}, {"death_3"}}) {
        LoadScene([this, deaths](platform::Scene& scene) {
            sound = &scene.CreateObject("GameSound").AddComponent<GameSound>();
            sound->musicBackground_ = {"music_loop"};
            sound->soundHit_ = {"hit"};
            sound->deathSounds_ = deaths;
            sound->deathPigSound_ = {"death_golden"};
            sound->soundGold_ = {"gold"};
            sound->soundNewLevel_ = {"new_level"};
            sound->soundAchievement_ = {"achievement"};
        });
        Frame();
        audio->calls.clear();
    }
};

TEST_F(GameSoundTest, MusicLoopsAtHalfVolumeFromTheStart) {
    // Builds its own scene because Load would clear the very calls checked here. The volume has to
    // be set before the loop starts, or the music would begin at another level.
    engine.RegisterScene("Music", [](platform::Scene& scene) {
        scene.CreateObject("GameSound").AddComponent<GameSound>().musicBackground_ = {"music"};
    });
    engine.LoadScene("Music");
    Frame();
    EXPECT_EQ(audio->voices, 3);
    EXPECT_EQ(audio->calls, (std::vector<Call>{{MUSIC, "volume", "", GameSound::MUSIC_VOLUME},
                                               {MUSIC, "loop", "music", 0.0f}}));
}

TEST_F(GameSoundTest, EffectsPlayOnTheirVoicesScaledByTheVolume) {
    Load();
    sound->PlaySound({"click"}, 0.5f);
    sound->PlaySoundAttack(0.7f);
    sound->PlayNewLevelSound();
    sound->PlayAchievementSound();
    sound->PlayDeathSound(true);
    // The golden death clip is chosen by the true argument, so no random pick is involved.
    EXPECT_EQ(audio->calls, (std::vector<Call>{{EFFECTS, "one-shot", "click", 0.5f},
                                               {HIT, "one-shot", "hit", 0.7f},
                                               {EFFECTS, "one-shot", "new_level", 0.5f},
                                               {EFFECTS, "one-shot", "achievement", 0.6f},
                                               {EFFECTS, "one-shot", "death_golden", 0.5f}}));
}

TEST_F(GameSoundTest, AMissingClipIsSkippedSilently) {
    Load();
    // A clip with no name makes no call at all, whether passed in or left unset in a field.
    sound->PlaySound({}, 1.0f);
    sound->soundHit_ = {};
    sound->PlaySoundAttack();
    EXPECT_TRUE(audio->calls.empty());
}

TEST_F(GameSoundTest, SwitchingOffSilencesEffectsAndSwitchingOnBringsMusicBackAtFullVolume) {
    Load();
    sound->SwitchVolume();
    EXPECT_EQ(sound->GetVolume(), 0.0f);
    sound->PlaySound({"click"}, 1.0f);
    sound->SwitchVolume();
    EXPECT_EQ(sound->GetVolume(), 1.0f);
    // The click is still sent to the device while sound is off, at 1.0 times 0. Switching on sets
    // the music to 1, not to the half volume it started with.
    EXPECT_EQ(audio->calls, (std::vector<Call>{{MUSIC, "volume", "", 0.0f},
                                               {EFFECTS, "one-shot", "click", 0.0f},
                                               {MUSIC, "volume", "", 1.0f}}));
}

TEST_F(GameSoundTest, CoinsCollectedWithinAHundredMillisecondsPlayOneGoldSound) {
    Load();
    // Moves time well past the interval first, so the first gold sound is not held back by the
    // start of the scene.
    Play(0.2);
    for (int i = 0; i < 5; ++i) {
        sound->PlayGoldSound();
    }
    Frames(5); // 83 ms later: still inside the interval
    sound->PlayGoldSound();
    EXPECT_EQ(audio->OneShots("gold").size(), 1u);
    // Two more frames make seven, about 117 ms since the sound played, so the next one is heard.
    Frames(2);
    sound->PlayGoldSound();
    EXPECT_EQ(audio->OneShots("gold"), (std::vector<Call>{{EFFECTS, "one-shot", "gold", 0.9f},
                                                          {EFFECTS, "one-shot", "gold", 0.9f}}));
}

TEST_F(GameSoundTest, TheLastDeathClipIsNeverPicked) {
    struct Case {
        std::vector<platform::AudioClip> clips;
        std::set<std::string> heard;
    };
    // With three clips the third must stay unheard, while a list of one still plays its single
    // clip.
    for (const Case& c : {Case{{{"a"}, {"b"}, {"c"}}, {"a", "b"}}, Case{{{"only"}}, {"only"}}}) {
        Load(c.clips);
        std::set<std::string> heard;
        // Two hundred picks make it practically certain that each clip that can be chosen is heard
        // at least once.
        for (int i = 0; i < 200; ++i) {
            sound->PlayDeathSound(false);
        }
        for (const Call& call : audio->calls) {
            EXPECT_EQ(call.value, 0.25f);
            heard.insert(call.clip);
        }
        EXPECT_EQ(heard, c.heard);
    }
}

TEST_F(GameSoundTest, NoDeathClipsLogsTheFailureAndPlaysNothing) {
    // An empty list leaves nothing to pick from; the call must return normally, with one log line
    // and no sound.
    Load({});
    testsupport::LogCapture log;
    sound->PlayDeathSound(false);
    EXPECT_TRUE(audio->calls.empty());
    EXPECT_EQ(log.lines.size(), 1u);
}

TEST_F(GameSoundTest, TheBackgroundPausesMusicAndMutesEffectsOnce) {
    Load();
    testsupport::LogCapture log;
    engine.Pause(true);
    engine.Pause(true);
    // The second pause is logged but does not repeat "Pause music", and the device gets one set of
    // calls.
    EXPECT_EQ(log.lines, (std::vector<std::string>{
                             "Application pause changed: True", "MuteApp: True", "Pause music",
                             "Application pause changed: True", "MuteApp: True"}));
    EXPECT_EQ(audio->calls, (std::vector<Call>{{MUSIC, "pause", "", 1.0f},
                                               {EFFECTS, "mute", "", 1.0f},
                                               {HIT, "mute", "", 1.0f}}));

    audio->calls.clear();
    engine.Pause(false);
    // Coming back sends both an end of pause and a focus event; the music and the two effect
    // voices must still be released just once.
    engine.Focus(true);
    // The tune goes on where it was held, not from its start.
    EXPECT_EQ(audio->calls, (std::vector<Call>{{MUSIC, "pause", "", 0.0f},
                                               {EFFECTS, "mute", "", 0.0f},
                                               {HIT, "mute", "", 0.0f}}));
    EXPECT_EQ(log.lines.back(), "MuteApp: False");
}

TEST_F(GameSoundTest, LosingFocusMutesLikeAPause) {
    Load();
    testsupport::LogCapture log;
    engine.Focus(false);
    // After its own first line, the log matches that of a pause, so both events lead to the same
    // muting.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"Application focus changed: False",
                                                   "MuteApp: True", "Pause music"}));
}

} // namespace
} // namespace tapquest
