#include "platform/SpriteAtlas.h"

#include <climits>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace platform {

namespace {

using nlohmann::json;

[[noreturn]] void Fail(const std::string& where, const std::string& what) {
    throw std::runtime_error("atlas metadata: " + where + ": " + what);
}

const json& Member(const json& object, const char* key, const std::string& where) {
    const auto it = object.find(key);
    if (it == object.end()) {
        Fail(where, std::string("missing \"") + key + "\"");
    }
    return *it;
}

double Number(const json& object, const char* key, const std::string& where) {
    const json& value = Member(object, key, where);
    if (!value.is_number()) {
        Fail(where, std::string("\"") + key + "\" is not a number");
    }
    return value.get<double>();
}

int Integer(const json& object, const char* key, const std::string& where) {
    const json& value = Member(object, key, where);
    if (!value.is_number_integer() || value.get<std::int64_t>() < INT_MIN ||
        value.get<std::int64_t>() > INT_MAX) {
        Fail(where, std::string("\"") + key + "\" is not a whole number");
    }
    return value.get<int>();
}

std::string Text(const json& object, const char* key, const std::string& where) {
    const json& value = Member(object, key, where);
    if (!value.is_string() || value.get<std::string>().empty()) {
        Fail(where, std::string("\"") + key + "\" is not a non-empty text");
    }
    return value.get<std::string>();
}

const json& Typed(const json& object, const char* key, const std::string& where,
                  bool (json::*check)() const noexcept, const char* kind) {
    const json& value = Member(object, key, where);
    if (!(value.*check)()) {
        Fail(where, std::string("\"") + key + "\" is not " + kind);
    }
    return value;
}

SpriteAtlas::Page ReadPage(const json& page, const std::string& where) {
    if (!page.is_object()) {
        Fail(where, "is not an object");
    }
    SpriteAtlas::Page result{Text(page, "file", where), Integer(page, "width", where),
                             Integer(page, "height", where)};
    if (result.width <= 0 || result.height <= 0) {
        Fail(where, "has no area");
    }
    if (page.contains("fullSizeHeight")) {
        result.fullSizeHeight = Integer(page, "fullSizeHeight", where);
        if (result.fullSizeHeight <= 0) {
            Fail(where, "\"fullSizeHeight\" is not positive");
        }
    }
    return result;
}

SpriteAtlas::Border ReadBorder(const json& border, const Rect& rect, const std::string& where) {
    if (!border.is_object()) {
        Fail(where, "\"border\" is not an object");
    }
    const SpriteAtlas::Border result{Integer(border, "left", where), Integer(border, "top", where),
                                     Integer(border, "right", where),
                                     Integer(border, "bottom", where)};
    if (result.left < 0 || result.top < 0 || result.right < 0 || result.bottom < 0 ||
        result.left + result.right > rect.width || result.top + result.bottom > rect.height) {
        Fail(where, "\"border\" does not fit the sprite");
    }
    return result;
}

SpriteAtlas::Entry ReadSprite(const json& sprite, const std::vector<SpriteAtlas::Page>& pages,
                              const std::string& position) {
    if (!sprite.is_object()) {
        Fail(position, "is not an object");
    }
    SpriteAtlas::Entry entry;
    entry.sprite.name = Text(sprite, "name", position);
    const std::string where = position + " (\"" + entry.sprite.name + "\")";
    entry.page = Integer(sprite, "page", where);
    if (entry.page < 0 || entry.page >= static_cast<int>(pages.size())) {
        Fail(where, "\"page\" " + std::to_string(entry.page) + " does not exist");
    }
    const json& rect = Typed(sprite, "rect", where, &json::is_object, "an object");
    Rect& r = entry.sprite.atlasRect;
    r = {static_cast<float>(Integer(rect, "x", where)),
         static_cast<float>(Integer(rect, "y", where)),
         static_cast<float>(Integer(rect, "w", where)),
         static_cast<float>(Integer(rect, "h", where))};
    const SpriteAtlas::Page& page = pages[static_cast<std::size_t>(entry.page)];
    if (r.width <= 0 || r.height <= 0) {
        Fail(where, "\"rect\" has no area");
    }
    if (r.x < 0 || r.y < 0 || r.x + r.width > page.width || r.y + r.height > page.height) {
        Fail(where, "\"rect\" lies outside its page");
    }
    const json& pivot = Typed(sprite, "pivot", where, &json::is_object, "an object");
    entry.sprite.pivot = {static_cast<float>(Number(pivot, "x", where)),
                          static_cast<float>(Number(pivot, "y", where))};
    entry.sprite.pixelsPerUnit = static_cast<float>(Number(sprite, "pixelsPerUnit", where));
    if (!(entry.sprite.pixelsPerUnit > 0.0f)) {
        Fail(where, "\"pixelsPerUnit\" is not positive");
    }
    if (const auto border = sprite.find("border"); border != sprite.end()) {
        entry.border = ReadBorder(*border, r, where);
    }
    if (sprite.contains("opaque")) {
        entry.sprite.opaque =
            Typed(sprite, "opaque", where, &json::is_boolean, "true or false").get<bool>();
    }
    return entry;
}

} // namespace

