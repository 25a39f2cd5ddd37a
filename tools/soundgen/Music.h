#pragma once

#include "soundgen/Signal.h"

#include <vector>

namespace soundgen {

// The game's background tune: a light, bouncy loop of sixteen bars (lead, mallets, pad, bass
// and drums) that joins its end to its start without a seam. Returns the left and the right
// channel.
std::vector<Signal> RenderMusicLoop();

} // namespace soundgen
