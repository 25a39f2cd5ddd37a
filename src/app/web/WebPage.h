#pragma once

namespace platform {
class Engine;
class SdlApplication;
} // namespace platform

namespace tapquest {

class StateDump;

// The game's side of its browser page. The page's script reaches the game through the
// functions below, called with Module.ccall:
//
//   tapquest_page_visible(int)      the page was shown (1) or hidden (0): hiding sends the game
//                                   to the background, which saves, before the page syncs its
//                                   save folder; showing brings it back.
//   tapquest_dump()                 the JSON line the scenario command `dump` prints, or null
//                                   before the game's first frame.
//   tapquest_drawn_rect(name)       where the last frame drew the named object, as JSON
//                                   {"x","y","width","height"} in canvas pixels, or null.
//   tapquest_frame_stats(restart)   the frames so far with their median, 95th and 99th
//                                   percentile in ms, as JSON; restart 1 starts a new count.
//
// The last three are for tests and measurements; the returned text lives until the next call.
class WebPage {
public:
    // Opens the functions above to the page and plays by the browser's frame callback; never
    // returns. Everything passed in must stay alive for the rest of the page's life.
    static void Play(platform::SdlApplication& window, platform::Engine& engine,
                     const StateDump& dump);
};

} // namespace tapquest
