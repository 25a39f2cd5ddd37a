#pragma once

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
};

} // namespace platform
