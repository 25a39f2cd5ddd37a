/*
 * Checks the channels first, then builds the header and interleaved samples in memory and writes
 * them in one go. Mismatched channels therefore throw before an existing file is truncated. Both
 * bad input and a failed write surface as exceptions carrying the path.
 */
#include "soundgen/WavWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string>

namespace soundgen {

namespace {

// WAV is little-endian whatever the machine is.
void Put(std::string& bytes, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) {
        // Lowest byte first: 0x1234 in two bytes becomes 0x34, 0x12.
        bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    }
}

} // namespace

void WavWriter::Write(const std::filesystem::path& path, const std::vector<Signal>& channels) {
    if (channels.empty()) {
        throw std::runtime_error("no channels to write to " + path.string());
    }
    const std::size_t frames = channels.front().Length();
    for (const Signal& channel : channels) {
        if (channel.Length() != frames) {
            throw std::runtime_error("channels of unequal length for " + path.string());
        }
    }
    const auto channelCount = static_cast<std::uint32_t>(channels.size());
    const std::uint32_t bytesPerFrame = 2 * channelCount;
    // One second of stereo takes 44100 * 4 = 176400 bytes.
    const auto dataSize = static_cast<std::uint32_t>(frames * bytesPerFrame);

    std::string bytes = "RIFF";
    // The RIFF size excludes its own tag and size field: 44 header bytes less 8 leaves 36.
    Put(bytes, 36 + dataSize, 4);
    bytes += "WAVEfmt ";
    Put(bytes, 16, 4);
    Put(bytes, 1, 2); // integer PCM
    Put(bytes, channelCount, 2);
    Put(bytes, Signal::Rate, 4);
    Put(bytes, Signal::Rate * bytesPerFrame, 4);
    Put(bytes, bytesPerFrame, 2);
    Put(bytes, 16, 2);
    bytes += "data";
    Put(bytes, dataSize, 4);
    bytes.reserve(bytes.size() + dataSize);
    for (std::size_t frame = 0; frame < frames; ++frame) {
        for (const Signal& channel : channels) {
            const double sample = std::clamp(channel[frame], -1.0, 1.0);
            // Scaling by 32767 maps -1.0 to -32767, so both extremes fit in 16 bits.
            const auto value = static_cast<std::int16_t>(std::lround(sample * 32767.0));
            Put(bytes, static_cast<std::uint16_t>(value), 2);
        }
    }

    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes buffered bytes, so the check below catches a late write error as well as a
    // failed open.
    out.close();
    if (!out) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

} // namespace soundgen
