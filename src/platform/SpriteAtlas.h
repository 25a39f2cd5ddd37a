#pragma once

#include "platform/Sprite.h"

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The pictures of a texture atlas as its metadata describes them: every sprite by name, the
// page image it lies on, and the named, ordered sprite lists that content indexes. The headless
// game needs only this; a window backend also loads the page images it names.
class SpriteAtlas {
public:
    // One page image of the atlas, named relative to the metadata.
    struct Page {
        std::string file;
        int width = 0;
        int height = 0;
        // The window height, in pixels, at which the page's pictures are drawn at their own
        // size or smaller (0 when the atlas does not say), so a smaller window may draw them
        // from a smaller copy of the page.
        int fullSizeHeight = 0;
    };
    // Edges of a sprite, in pixels, that keep their size when it is drawn nine-sliced.
    struct Border {
        int left = 0;
        int top = 0;
        int right = 0;
        int bottom = 0;
        bool operator==(const Border&) const = default;
    };
    struct Entry {
        Sprite sprite;
        int page = 0;
        std::optional<Border> border;
    };

    // Reads atlas metadata JSON. Throws std::runtime_error that says what is wrong and where
    // (bad JSON, a missing or mistyped field, a rectangle off its page, a duplicate name, a list
    // naming an unknown sprite); nothing is half read.
    static SpriteAtlas Parse(std::string_view json);

    const std::vector<Page>& Pages() const { return pages_; }
    // Every sprite in the order of the metadata.
    const std::vector<Entry>& Entries() const { return entries_; }

    bool Has(std::string_view name) const;
    // The sprite named `name`; throws std::out_of_range naming it when there is none.
    const Sprite& Get(std::string_view name) const { return Find(name).sprite; }
    // Its page and nine-slice border; throws like Get.
    const Entry& Find(std::string_view name) const;

    bool HasArray(std::string_view name) const;
    // The sprite list named `name`, in order; throws std::out_of_range naming it when there is
    // none.
    const std::vector<Sprite>& Array(std::string_view name) const;
    std::vector<std::string> ArrayNames() const;

private:
    std::vector<Page> pages_;
    std::vector<Entry> entries_;
    std::map<std::string, std::size_t, std::less<>> index_;
    std::map<std::string, std::vector<Sprite>, std::less<>> arrays_;
};

} // namespace platform
