#pragma once

#include <functional>
#include <vector>

namespace platform {

// SDL itself and its image and font libraries, started once for the whole run and shut down
// when the last window part is gone. The hints that shape the window are set here, before
// anything is created.
class SdlLibrary {
public:
    // `softwareRenderer`: keep SDL from reaching for OpenGL even to present the window.
    explicit SdlLibrary(bool softwareRenderer);
    ~SdlLibrary();
    SdlLibrary(const SdlLibrary&) = delete;
    SdlLibrary& operator=(const SdlLibrary&) = delete;

    // Has `finish` run just before SDL shuts down, for work that ends on a thread of its own
    // (a sound device closing) while the rest of the window is taken down.
    void FinishBeforeQuit(std::function<void()> finish);

private:
    std::vector<std::function<void()>> finishing_;
};

} // namespace platform
