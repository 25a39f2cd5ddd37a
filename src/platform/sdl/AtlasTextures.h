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
#include <optional>
#include <set>
#include <span>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace platform {

// The atlas pages as textures of the renderer. Each page is read from its page cache (ready
// pixels in LZ4 tiles, made at build time). Where the renderer keeps textures in memory (the
// software one) a page is filled tile by tile straight into the texture's own memory as its
// sprites are first looked up, so only what is drawn takes memory (a page holds every monster
// and every level's background; a game shows one of each at a time), and worker threads only
// check the tiles first. Other renderers' pages are decoded whole by the workers, strip by
// strip, into one buffer that becomes the texture; nothing is zero-filled first and no page is
// decoded twice. A page handed over as raw pixels (RawPage, the browser's) is copied from them
// (in the browser, at full size, given to its texture from the page's memory with no copy);
// a page whose cache is missing, stale or damaged is read from its PNG instead.
// The few sprites whose pixels an effect reads are decoded from the strips (or read from the
// raw rows) under them alone.
// Ending the atlas drops what is still to be decoded and waits for no more than a strip (or a
// PNG being decoded, where a cache could not be used).
//
// Each page is kept at full size or at half size (Level), whichever the window needs: a window
// that draws a page's pictures at half their size or less copies them one to one from its half
// page, which holds a quarter of the pixels. When the window changes size past that line the
// page at the other level is loaded while the old one goes on drawing.
class AtlasTextures {
public:
    using Level = AtlasPageCache::Level;

    // Where a sprite is and whether it can be drawn yet.
    struct Lookup {
        enum class State { Ready, Loading, Missing };
        State state = State::Missing;
        SDL_Texture* texture = nullptr;
        // The sprite's rectangle as fractions of its page, from the page's top left.
        SDL_FRect rect{};
    };

    // The level of `page` a window `windowHeight` pixels tall needs: half when it is no more
    // than half the height its pictures are at their own size on, so that no sprite is drawn
    // from a page smaller than it is shown.
    static Level LevelFor(const SpriteAtlas::Page& page, int windowHeight);

    // Starts decoding every page of `atlas`, whose files lie in `folder`, at the level a window
    // `windowHeight` pixels tall needs (0: every page at full size).
    AtlasTextures(SDL_Renderer* renderer, const SpriteAtlas& atlas, std::filesystem::path folder,
                  int windowHeight = 0);
    ~AtlasTextures();
    AtlasTextures(const AtlasTextures&) = delete;
    AtlasTextures& operator=(const AtlasTextures&) = delete;

    // Has each page loaded at the level a window `windowHeight` pixels tall needs, where it is
    // not; the pages loaded so far draw until those are in. Called once a frame.
    void FitWindow(int windowHeight);
    // The level page `index` is drawn at now.
    Level DrawnLevel(std::size_t index) const;

    // Takes in what the workers have finished, and sends on a share of the pages sent to their
    // textures as they are drawn from that nothing has drawn from yet; called once a frame on
    // the main thread once the first frame is on screen.
    void Poll();
    // Blocks until every page is a texture or has failed, and the pixels asked for so far are
    // in memory, for frames that need the whole picture (the first, scripts, screenshots).
    void WaitUntilLoaded();
    // No page is still being decoded.
    bool Loaded() const;
    // Changes whenever a page's texture is replaced or dropped, so that what was made from the
    // old one can be let go.
    unsigned Generation() const { return generation_; }
    // Changes whenever what is drawn from the atlas may look different: that, or a page has
    // come in.
    unsigned Changes() const { return generation_ + arrivals_; }
    // Changes whenever pixels asked for (by an effect) have arrived or are known not to.
    unsigned PixelChanges() const { return pixelArrivals_; }

    // The texture and rectangle of a sprite of the atlas; Missing for a sprite it does not
    // have (or whose page could not be loaded), Loading while its page is being decoded. A
    // page filled as it is drawn from gets the sprite's part of its pixels here.
    Lookup Find(const Sprite& sprite);