SpriteAtlas SpriteAtlas::Parse(std::string_view text) {
    json root;
    try {
        root = json::parse(text);
    } catch (const json::parse_error& error) {
        throw std::runtime_error(std::string("atlas metadata is not valid JSON: ") + error.what());
    }
    if (!root.is_object()) {
        Fail("top level", "is not an object");
    }
    SpriteAtlas atlas;
    const json& pages = Typed(root, "pages", "top level", &json::is_array, "a list");
    if (pages.empty()) {
        Fail("top level", "\"pages\" is empty");
    }
    for (std::size_t i = 0; i < pages.size(); ++i) {
        atlas.pages_.push_back(ReadPage(pages[i], "pages[" + std::to_string(i) + "]"));
    }
    const json& sprites = Typed(root, "sprites", "top level", &json::is_array, "a list");
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        Entry entry = ReadSprite(sprites[i], atlas.pages_, "sprites[" + std::to_string(i) + "]");
        if (!atlas.index_.emplace(entry.sprite.name, atlas.entries_.size()).second) {
            Fail("sprites[" + std::to_string(i) + "]",
                 "the name \"" + entry.sprite.name + "\" is used twice");
        }
        atlas.entries_.push_back(std::move(entry));
    }
    const json& arrays = Typed(root, "arrays", "top level", &json::is_object, "an object");
    for (const auto& [name, members] : arrays.items()) {
        const std::string where = "arrays." + name;
        if (!members.is_array()) {
            Fail(where, "is not a list");
        }
        std::vector<Sprite>& list = atlas.arrays_[name];
        for (const json& member : members) {
            if (!member.is_string()) {
                Fail(where, "holds something other than a sprite name");
            }
            const auto found = atlas.index_.find(member.get<std::string>());
            if (found == atlas.index_.end()) {
                Fail(where, "names \"" + member.get<std::string>() + "\", which is no sprite");
            }
            list.push_back(atlas.entries_[found->second].sprite);
        }
    }
    return atlas;
}

bool SpriteAtlas::Has(std::string_view name) const {
    return index_.contains(name);
}

const SpriteAtlas::Entry& SpriteAtlas::Find(std::string_view name) const {
    const auto found = index_.find(name);
    if (found == index_.end()) {
        throw std::out_of_range("the atlas has no sprite \"" + std::string(name) + "\"");
    }
    return entries_[found->second];
}

bool SpriteAtlas::HasArray(std::string_view name) const {
    return arrays_.contains(name);
}

const std::vector<Sprite>& SpriteAtlas::Array(std::string_view name) const {
    const auto found = arrays_.find(name);
    if (found == arrays_.end()) {
        throw std::out_of_range("the atlas has no sprite list \"" + std::string(name) + "\"");
    }
    return found->second;
}

std::vector<std::string> SpriteAtlas::ArrayNames() const {
    std::vector<std::string> names;
    for (const auto& entry : arrays_) {
        names.push_back(entry.first);
    }
    return names;
}

} // namespace platform
