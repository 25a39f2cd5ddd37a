#pragma once

#include "platform/SpriteAtlas.h"
#include "platform/sdl/AtlasTextures.h"
#include "support/TempFolder.h"

#include <SDL.h>
#include <SDL_image.h>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

namespace testsupport {

// A software renderer drawing into a plain surface, with a one-page atlas (its PNG and page
// cache) written to a temporary folder and loaded as the game's would be: what a renderer test
// draws can be read back pixel by pixel, with no display.
class SoftwareTarget {
public:
    // Colour of the page pixel at (x, y) as 0xAARRGGBB.
    using Painter = std::function<std::uint32_t(int x, int y)>;

    // `sprites` is the atlas's "sprites" JSON list on a page of `pageWidth` × `pageHeight`.
    // `format` is the drawn surface's, with or without alpha as a window may be.
    SoftwareTarget(int width, int height, int pageWidth, int pageHeight, const Painter& page,
                   const std::string& sprites, Uint32 format = SDL_PIXELFORMAT_ARGB8888)
        : surface_(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, format), &SDL_FreeSurface),
          renderer_(SDL_CreateSoftwareRenderer(surface_.get()), &SDL_DestroyRenderer) {
        if (!renderer_) {
            throw std::runtime_error(SDL_GetError());
        }
        WritePage(pageWidth, pageHeight, page);
        atlas_ = std::make_unique<platform::SpriteAtlas>(platform::SpriteAtlas::Parse(
            R"({"pages": [{"file": "page.png", "width": )" + std::to_string(pageWidth) +
            R"(, "height": )" + std::to_string(pageHeight) + R"(}], "sprites": )" + sprites +
            R"(, "arrays": {}})"));
        textures_ =
            std::make_unique<platform::AtlasTextures>(renderer_.get(), *atlas_, folder_.Path());
        textures_->WaitUntilLoaded();
    }

    SDL_Renderer* Renderer() const { return renderer_.get(); }
    // What the renderer draws on.
    SDL_Surface* Surface() const { return surface_.get(); }
    platform::AtlasTextures& Textures() { return *textures_; }
    const platform::SpriteAtlas& Atlas() const { return *atlas_; }

    // Has the pixels of a sprite read into memory, as effects that read a texture need.
    void LoadPixels(const std::string& sprite) {
        textures_->Pixels(atlas_->Get(sprite));
        textures_->WaitUntilLoaded();
        if (textures_->Pixels(atlas_->Get(sprite)) == nullptr) {
            throw std::runtime_error("the pixels of " + sprite + " did not load");
        }
    }

    void Clear(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
        SDL_SetRenderDrawColor(renderer_.get(), r, g, b, 255);
        SDL_RenderClear(renderer_.get());
    }
    // The drawn pixel at (x, y) as 0xRRGGBB.
    std::uint32_t Pixel(int x, int y) const {
        const auto* row = reinterpret_cast<const std::uint32_t*>(
            static_cast<const std::uint8_t*>(surface_->pixels) + y * surface_->pitch);
        return row[x] & 0xFFFFFFu;
    }

private:
    void WritePage(int width, int height, const Painter& page) {
        std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> image(
            SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888),
            &SDL_FreeSurface);
        for (int y = 0; y < height; ++y) {
            auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(image->pixels) +
                                                         y * image->pitch);
            for (int x = 0; x < width; ++x) {
                row[x] = page(x, y);
            }
        }
        const std::filesystem::path png = folder_.Path() / "page.png";
        if (IMG_SavePNG(image.get(), png.string().c_str()) != 0) {
            throw std::runtime_error(IMG_GetError());
        }
        // And its page cache, as the build makes it, which is what the game reads.
        TempFolder::Write(platform::AtlasPageCache::FileFor(png),
                          platform::AtlasPageCache::Encode(
                              static_cast<const std::uint32_t*>(image->pixels), width, height,
                              image->pitch, platform::AtlasPageCache::Stamp::Of(png)));
    }

    TempFolder folder_;
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface_;
    std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> renderer_;
    std::unique_ptr<platform::SpriteAtlas> atlas_;
    std::unique_ptr<platform::AtlasTextures> textures_;
};

} // namespace testsupport
