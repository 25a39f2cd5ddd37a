#include "core/GameAtlas.h"

#include <string_view>

namespace content {
// The metadata the build embeds: on the desktop as its JSON, in the browser as the table
// written from that JSON at build time, which spares the start a JSON parse.
#ifdef __EMSCRIPTEN__
extern const std::string_view AtlasTable;
#else
extern const std::string_view AtlasJson;
#endif
} // namespace content

namespace tapquest {

const platform::SpriteAtlas& GameAtlas::Get() {
    // The same for every session: content, not game state.
#ifdef __EMSCRIPTEN__
    static const platform::SpriteAtlas atlas =
        platform::SpriteAtlas::FromTable(content::AtlasTable);
#else
    static const platform::SpriteAtlas atlas = platform::SpriteAtlas::Parse(content::AtlasJson);
#endif
    return atlas;
}

} // namespace tapquest
