#include "content/SoundClips.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <numbers>
#include <set>
#include <string>
#include <vector>

namespace tapquest {
namespace {

constexpr int RATE = 44100;

// A WAV file as read back: its declared format and its samples, scaled to -1..1.
struct WavClip {
    std::string error; // empty when the file is a well-formed PCM WAV file
    int format = 0;
    int channels = 0;
    int rate = 0;
    int bits = 0;
    std::vector<std::vector<double>> samples; // one vector per channel

    double Seconds() const { return samples.empty() ? 0.0 : double(samples[0].size()) / rate; }
};

std::uint32_t Little(const std::string& bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) {
        value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    }
    return value;
}

// Walks the RIFF chunks as a player would, so a wrong size or a missing chunk shows.
WavClip ReadWav(const std::filesystem::path& path) {
    WavClip clip;
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    std::string bytes(in ? static_cast<std::size_t>(in.tellg()) : 0, '\0');
    in.seekg(0);
    if (!in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) {
        clip.error = "cannot read";
        return clip;
    }
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) {
        clip.error = "not a RIFF WAVE file";
        return clip;
    }
    if (Little(bytes, 4, 4) != bytes.size() - 8) {
        clip.error = "RIFF size does not match the file size";
        return clip;
    }
    bool haveFormat = false;
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::string id = bytes.substr(at, 4);
        const std::size_t size = Little(bytes, at + 4, 4);
        const std::size_t body = at + 8;
        if (body + size > bytes.size()) {
            clip.error = "chunk \"" + id + "\" runs past the end";
            return clip;
        }
        if (id == "fmt " && size >= 16) {
            clip.format = static_cast<int>(Little(bytes, body, 2));
            clip.channels = static_cast<int>(Little(bytes, body + 2, 2));
            clip.rate = static_cast<int>(Little(bytes, body + 4, 4));
            clip.bits = static_cast<int>(Little(bytes, body + 14, 2));
            haveFormat = clip.channels > 0;
        } else if (id == "data") {
            if (!haveFormat || clip.bits != 16) {
                clip.error = "data before a 16-bit format";
                return clip;
            }
            const auto channels = static_cast<std::size_t>(clip.channels);
            if (size % (2 * channels) != 0) {
                clip.error = "data is not whole frames";
                return clip;
            }
            clip.samples.assign(channels, std::vector<double>(size / (2 * channels)));
            const auto* data = reinterpret_cast<const unsigned char*>(bytes.data() + body);
            for (std::size_t i = 0; i < size / 2; ++i) {
                const auto value = static_cast<std::int16_t>(data[2 * i] | data[2 * i + 1] << 8);
                clip.samples[i % channels][i / channels] = value / 32768.0;
            }
            return clip;
        }
        at = body + size + size % 2;
    }
    clip.error = "no data chunk";
    return clip;
}

bool IsMusic(std::string_view clip) {
    return clip == SoundClips::Music;
}

double Peak(const std::vector<double>& samples) {
    double peak = 0.0;
    for (const double sample : samples) {
        peak = std::max(peak, std::abs(sample));
    }
    return peak;
}

double Rms(const std::vector<double>& samples) {
    double sum = 0.0;
    for (const double sample : samples) {
        sum += sample * sample;
    }
    return std::sqrt(sum / double(samples.size()));
}

// The frequency of the sine whose sample-to-sample change is as large, relative to its level,
// as this sound's: a hiss or a buzz reads high, a round tone low.
double RmsFrequency(const std::vector<double>& samples) {
    std::vector<double> steps;
    for (std::size_t i = 1; i < samples.size(); ++i) {
        steps.push_back(samples[i] - samples[i - 1]);
    }
    const double ratio = Rms(steps) / (2.0 * Rms(samples));
    return RATE / std::numbers::pi * std::asin(std::min(1.0, ratio));
}

class SoundClipsTest : public testing::Test {
protected:
    // Each clip is read once, when a test first asks for it; the music file is large.
    static const WavClip& Clip(std::string_view clip) {
        static std::map<std::string_view, WavClip> clips;
        auto found = clips.find(clip);
        if (found == clips.end()) {
            const std::filesystem::path file =
                std::filesystem::path(TAPQUEST_SOUNDS_DIR) /
                (std::string(clip) + std::string(SoundClips::Extension));
            found = clips.emplace(clip, ReadWav(file)).first;
        }
        return found->second;
    }
};

TEST(SoundClipNamesTest, NamesAreUniqueAndSafeAsFileNames) {
    std::set<std::string_view> seen;
    for (const std::string_view clip : SoundClips::All) {
        EXPECT_TRUE(seen.insert(clip).second) << clip;
        EXPECT_FALSE(clip.empty());
        EXPECT_TRUE(std::all_of(clip.begin(), clip.end(), [](char c) {
            return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
        })) << clip;
    }
    for (const std::string_view death : SoundClips::Deaths) {
        EXPECT_TRUE(seen.count(death)) << death;
    }
}

TEST_F(SoundClipsTest, EveryClipIsA16BitPcmWavFileAtTheGameRate) {
    for (const std::string_view name : SoundClips::All) {
        SCOPED_TRACE(std::string(name));
        const WavClip& clip = Clip(name);
        ASSERT_EQ(clip.error, "");
        EXPECT_EQ(clip.format, 1);
        EXPECT_EQ(clip.bits, 16);
        EXPECT_EQ(clip.rate, RATE);
        // The music is stereo; effects are mono voices placed in the middle.
        EXPECT_EQ(clip.channels, IsMusic(name) ? 2 : 1);
    }
}

