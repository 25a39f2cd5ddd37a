#pragma once

#include "platform/SpriteAtlas.h"
#include "platform/sdl/SdlSurface.h"
#include "platform/sdl/SdlTexture.h"
#include "platform/sdl/SpritePixels.h"

#include <SDL.h>
#include <filesystem>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace platform {

// The atlas pages as textures of the renderer. Decoding a large PNG takes longer than the
// game may wait for its first frame, so the pages are decoded on worker threads from the
// start and become textures on the main thread as they arrive; until then their sprites are
// simply not drawn. The few sprites whose pixels an effect reads are copied out of the
// decoded page before it is freed, so no second copy of a whole page stays in memory.
class AtlasTextures {
public:
    // Where a sprite is and whether it can be drawn yet.
    struct Lookup {
        enum class State { Ready, Loading, Missing };
        State state = State::Missing;
        SDL_Texture* texture = nullptr;
        // The sprite's rectangle as fractions of its page, from the page's top left.
        SDL_FRect rect{};
    };

    // Starts decoding every page of `atlas`, whose files lie in `folder`.
    AtlasTextures(SDL_Renderer* renderer, const SpriteAtlas& atlas, std::filesystem::path folder);
    ~AtlasTextures();
    AtlasTextures(const AtlasTextures&) = delete;
    AtlasTextures& operator=(const AtlasTextures&) = delete;

    // Takes in what the workers have finished; called once a frame on the main thread.
    void Poll();
    // Blocks until every page is a texture or has failed, and the pixels asked for so far are
    // in memory, for runs that need the whole picture (scripts, screenshots).
    void WaitUntilLoaded();
    // No page is still being decoded for the first time.
    bool Loaded() const;

    // The texture and rectangle of a sprite of the atlas; Missing for a sprite it does not
    // have (or whose page could not be loaded), Loading while its page is being decoded.
    Lookup Find(const Sprite& sprite) const;

    // The pixels of a sprite an effect reads, or null while they are not in memory yet: the
    // first ask for a sprite has them copied out when its page is next decoded.
    const SpritePixels* Pixels(const Sprite& sprite);
    // Lets go of a sprite's pixels once an effect has made what it needed of them.
    void Forget(const Sprite& sprite);

private:
    // A page as a worker decoded it, or why it could not.
    struct Decoded {
        SdlSurface surface;
        std::string error;
    };
    struct Page {
        SdlTexture texture;
        std::future<Decoded> decoding;
        bool failed = false;
        // The first decoding makes the texture; later ones only copy out pixels.
        bool firstDecodingDone = false;
    };

    void StartDecoding(std::size_t page);
    void TakeIn(std::size_t page, Decoded decoded);

    SDL_Renderer* renderer_;
    const SpriteAtlas& atlas_;
    std::filesystem::path folder_;
    std::vector<Page> pages_;
    std::map<std::string, SpritePixels, std::less<>> pixels_;
    // Sprites whose pixels were asked for and are not copied out yet.
    std::set<std::string, std::less<>> wanted_;
};

} // namespace platform
