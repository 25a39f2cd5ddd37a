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
    // The atlas as a table of plain words that FromTable reads back with no JSON parser and
    // every value exact (the browser build carries it, written at build time from the metadata
    // Parse read). Throws std::runtime_error for a name a table cannot hold (empty, or with
    // white space in it).
    std::string ToTable() const;
    // Reads a table ToTable wrote, with the checks Parse makes; throws std::runtime_error that
    // says what is wrong and where (a damaged or cut table among them); nothing is half read.
    static SpriteAtlas FromTable(std::string_view table);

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
    // Adds the sprite read at `position`, checked against its page and the sprites before it.
    void AddEntry(Entry entry, const std::string& position);
    // Adds the list `name` (read at `position`) of the sprites named `members`, each of which
    // must exist.
    void AddArray(const std::string& name, const std::vector<std::string>& members,
                  const std::string& position);

    std::vector<Page> pages_;
    std::vector<Entry> entries_;
    std::map<std::string, std::size_t, std::less<>> index_;
    std::map<std::string, std::vector<Sprite>, std::less<>> arrays_;
};

} // namespace platform
