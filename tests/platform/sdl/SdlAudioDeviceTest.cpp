#include "platform/sdl/SdlAudioDevice.h"

#include "support/LogCapture.h"
#include "support/TempFolder.h"

#include <cmath>
#include <cstdint>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace platform {
namespace {

// Writes a mono 16-bit WAV of a tone lasting `seconds`.
void WriteTone(const std::filesystem::path& file, double seconds) {
    const std::uint32_t rate = 22050, samples = std::uint32_t(seconds * rate);
    std::vector<std::int16_t> data(samples);
    for (std::uint32_t i = 0; i < samples; ++i) {
        data[i] = std::int16_t(8000 * std::sin(i * 0.05));
    }
    const auto u32 = [](std::ofstream& out, std::uint32_t v) {
        out.write(reinterpret_cast<char*>(&v), 4);
    };
    const auto u16 = [](std::ofstream& out, std::uint16_t v) {
        out.write(reinterpret_cast<char*>(&v), 2);
    };
    std::ofstream out(file, std::ios::binary);
    out.write("RIFF", 4);
    u32(out, 36 + samples * 2);
    out.write("WAVEfmt ", 8);
    u32(out, 16);
    u16(out, 1);
    u16(out, 1);
    u32(out, rate);
    u32(out, rate * 2);
    u16(out, 2);
    u16(out, 16);
    out.write("data", 4);
    u32(out, samples * 2);
    out.write(reinterpret_cast<const char*>(data.data()), std::streamsize(samples * 2));
}

// The channels playing now and their volumes.
std::vector<int> PlayingVolumes() {
    std::vector<int> volumes;
    for (int channel = 0; channel < SdlAudioDevice::CHANNELS; ++channel) {
        if (Mix_Playing(channel) != 0) {
            volumes.push_back(Mix_Volume(channel, -1));
        }
    }
    return volumes;
}

// The streamed music's volume, or -1 when no music plays.
int MusicVolume() {
    return Mix_PlayingMusic() != 0 ? Mix_VolumeMusic(-1) : -1;
}

class SdlAudioDeviceTest : public testing::Test {
protected:
    SdlAudioDeviceTest() {
        // A mixer that needs no sound card.
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        WriteTone(folder.Path() / "hit.wav", 2.0);
        WriteTone(folder.Path() / "music_loop.wav", 1.0);
    }
    testsupport::TempFolder folder;
    testsupport::LogCapture log;
};

TEST_F(SdlAudioDeviceTest, OneShotsMixOverEachOtherAndTheLoopAtTheSourcesVolume) {
    SdlAudioDevice device(folder.Path());
    ASSERT_FALSE(device.IsSilent()) << (log.lines.empty() ? "" : log.lines[0]);
    auto effects = device.CreateSource();
    auto music = device.CreateSource();
    music->SetVolume(0.5f);
    music->PlayLoop({"music_loop"});
    effects->PlayOneShot({"hit"}, 1.0f);
    effects->PlayOneShot({"hit"}, 0.25f);
    // The loop is the streamed music; the one-shots play on channels.
    EXPECT_EQ(MusicVolume(), 64);
    EXPECT_EQ(PlayingVolumes(), (std::vector<int>{128, 32}));

    // Muting silences everything of that source; unmuting brings back its loop.
    music->SetMuted(true);
    effects->SetMuted(true);
    EXPECT_EQ(MusicVolume(), 0);
    EXPECT_EQ(PlayingVolumes(), (std::vector<int>{0, 0}));
    music->SetMuted(false);
    EXPECT_EQ(MusicVolume(), 64);
    EXPECT_EQ(PlayingVolumes(), (std::vector<int>{0, 0}));
    effects->PlayOneShot({"hit"}, 1.0f);
    EXPECT_EQ(PlayingVolumes().back(), 0);

    effects->Stop();
    EXPECT_TRUE(PlayingVolumes().empty());
    EXPECT_EQ(MusicVolume(), 64);
    music.reset();
    EXPECT_EQ(MusicVolume(), -1);
}

TEST_F(SdlAudioDeviceTest, ASecondLoopWhileTheMusicPlaysComesFromMemoryOnAChannel) {
    SdlAudioDevice device(folder.Path());
    ASSERT_FALSE(device.IsSilent());
    auto first = device.CreateSource();
    auto second = device.CreateSource();
    first->PlayLoop({"music_loop"});
    second->SetVolume(0.25f);
    second->PlayLoop({"hit"});
    EXPECT_EQ(MusicVolume(), 128);
    EXPECT_EQ(PlayingVolumes(), (std::vector<int>{32}));
    // The music is free again once its source stops, and the next loop streams.
    first->Stop();
    second->PlayLoop({"music_loop"});
    EXPECT_EQ(MusicVolume(), 32);
    EXPECT_TRUE(PlayingVolumes().empty());
}

TEST_F(SdlAudioDeviceTest, APausedLoopIsHeldAndGoesOnWhereItWas) {
    SdlAudioDevice device(folder.Path());
    ASSERT_FALSE(device.IsSilent());
    auto music = device.CreateSource();
    auto effects = device.CreateSource();
    music->PlayLoop({"music_loop"});
    effects->PlayLoop({"hit"});
    music->PauseLoop(true);
    effects->PauseLoop(true);
    EXPECT_EQ(Mix_PausedMusic(), 1);
    EXPECT_EQ(Mix_Paused(-1), 1);
    // Held, not stopped: the music is still the one playing and goes on from there.
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    music->PauseLoop(false);
    effects->PauseLoop(false);
    EXPECT_EQ(Mix_PausedMusic(), 0);
    EXPECT_EQ(Mix_Paused(-1), 0);
    EXPECT_EQ(PlayingVolumes(), (std::vector<int>{128}));
}

TEST_F(SdlAudioDeviceTest, OnceClosingEverySoundStopsAndTheSourcesPlayNothing) {
    auto device = std::make_unique<SdlAudioDevice>(folder.Path());
    ASSERT_FALSE(device->IsSilent());
    auto music = device->CreateSource();
    auto effects = device->CreateSource();
    music->PlayLoop({"music_loop"});
    effects->PlayOneShot({"hit"}, 1.0f);
    device->BeginClosing();
    EXPECT_TRUE(device->IsSilent());
    // Sources made before or after go on taking calls, and play nothing.
    effects->PlayOneShot({"hit"}, 1.0f);
    music->SetVolume(0.5f);
    auto late = device->CreateSource();
    late->PlayLoop({"music_loop"});
    music.reset();
    effects.reset();
    late.reset();
    device.reset();
    // A device opened after it finds the sound card free.
    SdlAudioDevice next(folder.Path());
    EXPECT_FALSE(next.IsSilent());
}

TEST_F(SdlAudioDeviceTest, ADeviceWaitingForAGestureOpensAtTheFirstWithTheLoopsAskedFor) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
    const auto push = [](Uint32 type) {
        SDL_Event event{};
        event.type = type;
        SDL_PushEvent(&event);
    };
    for (const Uint32 gesture : {SDL_FINGERDOWN, SDL_MOUSEBUTTONDOWN, SDL_KEYDOWN}) {
        SCOPED_TRACE(gesture);
        SdlAudioDevice device(folder.Path(), {}, SdlAudioDevice::Start::AtFirstGesture);
        EXPECT_TRUE(device.Waiting());
        auto music = device.CreateSource();
        auto held = device.CreateSource();
        auto stopped = device.CreateSource();
        music->PlayLoop({"music_loop"});
        music->SetVolume(0.5f);
        held->PlayLoop({"hit"});
        held->PauseLoop(true);
        stopped->PlayLoop({"hit"});
        stopped->Stop();
        // Heard by nobody: the browser would not have played it.
        held->PlayOneShot({"hit"}, 1.0f);
        // What is no gesture leaves it waiting, with nothing open.
        push(SDL_MOUSEMOTION);
        EXPECT_TRUE(device.Waiting());
        EXPECT_TRUE(device.IsSilent());

        push(gesture);
        EXPECT_FALSE(device.Waiting());
        ASSERT_FALSE(device.IsSilent()) << (log.lines.empty() ? "" : log.lines[0]);
        EXPECT_EQ(MusicVolume(), 64);
        EXPECT_EQ(PlayingVolumes(), (std::vector<int>{128}));
        EXPECT_EQ(Mix_Paused(-1), 1);
        // The next gesture changes nothing.
        push(gesture);
        EXPECT_EQ(PlayingVolumes(), (std::vector<int>{128}));
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

TEST_F(SdlAudioDeviceTest, AMissingClipIsReportedOnceAndPlaysNothing) {
    SdlAudioDevice device(folder.Path());
    auto source = device.CreateSource();
    source->PlayOneShot({"nothing_here"}, 1.0f);
    source->PlayOneShot({"nothing_here"}, 1.0f);
    EXPECT_TRUE(PlayingVolumes().empty());
    EXPECT_EQ(std::count_if(log.lines.begin(), log.lines.end(),
                            [](const std::string& line) {
                                return line.find("nothing_here.wav") != std::string::npos;
                            }),
              1);
}

TEST_F(SdlAudioDeviceTest, WithoutASoundDeviceTheGamePlaysSilentlyAndSaysSoOnce) {
    SDL_setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
    SdlAudioDevice device(folder.Path());
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    EXPECT_TRUE(device.IsSilent());
    auto source = device.CreateSource();
    source->PlayLoop({"music_loop"});
    source->PlayOneShot({"hit"}, 1.0f);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("plays silently"), std::string::npos);
}

// ALSA reports each step of a failed open on stderr itself; a device it cannot find (named
// through SDL's AUDIODEV, so the open fails on any machine) must leave the terminal quiet.
TEST_F(SdlAudioDeviceTest, ALSAsOwnMessagesStayOffTheTerminal) {
    SDL_setenv("SDL_AUDIODRIVER", "alsa", 1);
    SDL_setenv("AUDIODEV", "tapquest_no_such_device", 1);
    testing::internal::CaptureStderr();
    {
        const SdlAudioDevice device(folder.Path());
        EXPECT_TRUE(device.IsSilent());
    }
    const std::string terminal = testing::internal::GetCapturedStderr();
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    SDL_setenv("AUDIODEV", "", 1);
    ASSERT_EQ(log.lines.size(), 1u);
    if (log.lines[0].find("ALSA") == std::string::npos) {
        GTEST_SKIP() << "SDL has no ALSA driver here: " << log.lines[0];
    }
    EXPECT_EQ(terminal, "");
}

} // namespace
} // namespace platform
