#pragma once

#include "platform/SpriteAtlas.h"
#include "platform/sdl/AtlasPageCache.h"
#include "platform/sdl/SdlTexture.h"
#include "platform/sdl/SpritePixels.h"
#include "platform/sdl/WorkerPool.h"

#include <SDL.h>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace platform {

// The atlas pages as textures of the renderer. Each page is read from its page cache (ready
// pixels in LZ4 strips, made at build time) by worker threads, strip by strip, straight into
// the texture's own memory where the renderer keeps textures in memory (the software one),
// else into one buffer that becomes the texture; nothing is zero-filled first and no page is
// decoded twice. A page whose cache is missing, stale or damaged is read from its PNG instead.
// The few sprites whose pixels an effect reads are decoded from the strips under them alone.
// Ending the atlas drops what is still to be decoded and waits for no more than a strip (or a
// PNG being decoded, where a cache could not be used).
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
    // in memory, for frames that need the whole picture (the first, scripts, screenshots).
    void WaitUntilLoaded();
    // No page is still being decoded.
    bool Loaded() const;

    // The texture and rectangle of a sprite of the atlas; Missing for a sprite it does not
    // have (or whose page could not be loaded), Loading while its page is being decoded.
    Lookup Find(const Sprite& sprite) const;

    // The pixels of a sprite an effect reads, or null while they are not in memory yet: the
    // first ask has them decoded on a worker.
    const SpritePixels* Pixels(const Sprite& sprite);
    // Lets go of a sprite's pixels once an effect has made what it needed of them.
    void Forget(const Sprite& sprite);

private:
    struct Page;

    void StartPage(std::size_t index);
    // Posts the decoding of the page into its destination: from its cache when there is one,
    // else from its PNG.
    void PostDecoding(Page& page);
    void FinishPage(std::size_t index);
    // Drops the page's texture: its sprites are drawn as plain rectangles.
    void FailPage(Page& page, const std::string& why);
    void PostPixels(const std::string& name);
    bool Busy() const;

    SDL_Renderer* renderer_;
    const SpriteAtlas& atlas_;
    std::filesystem::path folder_;
    // The software renderer keeps a texture as plain memory that locking hands out whole.
    bool texturesInMemory_;
    std::vector<std::unique_ptr<Page>> pages_;
    std::map<std::string, SpritePixels, std::less<>> pixels_;
    // Sprites whose pixels are being decoded, and those that could not be.
    std::set<std::string, std::less<>> wanted_;
    std::set<std::string, std::less<>> unavailable_;

    // What the workers hand back, under the mutex.
    mutable std::mutex mutex_;
    std::condition_variable progress_;
    std::map<std::string, SpritePixels, std::less<>> arrived_;
    // Sprites whose pixels could not be decoded, and why.
    std::vector<std::pair<std::string, std::string>> failedPixels_;

    // Last, so it is ended first: no worker writes into a page after its texture is gone.
    WorkerPool workers_;
};

} // namespace platform