    // Fills at once, on every worker, what the lookups of `sprites` would fill one by one: the
    // first frame's hundreds of tiles, which would hold it up several times longer otherwise.
    void Prefill(const std::vector<const Sprite*>& sprites);

    // The pixels of a sprite an effect reads, or null while they are not in memory yet: the
    // first ask has them decoded on a worker.
    const SpritePixels* Pixels(const Sprite& sprite);
    // Lets go of a sprite's pixels once an effect has made what it needed of them.
    void Forget(const Sprite& sprite);

private:
    struct Page;

    using Pages = std::vector<std::unique_ptr<Page>>;

    // Makes the page's texture and posts its decoding; what goes wrong is added to `warnings`
    // (the main thread logs them), so it may run on the thread that starts the pages.
    std::unique_ptr<Page> StartPage(const SpriteAtlas::Page& meta, Level level, bool replacing,
                                    std::vector<std::string>& warnings);
    // Waits for the thread starting the pages, should it still run.
    void JoinStart() const;
    // That, and the warnings of the pages' start logged.
    void Started();
    // Posts the decoding of the page into its destination: from its cache when there is one,
    // else from its PNG.
    void PostDecoding(Page& page);
    // Poll's first half: what the workers have finished taken in.
    void TakeIn();
    // Poll's second half: up to SENT_AHEAD_BYTES of the tiles of pages sent as they are drawn
    // from that are not sent yet.
    void SendAhead();
    // How many tiles a row of tiles of a page sent as it is drawn from has.
    static int SentColumns(const Page& page);
    // Marks the tiles under `r` (page pixels) that are not sent yet, and queues them.
    void QueueTiles(Page& page, const SDL_Rect& r);
    // Sends the tiles queued; a page whose tiles cannot be sent fails.
    void SendQueued(Page& page);
    // Takes in the page if its workers are done; true when it is no longer decoding.
    bool TakeFinished(Page& page);
    void FinishPage(Page& page);
    // The page's cache failed with `fault` (logged): the page is decoded from its PNG instead.
    void FromPng(Page& page, const std::string& fault);
    // Fills the tiles under each sprite rectangle (page pixels) of the pages filled as they are
    // drawn from that are not in yet, on the workers too. Where a cache fails, its page goes
    // back to decoding (from its PNG) or fails.
    void Fill(std::span<const std::pair<Page*, SDL_Rect>> wanted);
    // Drops the page's texture (its sprites are drawn as plain rectangles) and returns the
    // warning that says so.
    std::string Unloadable(Page& page, const std::string& why);
    // That, logged, and the pixels asked for from the page given up.
    void FailPage(Page& page, const std::string& why);
    void PostPixels(const std::string& name);
    bool Busy() const;

    SDL_Renderer* renderer_;
    const SpriteAtlas& atlas_;
    std::filesystem::path folder_;
    // The software renderer keeps a texture as plain memory that locking hands out whole.
    bool texturesInMemory_;
    // The pages drawn, and for each the page at another level on its way in to replace it
    // (or null).
    Pages pages_;
    Pages next_;
    // Per page, the level that could not be loaded: the page drawn stays, and it is not tried
    // again.
    std::vector<std::optional<Level>> unloadable_;
    // The window height asked for last.
    int windowHeight_;
    unsigned generation_ = 0;
    unsigned arrivals_ = 0;
    unsigned pixelArrivals_ = 0;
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

    // Makes the first pages' textures (software renderer only), and what it met on the way.
    mutable std::thread starting_;
    std::vector<std::string> startWarnings_;
    // How many workers there are, and so how many can help fill tiles.
    int threads_;
    // Last, so it is ended first: no worker writes into a page after its texture is gone, and
    // workers reading a sprite's pixels hold the cache they read.
    WorkerPool workers_;
};

} // namespace platform
