#include "platform/sdl/AtlasTextures.h"

#include "platform/Log.h"
#include "platform/portable/Browser.h"
#include "platform/portable/HeapTrim.h"
#include "platform/sdl/HalfPage.h"
#include "platform/sdl/PngPage.h"
#include "platform/sdl/RawPage.h"

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstring>
#include <iterator>
#include <numeric>
#include <stdexcept>

namespace platform {

namespace {

// Decoding threads: more than this gains little on two pages and takes cores from the game.
constexpr int MOST_WORKERS = 4;
// A page sent to its texture as it is drawn from goes in tiles of this many pixels, and after
// the first frame this much of what is not drawn yet goes each frame: the first frame waits
// only for the tiles it draws (a sixth of the pages), no later frame for more than a little.
constexpr int SENT_TILE_WIDTH = 128;
constexpr int SENT_TILE_HEIGHT = 16;
constexpr std::size_t SENT_AHEAD_BYTES = std::size_t(1) << 20;

bool KeepsTexturesInMemory(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

// The pixels of `rect` of rows that start at `rows` (the rectangle's top row) `pitch` bytes
// apart.
std::vector<std::uint32_t> CopyRect(const std::uint8_t* rows, int pitch, int x0, int width,
                                    int height) {
    std::vector<std::uint32_t> argb(std::size_t(width) * std::size_t(height));
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(rows + std::ptrdiff_t(y) * pitch);
        std::copy(row + x0, row + x0 + width, argb.begin() + std::ptrdiff_t(y) * width);
    }
    return argb;
}

// A page's pixels from its raw file when the page handed one over, else from its PNG, checked
// against the size the atlas gives it.
SdlSurface DecodePicture(const std::filesystem::path& png, const SpriteAtlas::Page& meta) {
    std::string error;
    const std::filesystem::path raw = RawPage::FileFor(png);
    SdlSurface surface = std::filesystem::exists(raw)
                             ? RawPage::Read(raw, meta.width, meta.height, error)
                             : PngPage::Decode(png, error);
    if (!surface) {
        throw std::runtime_error(error);
    }
    if (surface->w != meta.width || surface->h != meta.height) {
        throw std::runtime_error("it is " + std::to_string(surface->w) + "x" +
                                 std::to_string(surface->h) + ", the metadata says " +
                                 std::to_string(meta.width) + "x" + std::to_string(meta.height));
    }
    return surface;
}

// The tiles a frame's lookups fill, shared by the main thread and the workers that help it: the
// first frame needs hundreds, each mostly the system's first touch of its memory. Held by every
// helper, so that one still waiting behind another job when the tiles are all in keeps it alive
// and finds nothing left to do.
struct SharedFill {
    struct Tile {
        // Where the tile goes: its page's index among the pages filled, cache and pixels.
        std::size_t page;
        const AtlasPageCache* cache;
        void* pixels;
        int pitch;
        int strip, column;
    };

    SharedFill(std::vector<std::shared_ptr<const AtlasPageCache>> held, std::vector<Tile> all)
        : caches(std::move(held)), tiles(std::move(all)), faults(caches.size()) {}

    // Fills tiles until there are none left to take.
    void Work() {
        for (std::size_t i = next++; i < tiles.size(); i = next++) {
            const Tile& tile = tiles[i];
            std::string failed;
            try {
                tile.cache->DecodeTile(tile.strip, tile.column, tile.pixels, tile.pitch);
            } catch (const std::exception& e) {
                failed = e.what();
            }
            const std::lock_guard lock(mutex);
            if (faults[tile.page].empty()) {
                faults[tile.page] = std::move(failed);
            }
            if (++finished == tiles.size()) {
                done.notify_all();
            }
        }
    }

    // Works along, then waits until every tile is in or has failed; per page filled, the first
    // fault met ("" for none).
    std::vector<std::string> Finish() {
        Work();
        std::unique_lock lock(mutex);
        done.wait(lock, [this] { return finished == tiles.size(); });
        return faults;
    }

    const std::vector<std::shared_ptr<const AtlasPageCache>> caches;
    const std::vector<Tile> tiles;
    std::atomic<std::size_t> next{0};
    std::mutex mutex;
    std::condition_variable done;
    std::size_t finished = 0;
    std::vector<std::string> faults;
};

} // namespace

// One page at one level: where its pixels come from and go, and how far its workers are.
struct AtlasTextures::Page {
    enum class State { Decoding, Ready, Failed };

