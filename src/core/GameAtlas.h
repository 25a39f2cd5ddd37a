#pragma once

#include "platform/SpriteAtlas.h"

namespace tapquest {

// The game's texture atlas, read once from the metadata built into the program.
class GameAtlas {
public:
    // The atlas; the first call parses it. A damaged metadata text throws std::runtime_error.
    static const platform::SpriteAtlas& Get();
};

} // namespace tapquest
