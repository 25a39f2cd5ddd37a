#include "platform/sdl/AtlasTextures.h"

#include "platform/Log.h"

#include <SDL_image.h>
#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>

namespace platform {

namespace {

// A decoded page in ARGB8888, the renderers' native order, or the reason it could not be read.
SdlSurface DecodePage(const std::filesystem::path& file, std::string& error) {
    SdlSurface surface(IMG_Load(file.string().c_str()));
    if (!surface) {
        error = IMG_GetError();
        return nullptr;
    }
    if (surface->format->format == SDL_PIXELFORMAT_ABGR8888 && surface->pitch % 4 == 0) {
        // What PNG RGBA decodes to: swapping red and blue in place costs no second page.
        for (int y = 0; y < surface->h; ++y) {
            auto* row = reinterpret_cast<std::uint32_t*>(
                static_cast<std::uint8_t*>(surface->pixels) + std::ptrdiff_t(y) * surface->pitch);
            for (int x = 0; x < surface->w; ++x) {
                const std::uint32_t p = row[x];
                row[x] = (p & 0xFF00FF00u) | ((p & 0xFFu) << 16) | ((p >> 16) & 0xFFu);
            }
        }
        return surface;
    }
    if (surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_ARGB8888, 0));
        if (!surface) {
            error = SDL_GetError();
        }
    }
    return surface;
}

SpritePixels CopyOut(const SDL_Surface& page, const Rect& rect) {
    const int x0 = int(rect.x), y0 = int(rect.y), w = int(rect.width), h = int(rect.height);
    std::vector<std::uint32_t> argb(std::size_t(w) * std::size_t(h));
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(
            static_cast<const std::uint8_t*>(page.pixels) + std::ptrdiff_t(y0 + y) * page.pitch);
        std::copy(row + x0, row + x0 + w, argb.begin() + std::ptrdiff_t(y) * w);
    }
    return SpritePixels(w, h, std::move(argb));
}

} // namespace

AtlasTextures::AtlasTextures(SDL_Renderer* renderer, const SpriteAtlas& atlas,
                             std::filesystem::path folder)
    : renderer_(renderer), atlas_(atlas), folder_(std::move(folder)), pages_(atlas.Pages().size()) {
    for (std::size_t page = 0; page < pages_.size(); ++page) {
        StartDecoding(page);
    }
}

// The futures' destructors wait for their workers, so no thread outlives the atlas.
AtlasTextures::~AtlasTextures() = default;

void AtlasTextures::StartDecoding(std::size_t page) {
    pages_[page].decoding =
        std::async(std::launch::async, [file = folder_ / atlas_.Pages()[page].file] {
            Decoded decoded;
            decoded.surface = DecodePage(file, decoded.error);
            return decoded;
        });
}

void AtlasTextures::TakeIn(std::size_t index, Decoded decoded) {
    Page& page = pages_[index];
    const SpriteAtlas::Page& meta = atlas_.Pages()[index];
    const bool first = !page.firstDecodingDone;
    page.firstDecodingDone = true;
    if (decoded.surface &&
        (decoded.surface->w != meta.width || decoded.surface->h != meta.height)) {
        decoded.error = "it is " + std::to_string(decoded.surface->w) + "x" +
                        std::to_string(decoded.surface->h) + ", the metadata says " +
                        std::to_string(meta.width) + "x" + std::to_string(meta.height);
        decoded.surface.reset();
    }
    if (!decoded.surface) {
        Log::Write("Cannot load the atlas page " + (folder_ / meta.file).string() + ": " +
                   decoded.error + "; its sprites are drawn as plain rectangles");
        page.failed = true;
        return;
    }
    if (first) {
        page.texture.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                             SDL_TEXTUREACCESS_STATIC, meta.width, meta.height));
        if (!page.texture || SDL_UpdateTexture(page.texture.get(), nullptr, decoded.surface->pixels,
                                               decoded.surface->pitch) != 0) {
            Log::Write("Cannot make a texture of the atlas page " + meta.file + ": " +
                       SDL_GetError() + "; its sprites are drawn as plain rectangles");
            page.texture.reset();
            page.failed = true;
            return;
        }
        SDL_SetTextureBlendMode(page.texture.get(), SDL_BLENDMODE_BLEND);
    }
    for (auto it = wanted_.begin(); it != wanted_.end();) {
        const SpriteAtlas::Entry& entry = atlas_.Find(*it);
        if (std::size_t(entry.page) == index) {
            pixels_.emplace(*it, CopyOut(*decoded.surface, entry.sprite.atlasRect));
            it = wanted_.erase(it);
        } else {
            ++it;
        }
    }
}

void AtlasTextures::Poll() {
    for (std::size_t index = 0; index < pages_.size(); ++index) {
        Page& page = pages_[index];
        if (page.decoding.valid() &&
            page.decoding.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
            TakeIn(index, page.decoding.get());
        }
    }
    // Pixels asked for after their page was freed need the page decoded once more.
    for (const std::string& name : wanted_) {
        Page& page = pages_[std::size_t(atlas_.Find(name).page)];
        if (!page.decoding.valid() && !page.failed) {
            StartDecoding(std::size_t(atlas_.Find(name).page));
        }
    }
}

void AtlasTextures::WaitUntilLoaded() {
    Poll();
    for (std::size_t index = 0; index < pages_.size(); ++index) {
        if (pages_[index].decoding.valid()) {
            TakeIn(index, pages_[index].decoding.get());
        }
    }
}

bool AtlasTextures::Loaded() const {
    for (const Page& page : pages_) {
        if (!page.firstDecodingDone) {
            return false;
        }
    }
    return true;
}

AtlasTextures::Lookup AtlasTextures::Find(const Sprite& sprite) const {
    Lookup lookup;
    if (!atlas_.Has(sprite.name)) {
        return lookup;
    }
    const SpriteAtlas::Entry& entry = atlas_.Find(sprite.name);
    const Page& page = pages_[std::size_t(entry.page)];
    if (page.failed) {
        return lookup;
    }
    if (!page.texture) {
        lookup.state = Lookup::State::Loading;
        return lookup;
    }
    const SpriteAtlas::Page& meta = atlas_.Pages()[std::size_t(entry.page)];
    const Rect& r = entry.sprite.atlasRect;
    lookup.state = Lookup::State::Ready;
    lookup.texture = page.texture.get();
    lookup.rect = {r.x / float(meta.width), r.y / float(meta.height), r.width / float(meta.width),
                   r.height / float(meta.height)};
    return lookup;
}

const SpritePixels* AtlasTextures::Pixels(const Sprite& sprite) {
    if (const auto it = pixels_.find(sprite.name); it != pixels_.end()) {
        return &it->second;
    }
    if (atlas_.Has(sprite.name) && !pages_[std::size_t(atlas_.Find(sprite.name).page)].failed) {
        wanted_.insert(sprite.name);
    }
    return nullptr;
}

void AtlasTextures::Forget(const Sprite& sprite) {
    if (const auto it = pixels_.find(sprite.name); it != pixels_.end()) {
        pixels_.erase(it);
    }
}

} // namespace platform