    Page(const SpriteAtlas::Page& page, const std::filesystem::path& folder, Level at)
        : meta(page), png(folder / page.file), level(at),
          width(at == Level::Half ? HalfPage::Side(page.width) : page.width),
          height(at == Level::Half ? HalfPage::Side(page.height) : page.height) {}
    ~Page() {
        if (locked) {
            SDL_UnlockTexture(texture.get());
        }
    }

    std::uint8_t* Row(int y) const { return pixels + std::ptrdiff_t(y) * pitch; }
    // A sprite's rectangle on this page, in its pixels: the atlas places sprites on even
    // pixels, so at half size they stay whole.
    SDL_Rect Place(const Rect& r) const {
        const int shift = level == Level::Half ? 1 : 0;
        return {int(r.x) >> shift, int(r.y) >> shift, (int(r.width) + shift) >> shift,
                (int(r.height) + shift) >> shift};
    }

    const SpriteAtlas::Page& meta;
    std::filesystem::path png;
    Level level;
    int width;
    int height;
    // Null once the page is decoded from its PNG; shared with workers reading a sprite's pixels.
    std::shared_ptr<const AtlasPageCache> cache;
    SdlTexture texture;
    // Where the workers write: the locked texture, or the buffer that is uploaded once whole.
    std::unique_ptr<std::uint32_t[]> buffer;
    std::uint8_t* pixels = nullptr;
    int pitch = 0;
    bool locked = false;
    // Filled from its cache tile by tile, each the first time a sprite over it is looked up,
    // not decoded whole: the texture's memory is taken only where something is drawn from.
    // Its workers only check the cache's tiles. Per tile, strip by strip, whether it is in.
    bool lazy = false;
    std::vector<bool> filled;
    // Its raw pixels go to the texture from the page's memory as they are (the browser's): no
    // buffer, no decoding. They go tile by tile (SENT_TILE_WIDTH x SENT_TILE_HEIGHT), each the
    // first time a sprite over it is looked up, the rest a few each frame after the first: a
    // GPU emulated in software takes a whole page longer than the rest of the first frame.
    // Per tile, row of tiles by row, whether it is sent; how many are not; those to go next.
    bool direct = false;
    std::vector<bool> sent;
    std::size_t unsent = 0;
    std::vector<std::size_t> queued;
    // Loaded to take the place of the page drawn now, at another level.
    bool replacing = false;
    // Its raw pixels are still on their way (RawPage::Pending): Poll posts its decoding once
    // they are there, and nothing waits for it before.
    bool awaited = false;
    State state = State::Decoding;
    // Under the atlas's mutex: jobs still to finish, and the first fault one met.
    int remaining = 0;
    std::string fault;
};

AtlasTextures::Level AtlasTextures::LevelFor(const SpriteAtlas::Page& page, int windowHeight) {
    return windowHeight > 0 && 2 * windowHeight <= page.fullSizeHeight ? Level::Half : Level::Full;
}

AtlasTextures::AtlasTextures(SDL_Renderer* renderer, const SpriteAtlas& atlas,
                             std::filesystem::path folder, int windowHeight)
    : renderer_(renderer), atlas_(atlas), folder_(std::move(folder)),
      texturesInMemory_(KeepsTexturesInMemory(renderer)), windowHeight_(windowHeight),
      threads_(WorkerPool::Threads(MOST_WORKERS)), workers_(threads_) {
    pages_.resize(atlas.Pages().size());
    next_.resize(pages_.size());
    unloadable_.resize(pages_.size());
    const auto startAll = [this] {
        // The largest page first: its decoding, the longest, then overlaps the making of the
        // others.
        std::vector<std::size_t> order(pages_.size());
        std::iota(order.begin(), order.end(), std::size_t{0});
        const auto pixels = [this](std::size_t index) {
            const SpriteAtlas::Page& meta = atlas_.Pages()[index];
            const std::int64_t all = std::int64_t(meta.width) * meta.height;
            return LevelFor(meta, windowHeight_) == Level::Half ? all / 4 : all;
        };
        std::stable_sort(order.begin(), order.end(),
                         [&pixels](std::size_t a, std::size_t b) { return pixels(a) > pixels(b); });
        for (const std::size_t index : order) {
            const SpriteAtlas::Page& meta = atlas_.Pages()[index];
            pages_[index] = StartPage(meta, LevelFor(meta, windowHeight_), false, startWarnings_);
        }
    };
    if (!texturesInMemory_) {
        // A GPU renderer's textures belong to the thread that made the renderer.
        startAll();
        return;
    }
    // The software renderer zero-fills a texture's memory as it makes it, which for the pages
    // takes longer than anything else the window does before its first frame. Made here, that
    // overlaps the opening of the save and the building of the scene; the main thread touches
    // neither the renderer nor the pages until it has joined.
    starting_ = std::thread([startAll] {
        startAll();
        SDL_TLSCleanup();
    });
}

AtlasTextures::~AtlasTextures() {
    JoinStart();
}

void AtlasTextures::JoinStart() const {
    if (starting_.joinable()) {
        starting_.join();
    }
}

void AtlasTextures::Started() {
    JoinStart();
    for (const std::string& warning : startWarnings_) {
        Log::Warn(warning);
    }
    startWarnings_.clear();
}

std::unique_ptr<AtlasTextures::Page> AtlasTextures::StartPage(const SpriteAtlas::Page& meta,
                                                              Level level, bool replacing,
                                                              std::vector<std::string>& warnings) {
    auto made = std::make_unique<Page>(meta, folder_, level);
    made->replacing = replacing;
    Page& page = *made;
    const int width = page.width, height = page.height;
    // A page handed over as raw pixels (or on its way as such) with no cache beside it is read
    // from them, unwarned.
    const std::filesystem::path cacheFile = AtlasPageCache::FileFor(page.png, page.level);
    const bool pending = RawPage::Pending(page.png);
    const bool rawOnly = !std::filesystem::exists(cacheFile) &&
                         (pending || std::filesystem::exists(RawPage::FileFor(page.png)));
    try {
        // Without its PNG beside it the cache is all there is, and is taken as it is.
        const bool hasPng = std::filesystem::exists(page.png);
        const AtlasPageCache::Stamp stamp =
            hasPng ? AtlasPageCache::Stamp::Of(page.png) : AtlasPageCache::Stamp{};
        if (!rawOnly) {
            page.cache = std::make_shared<const AtlasPageCache>(cacheFile, width, height,
                                                                hasPng ? &stamp : nullptr);
        }
    } catch (const std::exception& e) {
        warnings.push_back(std::string(e.what()) + "; decoding its PNG instead");
    }
    page.texture.reset(SDL_CreateTexture(
        renderer_, SDL_PIXELFORMAT_ARGB8888,
        texturesInMemory_ ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC, width, height));
    if (!page.texture) {
        // A page still to be started has no sprites asked for yet: nothing else to let go.
        warnings.push_back(Unloadable(page, std::string("no texture: ") + SDL_GetError()));
        return made;
    }
    SDL_SetTextureBlendMode(page.texture.get(), SDL_BLENDMODE_BLEND);
    page.direct = Browser::BUILD && rawOnly && level == Level::Full && !texturesInMemory_;
    void* locked = nullptr;
    if (page.direct) {
        // Nothing of it passes through the game's memory.
    } else if (texturesInMemory_ &&
               SDL_LockTexture(page.texture.get(), nullptr, &locked, &page.pitch) == 0) {
        page.locked = true;
        page.pixels = static_cast<std::uint8_t*>(locked);
    } else {
        // Left uninitialised: every pixel is written before it is read.
        page.buffer.reset(new std::uint32_t[std::size_t(width) * std::size_t(height)]);
        page.pixels = reinterpret_cast<std::uint8_t*>(page.buffer.get());
        page.pitch = width * 4;
    }
    if (page.locked && page.cache) {
        page.lazy = true;
        page.filled.assign(std::size_t(page.cache->Strips()) * std::size_t(page.cache->Columns()),
                           false);
    }
    page.awaited = rawOnly && pending;
    if (!page.awaited) {
        PostDecoding(page);
    }
    return made;
}

void AtlasTextures::PostDecoding(Page& page) {
    const auto done = [this, &page](const std::string& fault) {
        {
            const std::lock_guard lock(mutex_);
            if (page.fault.empty()) {
                page.fault = fault;
            }
            --page.remaining;
        }
        progress_.notify_all();
    };
    if (page.cache) {
        {
            const std::lock_guard lock(mutex_);
            page.remaining = page.cache->Strips();
        }
        for (int strip = 0; strip < page.cache->Strips(); ++strip) {
            workers_.Post([&page, strip, done] {
                std::string fault;
                try {
                    if (page.lazy) {
                        page.cache->Verify(strip);
                        // The texture's memory is plain zeros so far (SDL clears it), as are
                        // the parts of the page no tile has been filled into yet: it goes back
                        // to the system until then. A memory page across two strips goes with
                        // both; nothing is filled before every strip is checked.
                        std::uint8_t* rows = page.Row(page.cache->FirstRow(strip));
                        std::uint8_t* end = page.Row(page.height);
                        const std::size_t bytes = std::min(
                            std::size_t(page.pitch) * std::size_t(page.cache->Rows(strip)) +
                                HeapTrim::PageBytes(),
                            std::size_t(end - rows));
                        HeapTrim::DropZeroed(rows, bytes);
                    } else {
                        page.cache->DecodeStrip(strip, page.Row(page.cache->FirstRow(strip)),
                                                page.pitch);
                    }
                } catch (const std::exception& e) {
                    fault = e.what();
                }
                done(fault);
            });
        }
        return;
    }
    {
        const std::lock_guard lock(mutex_);
        // A direct page is handed to its texture as it finishes.
        page.remaining = page.direct ? 0 : 1;
    }
    if (page.direct) {
        return;
    }
    workers_.Post([&page, done] {
        std::string fault;
        try {
            const std::filesystem::path raw = RawPage::FileFor(page.png);
            if (page.level == Level::Full && std::filesystem::exists(raw)) {
                // Straight into where the texture's pixels go, with no page-sized copy between.
                RawPage::ReadInto(raw, page.width, page.height, page.pixels, page.pitch, fault);
                done(fault);
                return;
            }
            const SdlSurface surface = DecodePicture(page.png, page.meta);
            const auto* rows = static_cast<const std::uint8_t*>(surface->pixels);
            if (page.level == Level::Half) {
                HalfPage::Shrink(rows, surface->w, surface->h, surface->pitch, page.pixels,
                                 page.pitch);
            }
            for (int y = 0; page.level == Level::Full && y < surface->h; ++y) {
                std::memcpy(page.Row(y), rows + std::ptrdiff_t(y) * surface->pitch,
                            std::size_t(surface->w) * 4);
            }
        } catch (const std::exception& e) {
            fault = e.what();
        }
        done(fault);
    });
}

void AtlasTextures::FinishPage(Page& page) {
    ++arrivals_;
    std::string fault;
    {
        const std::lock_guard lock(mutex_);
        fault = std::move(page.fault);
        page.fault.clear();
    }
    if (!fault.empty() && page.cache) {
        FromPng(page, fault);
        return;
    }
    if (page.direct && fault.empty() &&
        RawPage::CheckSize(RawPage::FileFor(page.png), page.width, page.height, fault)) {
        page.state = Page::State::Ready;
        page.unsent = std::size_t(SentColumns(page)) *
                      std::size_t((page.height + SENT_TILE_HEIGHT - 1) / SENT_TILE_HEIGHT);
        page.sent.assign(page.unsent, false);
        // Pixels asked for while it was on its way are read from its raw file, sprite by sprite.
        std::vector<std::string> asked;
        std::copy_if(wanted_.begin(), wanted_.end(), std::back_inserter(asked),
                     [this, &page](const std::string& name) {
                         return pages_[std::size_t(atlas_.Find(name).page)].get() == &page;
                     });
        for (const std::string& name : asked) {
            wanted_.erase(name);
            PostPixels(name);
        }
        return;
    }
    if (!fault.empty()) {
        FailPage(page, fault);
        return;
    }
    if (page.lazy) {
        SDL_UnlockTexture(page.texture.get());
        page.locked = false;
        page.pixels = nullptr;
        // Pixels asked for while its tiles were checked come from the tiles under them.
        std::vector<std::string> asked;
        for (const std::string& name : wanted_) {
            if (pages_[std::size_t(atlas_.Find(name).page)].get() == &page) {
                asked.push_back(name);
            }
        }
        page.state = Page::State::Ready;
        for (const std::string& name : asked) {
            PostPixels(name);
        }
        return;
    }
    // Pixels asked for while the page was decoding come from this decoding.
    for (auto it = wanted_.begin(); it != wanted_.end();) {
        const SpriteAtlas::Entry& entry = atlas_.Find(*it);
        if (pages_[std::size_t(entry.page)].get() != &page) {
            ++it;
            continue;
        }
        const SDL_Rect r = page.Place(entry.sprite.atlasRect);
        pixels_.emplace(*it,
                        SpritePixels(r.w, r.h, CopyRect(page.Row(r.y), page.pitch, r.x, r.w, r.h)));
        it = wanted_.erase(it);
    }
    if (page.locked) {
        SDL_UnlockTexture(page.texture.get());
        page.locked = false;
    } else if (SDL_UpdateTexture(page.texture.get(), nullptr, page.buffer.get(), page.pitch) != 0) {
        FailPage(page, std::string("the texture cannot be filled: ") + SDL_GetError());
        return;
    }
    page.buffer.reset();
    page.pixels = nullptr;
    page.state = Page::State::Ready;
}

void AtlasTextures::FromPng(Page& page, const std::string& fault) {
    Log::Warn(fault + "; decoding its PNG instead");
    page.cache.reset();
    page.state = Page::State::Decoding;
    page.lazy = false;
    page.filled.clear();
    if (!page.locked && !page.buffer) {
        void* locked = nullptr;
        if (SDL_LockTexture(page.texture.get(), nullptr, &locked, &page.pitch) != 0) {
            FailPage(page, std::string("the texture cannot be filled: ") + SDL_GetError());
            return;
        }
        page.locked = true;
        page.pixels = static_cast<std::uint8_t*>(locked);
    }
    PostDecoding(page);
}

void AtlasTextures::Fill(std::span<const std::pair<Page*, SDL_Rect>> wanted) {
    std::vector<Page*> pages;
    std::vector<std::shared_ptr<const AtlasPageCache>> caches;
    std::vector<SharedFill::Tile> tiles;
    // Locks the page's texture for its first tile; false when it cannot be (the page failed).
    const auto lock = [&](Page& page) {
        if (page.locked) {
            return true;
        }
        void* locked = nullptr;
        if (SDL_LockTexture(page.texture.get(), nullptr, &locked, &page.pitch) != 0) {
            FailPage(page, std::string("the texture cannot be filled: ") + SDL_GetError());
            return false;
        }
        page.locked = true;
        page.pixels = static_cast<std::uint8_t*>(locked);
        pages.push_back(&page);
        caches.push_back(page.cache);
        return true;
    };
    std::vector<Page*> sending;
    for (const auto& [page, r] : wanted) {
        if (page->unsent > 0 && page->state == Page::State::Ready) {
            if (page->queued.empty()) {
                sending.push_back(page);
            }
            QueueTiles(*page, r);
        }
        // A pixel around the sprite too, which filtering may reach.
        const int left = AtlasPageCache::ColumnOf(std::max(r.x - 1, 0));
        const int right = AtlasPageCache::ColumnOf(std::min(r.x + r.w, page->width - 1));
        const int top = AtlasPageCache::StripOf(std::max(r.y - 1, 0));
        const int bottom = AtlasPageCache::StripOf(std::min(r.y + r.h, page->height - 1));
        for (int strip = top; strip <= bottom; ++strip) {
            for (int column = left; column <= right; ++column) {
                if (!page->lazy || page->state != Page::State::Ready) {
                    break;
                }
                const std::size_t index =
                    std::size_t(strip) * std::size_t(page->cache->Columns()) + std::size_t(column);
                // Marked at once, so a tile under two sprites is filled once; a page whose
                // fill fails forgets its marks.
                if (page->filled[index] || !lock(*page)) {
                    continue;
                }
                page->filled[index] = true;
                tiles.push_back(
                    {std::size_t(std::find(pages.begin(), pages.end(), page) - pages.begin()),
                     page->cache.get(), page->pixels, page->pitch, strip, column});
            }
        }
    }
    for (Page* page : sending) {
        SendQueued(*page);
    }
    if (tiles.empty()) {
        return;
    }
    const std::size_t helpers = std::min(tiles.size() - 1, std::size_t(threads_));
    const auto fill = std::make_shared<SharedFill>(std::move(caches), std::move(tiles));
    for (std::size_t i = 0; i < helpers; ++i) {
        workers_.Post([fill] { fill->Work(); });
    }
    const std::vector<std::string> faults = fill->Finish();
    for (std::size_t i = 0; i < pages.size(); ++i) {
        SDL_UnlockTexture(pages[i]->texture.get());
        pages[i]->locked = false;
        pages[i]->pixels = nullptr;
        if (!faults[i].empty()) {
            FromPng(*pages[i], faults[i]);
        }
    }
}

void AtlasTextures::Prefill(const std::vector<const Sprite*>& sprites) {
    Started();
    if (std::none_of(pages_.begin(), pages_.end(),
                     [](const auto& page) { return page->lazy || page->unsent > 0; })) {
        return;
    }
    std::vector<std::pair<Page*, SDL_Rect>> wanted;
    for (const Sprite* sprite : sprites) {
        if (atlas_.Has(sprite->name)) {
            const SpriteAtlas::Entry& entry = atlas_.Find(sprite->name);
            Page& page = *pages_[std::size_t(entry.page)];
            wanted.emplace_back(&page, page.Place(entry.sprite.atlasRect));
        }
    }
    Fill(wanted);
}

std::string AtlasTextures::Unloadable(Page& page, const std::string& why) {
    if (page.locked) {
        SDL_UnlockTexture(page.texture.get());
        page.locked = false;
    }
    page.texture.reset();
    ++generation_;
    page.buffer.reset();
    page.pixels = nullptr;
    page.state = Page::State::Failed;
    return "Cannot load the atlas page " + page.png.string() +
           (page.level == Level::Half ? " at half size: " : ": ") + why +
           (page.replacing ? "; it stays at the size it is drawn at"
                           : "; its sprites are drawn as plain rectangles");
}

void AtlasTextures::FailPage(Page& page, const std::string& why) {
    Log::Warn(Unloadable(page, why));
    for (auto it = wanted_.begin(); it != wanted_.end();) {
        if (pages_[std::size_t(atlas_.Find(*it).page)].get() == &page) {
            unavailable_.insert(*it);
            it = wanted_.erase(it);
        } else {
            ++it;
        }
    }
}

void AtlasTextures::PostPixels(const std::string& name) {
    const SpriteAtlas::Entry& entry = atlas_.Find(name);
    const Page& page = *pages_[std::size_t(entry.page)];
    const SDL_Rect r = page.Place(entry.sprite.atlasRect);
    const Rect full = entry.sprite.atlasRect;
    wanted_.insert(name);
    // The job holds what it reads, so that the page may give way to another level meanwhile.
    workers_.Post([this, cache = page.cache, png = page.png, &meta = page.meta, level = page.level,
                   rowBytes = page.width * 4, name, r, full] {
        try {
            std::vector<std::uint32_t> argb;
            if (cache) {
                // Only the strips under the sprite, one after the other into a band of rows.
                const int first = AtlasPageCache::StripOf(r.y);
                const int last = AtlasPageCache::StripOf(r.y + r.h - 1);
                const int top = cache->FirstRow(first);
                std::vector<std::uint8_t> band(
                    std::size_t(rowBytes) *
                    std::size_t(cache->FirstRow(last) + cache->Rows(last) - top));
                for (int strip = first; strip <= last; ++strip) {
                    cache->DecodeStrip(strip,
                                       band.data() +
                                           std::ptrdiff_t(cache->FirstRow(strip) - top) * rowBytes,
                                       rowBytes);
                }
                argb = CopyRect(band.data() + std::ptrdiff_t(r.y - top) * rowBytes, rowBytes, r.x,
                                r.w, r.h);
            } else if (const std::filesystem::path raw = RawPage::FileFor(png);
                       level == Level::Full && std::filesystem::exists(raw)) {
                // Only the rows under the sprite.
                std::string fault;
                argb = RawPage::ReadRect(raw, meta.width, meta.height, r, fault);
                if (argb.empty()) {
                    throw std::runtime_error(fault);
                }
            } else {
                const SdlSurface surface = DecodePicture(png, meta);
                const int w = int(full.width), h = int(full.height);
                argb = CopyRect(static_cast<const std::uint8_t*>(surface->pixels) +
                                    std::ptrdiff_t(full.y) * surface->pitch,
                                surface->pitch, int(full.x), w, h);
                if (level == Level::Half) {
                    // The sprite starts on an even pixel: its half is the half page's part.
                    std::vector<std::uint32_t> half(std::size_t(r.w) * std::size_t(r.h));
                    HalfPage::Shrink(reinterpret_cast<const std::uint8_t*>(argb.data()), w, h,
                                     w * 4, reinterpret_cast<std::uint8_t*>(half.data()), r.w * 4);
                    argb = std::move(half);
                }
            }
            SpritePixels pixels(r.w, r.h, std::move(argb));
            const std::lock_guard lock(mutex_);
            arrived_.emplace(name, std::move(pixels));
        } catch (const std::exception& e) {
            const std::lock_guard lock(mutex_);
            failedPixels_.emplace_back(name, e.what());
        }
        progress_.notify_all();
    });
}

void AtlasTextures::FitWindow(int windowHeight) {
    Started();
    windowHeight_ = windowHeight;
    for (std::size_t index = 0; index < pages_.size(); ++index) {
        const Level level = LevelFor(pages_[index]->meta, windowHeight);
        if (!next_[index] && pages_[index]->level != level && unloadable_[index] != level) {
            next_[index] = StartPage(pages_[index]->meta, level, true, startWarnings_);
        }
    }
}

AtlasTextures::Level AtlasTextures::DrawnLevel(std::size_t index) const {
    JoinStart();
    return pages_.at(index)->level;
}

bool AtlasTextures::TakeFinished(Page& page) {
    bool finished = false;
    {
        const std::lock_guard lock(mutex_);
        finished = page.state == Page::State::Decoding && !page.awaited && page.remaining == 0;
    }
    if (finished) {
        FinishPage(page);
    }
    return page.state != Page::State::Decoding;
}

int AtlasTextures::SentColumns(const Page& page) {
    return (page.width + SENT_TILE_WIDTH - 1) / SENT_TILE_WIDTH;
}

void AtlasTextures::QueueTiles(Page& page, const SDL_Rect& r) {
    // A pixel around the sprite too, which filtering may reach.
    const int left = std::max(r.x - 1, 0) / SENT_TILE_WIDTH;
    const int right = std::min(r.x + r.w, page.width - 1) / SENT_TILE_WIDTH;
    const int top = std::max(r.y - 1, 0) / SENT_TILE_HEIGHT;
    const int bottom = std::min(r.y + r.h, page.height - 1) / SENT_TILE_HEIGHT;
    for (int row = top; row <= bottom; ++row) {
        for (int column = left; column <= right; ++column) {
            const std::size_t index =
                std::size_t(row) * std::size_t(SentColumns(page)) + std::size_t(column);
            // Marked at once, so a tile under two sprites is sent once.
            if (!page.sent[index]) {
                page.sent[index] = true;
                --page.unsent;
                page.queued.push_back(index);
            }
        }
    }
}

void AtlasTextures::SendQueued(Page& page) {
    std::sort(page.queued.begin(), page.queued.end());
    const auto columns = std::size_t(SentColumns(page));
    // Tiles side by side in a row of tiles go as one rectangle.
    std::vector<SDL_Rect> rects;
    for (std::size_t i = 0; i < page.queued.size();) {
        std::size_t end = i + 1;
        while (end < page.queued.size() && page.queued[end] == page.queued[end - 1] + 1 &&
               page.queued[end] % columns != 0) {
            ++end;
        }
        const int x = int(page.queued[i] % columns) * SENT_TILE_WIDTH;
        const int y = int(page.queued[i] / columns) * SENT_TILE_HEIGHT;
        rects.push_back({x, y, std::min(x + int(end - i) * SENT_TILE_WIDTH, page.width) - x,
                         std::min(y + SENT_TILE_HEIGHT, page.height) - y});
        i = end;
    }
    page.queued.clear();
    std::string fault;
    if (!RawPage::UploadRects(RawPage::FileFor(page.png), page.texture.get(), page.width,
                              page.height, rects, fault)) {
        page.unsent = 0;
        FailPage(page, fault);
    }
}

void AtlasTextures::SendAhead() {
    const auto tileBytes = std::size_t(SENT_TILE_WIDTH) * std::size_t(SENT_TILE_HEIGHT) * 4;
    std::size_t tiles = SENT_AHEAD_BYTES / tileBytes;
    for (Pages* pages : {&pages_, &next_}) {
        for (const std::unique_ptr<Page>& page : *pages) {
            if (!page || page->unsent == 0 || page->state != Page::State::Ready) {
                continue;
            }
            for (std::size_t index = 0; index < page->sent.size() && tiles > 0; ++index) {
                if (!page->sent[index]) {
                    page->sent[index] = true;
                    --page->unsent;
                    page->queued.push_back(index);
                    --tiles;
                }
            }
            if (!page->queued.empty()) {
                SendQueued(*page);
            }
        }
    }
}

void AtlasTextures::Poll() {
    TakeIn();
    SendAhead();
}

void AtlasTextures::TakeIn() {
    Started();
    for (Pages* pages : {&pages_, &next_}) {
        for (const std::unique_ptr<Page>& page : *pages) {
            if (page && page->awaited && !RawPage::Pending(page->png)) {
                page->awaited = false;
                PostDecoding(*page);
            }
        }
    }
    bool replaced = false;
    for (std::size_t index = 0; index < pages_.size(); ++index) {
        TakeFinished(*pages_[index]);
        if (!next_[index] || !TakeFinished(*next_[index])) {
            continue;
        }
        if (next_[index]->state == Page::State::Failed) {
            unloadable_[index] = next_[index]->level;
            next_[index].reset();
            continue;
        }
        // Pixels taken from the old level stay good: effects read them by their own size.
        pages_[index] = std::move(next_[index]);
        ++generation_;
        replaced = true;
    }
    if (replaced) {
        // The window may have changed size again while they were loading.
        FitWindow(windowHeight_);
    }
    std::map<std::string, SpritePixels, std::less<>> arrived;
    std::vector<std::pair<std::string, std::string>> failed;
    {
        const std::lock_guard lock(mutex_);
        arrived.swap(arrived_);
        failed.swap(failedPixels_);
    }
    pixelArrivals_ += unsigned(arrived.size() + failed.size());
    for (auto& [name, pixels] : arrived) {
        wanted_.erase(name);
        pixels_.insert_or_assign(name, std::move(pixels));
    }
    for (const auto& [name, fault] : failed) {
        Log::Warn("Cannot read the pixels of the sprite " + name + ": " + fault);
        wanted_.erase(name);
        unavailable_.insert(name);
    }
}

bool AtlasTextures::Busy() const {
    JoinStart();
    // What waits for a page still awaited arrives with it, at a later Poll.
    const auto waitedFor = [](const auto& page) { return page && !page->awaited; };
    const auto decoding = [&waitedFor](const auto& page) {
        return waitedFor(page) && page->state == Page::State::Decoding;
    };
    return std::any_of(pages_.begin(), pages_.end(), decoding) ||
           std::any_of(next_.begin(), next_.end(), waitedFor) ||
           std::any_of(wanted_.begin(), wanted_.end(), [this, &waitedFor](const std::string& name) {
               return waitedFor(pages_[std::size_t(atlas_.Find(name).page)]);
           });
}

void AtlasTextures::WaitUntilLoaded() {
    for (TakeIn(); Busy(); TakeIn()) {
        std::unique_lock lock(mutex_);
        const auto done = [](const auto& page) {
            return page->state == Page::State::Decoding && !page->awaited && page->remaining == 0;
        };
        progress_.wait(lock, [this, &done] {
            return !arrived_.empty() || !failedPixels_.empty() ||
                   std::any_of(pages_.begin(), pages_.end(), done) ||
                   std::any_of(next_.begin(), next_.end(),
                               [&done](const auto& page) { return page && done(page); });
        });
    }
}

bool AtlasTextures::Loaded() const {
    JoinStart();
    const auto decoding = [](const auto& page) { return page->state == Page::State::Decoding; };
    return std::none_of(pages_.begin(), pages_.end(), decoding) &&
           std::none_of(next_.begin(), next_.end(), [](const auto& page) { return bool(page); });
}

AtlasTextures::Lookup AtlasTextures::Find(const Sprite& sprite) {
    JoinStart();
    Lookup lookup;
    if (!atlas_.Has(sprite.name)) {
        return lookup;
    }
    const SpriteAtlas::Entry& entry = atlas_.Find(sprite.name);
    Page& page = *pages_[std::size_t(entry.page)];
    const SDL_Rect r = page.Place(entry.sprite.atlasRect);
    const std::pair<Page*, SDL_Rect> drawn[] = {{&page, r}};
    Fill(drawn);
    if (page.state == Page::State::Failed) {
        return lookup;
    }
    if (page.state == Page::State::Decoding) {
        lookup.state = Lookup::State::Loading;
        return lookup;
    }
    const auto width = float(page.width), height = float(page.height);
    lookup.state = Lookup::State::Ready;
    lookup.texture = page.texture.get();
    lookup.rect = {float(r.x) / width, float(r.y) / height, float(r.w) / width,
                   float(r.h) / height};
    return lookup;
}

const SpritePixels* AtlasTextures::Pixels(const Sprite& sprite) {
    Started();
    if (const auto it = pixels_.find(sprite.name); it != pixels_.end()) {
        return &it->second;
    }
    if (!atlas_.Has(sprite.name) || wanted_.contains(sprite.name) ||
        unavailable_.contains(sprite.name)) {
        return nullptr;
    }
    const Page& page = *pages_[std::size_t(atlas_.Find(sprite.name).page)];
    if (page.state == Page::State::Decoding) {
        wanted_.insert(sprite.name);
    } else if (page.state == Page::State::Ready) {
        PostPixels(sprite.name);
    }
    return nullptr;
}

void AtlasTextures::Forget(const Sprite& sprite) {
    if (const auto it = pixels_.find(sprite.name); it != pixels_.end()) {
        pixels_.erase(it);
    }
}

} // namespace platform
