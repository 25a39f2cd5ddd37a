#include "core/GameAtlas.h"

#include <string_view>

namespace content {
extern const std::string_view AtlasJson;
}

namespace tapquest {

const platform::SpriteAtlas& GameAtlas::Get() {
    // The same for every session: content, not game state.
    static const platform::SpriteAtlas atlas = platform::SpriteAtlas::Parse(content::AtlasJson);
    return atlas;
}

} // namespace tapquest
