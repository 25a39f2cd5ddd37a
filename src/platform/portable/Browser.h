#pragma once

namespace platform {

// Whether this is the browser build, where the page's canvas is the display, the assets come
// preloaded and no other program shares the files.
class Browser {
public:
#ifdef __EMSCRIPTEN__
    static constexpr bool BUILD = true;
#else
    static constexpr bool BUILD = false;
#endif
};

} // namespace platform
