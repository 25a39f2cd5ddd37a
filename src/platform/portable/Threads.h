#pragma once

namespace platform {

// Whether this build can start threads. The browser build has none (threads there need
// SharedArrayBuffer, which a page gets only when cross-origin isolated), so the few jobs the
// game gives threads run inline there instead.
class Threads {
public:
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    static constexpr bool AVAILABLE = false;
#else
    static constexpr bool AVAILABLE = true;
#endif
};

} // namespace platform