TEST_F(SoundClipsTest, EveryClipIsHeardAndNoneClips) {
    for (const std::string_view name : SoundClips::All) {
        SCOPED_TRACE(std::string(name));
        const WavClip& clip = Clip(name);
        ASSERT_EQ(clip.error, "");
        for (const std::vector<double>& channel : clip.samples) {
            EXPECT_GT(Peak(channel), 0.25);
            EXPECT_GT(Rms(channel), 0.01); // above -40 dB over its whole length
            const auto full = std::count_if(channel.begin(), channel.end(), [](double s) {
                return std::abs(s) >= 32767 / 32768.0;
            });
            EXPECT_LE(full, 3);
        }
    }
}

TEST_F(SoundClipsTest, EffectsStartAndEndInSilence) {
    // A one-shot that starts or stops away from zero clicks every time it is played.
    for (const std::string_view name : SoundClips::All) {
        if (IsMusic(name)) {
            continue;
        }
        SCOPED_TRACE(std::string(name));
        const WavClip& clip = Clip(name);
        ASSERT_EQ(clip.error, "");
        const std::vector<double>& samples = clip.samples[0];
        EXPECT_LT(std::abs(samples.front()), 0.002);
        EXPECT_LT(std::abs(samples.back()), 0.002);
    }
}

TEST_F(SoundClipsTest, LengthsSuitWhatTheClipsAreFor) {
    struct Span {
        std::string_view clip;
        double shortest;
        double longest;
    };
    // Clicks and hits repeat fast and must not blur; jingles may ring a little.
    const std::vector<Span> spans = {
        {SoundClips::Click, 0.02, 0.2},      {SoundClips::Hit, 0.05, 0.4},
        {SoundClips::Gold, 0.1, 1.0},        {SoundClips::Deaths[0], 0.2, 1.2},
        {SoundClips::Deaths[1], 0.2, 1.2},   {SoundClips::Deaths[2], 0.2, 1.2},
        {SoundClips::DeathGolden, 0.4, 2.0}, {SoundClips::WindowOpen, 0.1, 0.8},
        {SoundClips::WindowClose, 0.1, 0.8}, {SoundClips::BuyCoins, 0.1, 1.5},
        {SoundClips::BuyCrystals, 0.2, 2.0}, {SoundClips::BuyAbility, 0.2, 2.0},
        {SoundClips::UseAbility, 0.2, 2.5},  {SoundClips::NewLevel, 0.3, 2.5},
        {SoundClips::Achievement, 0.3, 2.5}, {SoundClips::Music, 20.0, 40.0},
    };
    ASSERT_EQ(spans.size(), SoundClips::All.size());
    for (const Span& span : spans) {
        SCOPED_TRACE(std::string(span.clip));
        const WavClip& clip = Clip(span.clip);
        ASSERT_EQ(clip.error, "");
        EXPECT_GE(clip.Seconds(), span.shortest);
        EXPECT_LE(clip.Seconds(), span.longest);
    }
}

TEST_F(SoundClipsTest, MusicLoopJoinsItsEndToItsStartWithoutAJump) {
    const WavClip& music = Clip(SoundClips::Music);
    ASSERT_EQ(music.error, "");
    for (const std::vector<double>& channel : music.samples) {
        // Going round from the last sample to the first may move no further than the tune's
        // own quickest moves (its largest 0.1% of steps).
        std::vector<double> steps;
        for (std::size_t i = 1; i < channel.size(); ++i) {
            steps.push_back(std::abs(channel[i] - channel[i - 1]));
        }
        std::nth_element(steps.begin(), steps.begin() + long(steps.size() * 999 / 1000),
                         steps.end());
        const double quickest = steps[steps.size() * 999 / 1000];
        EXPECT_LE(std::abs(channel.front() - channel.back()), quickest);
        // And no lasting offset, which a looping player would turn into a thump.
        double sum = 0.0;
        for (const double sample : channel) {
            sum += sample;
        }
        EXPECT_LT(std::abs(sum / double(channel.size())), 0.005);
    }
}

TEST_F(SoundClipsTest, NothingIsHarsh) {
    // A hiss reads near a quarter of the sample rate here; soft, rounded sounds stay low.
    for (const std::string_view name : SoundClips::All) {
        SCOPED_TRACE(std::string(name));
        const WavClip& clip = Clip(name);
        ASSERT_EQ(clip.error, "");
        for (const std::vector<double>& channel : clip.samples) {
            EXPECT_LT(RmsFrequency(channel), 3000.0);
        }
    }
}

TEST_F(SoundClipsTest, DeathsAreDifferentSounds) {
    for (std::size_t a = 0; a < SoundClips::Deaths.size(); ++a) {
        for (std::size_t b = a + 1; b < SoundClips::Deaths.size(); ++b) {
            EXPECT_NE(Clip(SoundClips::Deaths[a]).samples, Clip(SoundClips::Deaths[b]).samples)
                << SoundClips::Deaths[a] << " and " << SoundClips::Deaths[b];
        }
    }
}

} // namespace
} // namespace tapquest
