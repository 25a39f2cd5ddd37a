#pragma once

#include "soundgen/Signal.h"

#include <filesystem>
#include <vector>

namespace soundgen {

// Writes a 16-bit PCM WAV file, the one format every audio library plays.
class WavWriter {
public:
    // Writes `channels` (one signal per channel, all of one length) to `path`, interleaved;
    // samples beyond full scale are clamped. Throws std::runtime_error when the file cannot be
    // written.
    static void Write(const std::filesystem::path& path, const std::vector<Signal>& channels);
};

} // namespace soundgen
