/*
 * Builds a sprite atlas from metadata JSON or from a plain word table, and writes that table. Both
 * readers fill a local atlas in the same order: pages first, since a sprite is checked against its
 * page, then sprites, since a list finds its members through the name index, then lists. AddEntry
 * and AddArray hold the checks the two readers share. The first fault throws, so a caller gets a
 * whole atlas or none. Lookups then go by name through the index to a position in the entries.
 */
#include "platform/SpriteAtlas.h"

#include "platform/portable/BitCast.h"

#include <charconv>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <system_error>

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

// A number written with a fraction, such as 3.0, is held as floating point by the JSON library and
// refused, although its value is whole. The range is tested at 64 bits before narrowing, so
// 3000000000 fails instead of wrapping to a negative int.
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

// `check` is a JSON type test such as &json::is_object, called on the member through the pointer;
// `kind` ends the error message.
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
    // Left out, the height stays 0, meaning not given; a written 0 is refused, so from JSON a 0
    // has just that one meaning.
    if (page.contains("fullSizeHeight")) {
        result.fullSizeHeight = Integer(page, "fullSizeHeight", where);
        if (result.fullSizeHeight <= 0) {
            Fail(where, "\"fullSizeHeight\" is not positive");
        }
    }
    return result;
}

SpriteAtlas::Border ReadBorder(const json& border, const std::string& where) {
    if (!border.is_object()) {
        Fail(where, "\"border\" is not an object");
    }
    return {Integer(border, "left", where), Integer(border, "top", where),
            Integer(border, "right", where), Integer(border, "bottom", where)};
}

// What a sprite must be, however it was read: on a page, with an area inside it, a positive
// scale and a border that fits.
void CheckSprite(const SpriteAtlas::Entry& entry, const std::vector<SpriteAtlas::Page>& pages,
                 const std::string& where) {
    if (entry.page < 0 || entry.page >= static_cast<int>(pages.size())) {
        Fail(where, "\"page\" " + std::to_string(entry.page) + " does not exist");
    }
    const Rect& r = entry.sprite.atlasRect;
    const SpriteAtlas::Page& page = pages[static_cast<std::size_t>(entry.page)];
    if (r.width <= 0 || r.height <= 0) {
        Fail(where, "\"rect\" has no area");
    }
    // Touching the far edge is allowed: on a page 1024 wide, x 1000 with width 24 ends at 1024 and
    // passes, while width 25 is refused.
    if (r.x < 0 || r.y < 0 || r.x + r.width > page.width || r.y + r.height > page.height) {
        Fail(where, "\"rect\" lies outside its page");
    }
    // The negated comparison also refuses NaN, which the bits in a table can spell; WorldSize
    // divides by this scale.
    if (!(entry.sprite.pixelsPerUnit > 0.0f)) {
        Fail(where, "\"pixelsPerUnit\" is not positive");
    }
    // Opposite edges may meet but not overlap: 10 and 22 fit a width of 32 and leave no middle, 10
    // and 23 do not fit.
    if (const auto& b = entry.border;
        b && (b->left < 0 || b->top < 0 || b->right < 0 || b->bottom < 0 ||
              b->left + b->right > r.width || b->top + b->bottom > r.height)) {
        Fail(where, "\"border\" does not fit the sprite");
    }
}

// The sprite at `position`, as written; SpriteAtlas::AddEntry checks it.
SpriteAtlas::Entry ReadSprite(const json& sprite, const std::string& position) {
    if (!sprite.is_object()) {
        Fail(position, "is not an object");
    }
    SpriteAtlas::Entry entry;
    entry.sprite.name = Text(sprite, "name", position);
    const std::string where = position + " (\"" + entry.sprite.name + "\")";
    entry.page = Integer(sprite, "page", where);
    const json& rect = Typed(sprite, "rect", where, &json::is_object, "an object");
    entry.sprite.atlasRect = {static_cast<float>(Integer(rect, "x", where)),
                              static_cast<float>(Integer(rect, "y", where)),
                              static_cast<float>(Integer(rect, "w", where)),
                              static_cast<float>(Integer(rect, "h", where))};
    const json& pivot = Typed(sprite, "pivot", where, &json::is_object, "an object");
    // Pivot and scale are rounded from double to float here; the table carries the rounded bits,
    // so reading it back rounds nothing again.
    entry.sprite.pivot = {static_cast<float>(Number(pivot, "x", where)),
                          static_cast<float>(Number(pivot, "y", where))};
    entry.sprite.pixelsPerUnit = static_cast<float>(Number(sprite, "pixelsPerUnit", where));
    if (const auto border = sprite.find("border"); border != sprite.end()) {
        entry.border = ReadBorder(*border, where);
    }
    if (sprite.contains("opaque")) {
        entry.sprite.opaque =
            Typed(sprite, "opaque", where, &json::is_boolean, "true or false").get<bool>();
    }
    return entry;
}

// The words of a table one after the other, each read as what it must be; a missing or
// malformed word fails with its number.
class Words {
public:
    // Keeps a view, not a copy: the text must outlive this reader and the words it hands out.
    explicit Words(std::string_view text) : text_(text) {}

    // Steps over white space, then takes the characters up to the next white space or the end. For
    // "a  12" two calls give "a" and "12"; a third finds no characters, so start equals at_ and it
    // fails. Each call counts one word, which makes the header word 1 in the messages of Read.
    std::string_view Next(const char* what) {
        while (at_ < text_.size() && IsSpace(text_[at_])) {
            ++at_;
        }
        const std::size_t start = at_;
        while (at_ < text_.size() && !IsSpace(text_[at_])) {
            ++at_;
        }
        ++count_;
        if (start == at_) {
            Fail(what, "the table ends early");
        }
        return text_.substr(start, at_ - start);
    }
    // from_chars stops at the first character it cannot use, so the end is compared too: "12x"
    // fails rather than reading as 12. A value too large for the type fails with the same message,
    // as does a minus sign for an unsigned type, which keeps negative counts out.
    template <class Number> Number Read(const char* what, int base = 10) {
        const std::string_view word = Next(what);
        Number value{};
        const auto [end, error] =
            std::from_chars(word.data(), word.data() + word.size(), value, base);
        if (error != std::errc{} || end != word.data() + word.size()) {
            Fail(what, "word " + std::to_string(count_) + " (\"" + std::string(word) +
                           "\") is not a number");
        }
        return value;
    }
    // A float written as the hexadecimal of its bits.
    float Exact(const char* what) { return BitCast::Of<float>(Read<std::uint32_t>(what, 16)); }
    bool Flag(const char* what) { return Read<int>(what) != 0; }
    bool AtEnd() {
        while (at_ < text_.size() && IsSpace(text_[at_])) {
            ++at_;
        }
        return at_ == text_.size();
    }

private:
    static bool IsSpace(char c) { return c == ' ' || c == '\n' || c == '\t' || c == '\r'; }
    [[noreturn]] static void Fail(const char* what, const std::string& why) {
        platform::Fail(std::string("table: ") + what, why);
    }

    std::string_view text_;
    std::size_t at_ = 0;
    int count_ = 0;
};

// What opens every table, with the version of its layout.
constexpr std::string_view TABLE_HEADER = "tapquest-atlas-table-1";

// Eight zero-padded hexadecimal digits without 0x, the form Words::Exact reads: 0.5 gives 3f000000
// and 100 gives 42c80000. The ninth char holds the terminating zero.
std::string Exact(float value) {
    char hex[9];
    std::snprintf(hex, sizeof hex, "%08x",
                  static_cast<unsigned>(BitCast::Of<std::uint32_t>(value)));
    return hex;
}

// A name as a word of a table.
const std::string& Word(const std::string& name) {
    // These are the four characters Words::IsSpace splits at. The two sets must stay the same, or
    // a name could be written that reads back as two words.
    if (name.empty() || name.find_first_of(" \n\t\r") != std::string::npos) {
        Fail("table", "the name \"" + name + "\" cannot be a word");
    }
    return name;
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
        const std::string position = "sprites[" + std::to_string(i) + "]";
        atlas.AddEntry(ReadSprite(sprites[i], position), position);
    }
    const json& arrays = Typed(root, "arrays", "top level", &json::is_object, "an object");
    for (const auto& [name, members] : arrays.items()) {
        if (!members.is_array()) {
            Fail("arrays." + name, "is not a list");
        }
        std::vector<std::string> names;
        for (const json& member : members) {
            if (!member.is_string()) {
                Fail("arrays." + name, "holds something other than a sprite name");
            }
            names.push_back(member.get<std::string>());
        }
        atlas.AddArray(name, names, "arrays." + name);
    }
    return atlas;
}

// The index maps the name to the position the entry is about to take, which is entries_.size()
// before the push, so nothing may be added between the two steps. emplace leaves an existing name
// alone and reports false, which is how a duplicate shows. The index takes its own copy of the
// name before the entry is moved.
void SpriteAtlas::AddEntry(Entry entry, const std::string& position) {
    CheckSprite(entry, pages_, position + " (\"" + entry.sprite.name + "\")");
    if (!index_.emplace(entry.sprite.name, entries_.size()).second) {
        Fail(position, "the name \"" + entry.sprite.name + "\" is used twice");
    }
    entries_.push_back(std::move(entry));
}

// Turns each name into a copy of its sprite, in the given order; a name listed twice gives two
// copies. The list is stored only after every member has been found.
void SpriteAtlas::AddArray(const std::string& name, const std::vector<std::string>& members,
                           const std::string& position) {
    std::vector<Sprite> list;
    for (const std::string& member : members) {
        const auto found = index_.find(member);
        if (found == index_.end()) {
            Fail(position, "names \"" + member + "\", which is no sprite");
        }
        list.push_back(entries_[found->second].sprite);
    }
    arrays_[name] = std::move(list);
}

// The order of words here is the order FromTable reads them in, with a count ahead of each group,
// so the two methods must change together.
std::string SpriteAtlas::ToTable() const {
    // Words separated by spaces, a line per page, sprite and list: the page's file, size and
    // full-size height; the sprite's name, page, rectangle (whole pixels, as Parse reads it),
    // pivot and scale (as the bits of their floats), opaque flag, and border flag with its four
    // edges; the list's name, length and members.
    std::string table = std::string(TABLE_HEADER) + "\n" + std::to_string(pages_.size()) + "\n";
    for (const Page& page : pages_) {
        table += Word(page.file) + " " + std::to_string(page.width) + " " +
                 std::to_string(page.height) + " " + std::to_string(page.fullSizeHeight) + "\n";
    }
    table += std::to_string(entries_.size()) + "\n";
    for (const Entry& entry : entries_) {
        const Sprite& s = entry.sprite;
        // A sprite without a border still writes four zeros, so each sprite takes 15 words: name,
        // page, 4 for the rectangle, 3 floats, 2 flags and 4 edges. The border flag tells a
        // missing border from one whose edges are all 0.
        const Border border = entry.border.value_or(Border{});
        table += Word(s.name) + " " + std::to_string(entry.page);
        for (const float value :
             {s.atlasRect.x, s.atlasRect.y, s.atlasRect.width, s.atlasRect.height}) {
            table += " " + std::to_string(static_cast<int>(value));
        }
        for (const float value : {s.pivot.x, s.pivot.y, s.pixelsPerUnit}) {
            table += " " + Exact(value);
        }
        table += std::string(s.opaque ? " 1" : " 0") + (entry.border ? " 1" : " 0");
        for (const int edge : {border.left, border.top, border.right, border.bottom}) {
            table += " " + std::to_string(edge);
        }
        table += "\n";
    }
    table += std::to_string(arrays_.size()) + "\n";
    for (const auto& [name, list] : arrays_) {
        table += Word(name) + " " + std::to_string(list.size());
        for (const Sprite& sprite : list) {
            // Needs no Word check: these are copies of entries whose names were checked above.
            table += " " + sprite.name;
        }
        table += "\n";
    }
    return table;
}

SpriteAtlas SpriteAtlas::FromTable(std::string_view table) {
    Words words(table);
    if (words.Next("header") != TABLE_HEADER) {
        Fail("table", "it does not start with " + std::string(TABLE_HEADER));
    }
    SpriteAtlas atlas;
    const auto pages = words.Read<std::size_t>("pages");
    if (pages == 0) {
        Fail("table", "it has no pages");
    }
    for (std::size_t i = 0; i < pages; ++i) {
        // Braces evaluate their values left to right, which these reads depend on; as arguments in
        // parentheses their order would be unspecified. The same holds for the rectangle, pivot
        // and border below.
        Page page{std::string(words.Next("page")), words.Read<int>("page"), words.Read<int>("page"),
                  words.Read<int>("page")};
        // A full-size height of 0 passes here, unlike in JSON, because ToTable writes 0 for a page
        // that gives none.
        if (page.width <= 0 || page.height <= 0 || page.fullSizeHeight < 0) {
            Fail("table: pages[" + std::to_string(i) + "]", "has no area");
        }
        atlas.pages_.push_back(std::move(page));
    }
    const auto sprites = words.Read<std::size_t>("sprites");
    for (std::size_t i = 0; i < sprites; ++i) {
        Entry entry;
        Sprite& s = entry.sprite;
        s.name = words.Next("sprite");
        entry.page = words.Read<int>("sprite");
        s.atlasRect = {static_cast<float>(words.Read<int>("sprite")),
                       static_cast<float>(words.Read<int>("sprite")),
                       static_cast<float>(words.Read<int>("sprite")),
                       static_cast<float>(words.Read<int>("sprite"))};
        s.pivot = {words.Exact("sprite"), words.Exact("sprite")};
        s.pixelsPerUnit = words.Exact("sprite");
        s.opaque = words.Flag("sprite");
        const bool bordered = words.Flag("sprite");
        // The four edges are read even when the flag is 0, or the next sprite would begin at the
        // wrong word.
        const Border border{words.Read<int>("sprite"), words.Read<int>("sprite"),
                            words.Read<int>("sprite"), words.Read<int>("sprite")};
        if (bordered) {
            entry.border = border;
        }
        atlas.AddEntry(std::move(entry), "table: sprites[" + std::to_string(i) + "]");
    }
    const auto arrays = words.Read<std::size_t>("arrays");
    for (std::size_t i = 0; i < arrays; ++i) {
        const std::string name(words.Next("array"));
        std::vector<std::string> members;
        // One word at a time: a damaged count runs into the table's end, not out of memory.
        for (auto left = words.Read<std::size_t>("array"); left > 0; --left) {
            members.emplace_back(words.Next("array"));
        }
        atlas.AddArray(name, members, "table: arrays." + name);
    }
    // A list count damaged to a smaller number can leave words over, which this refuses.
    if (!words.AtEnd()) {
        Fail("table", "more follows its last list");
    }
    return atlas;
}

bool SpriteAtlas::Has(std::string_view name) const {
    return index_.contains(name);
}

// The reference points into entries_, so it is good only while this atlas lives and is not
// assigned over.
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

// Names come sorted, as the map keeps them, not in the order of the metadata.
std::vector<std::string> SpriteAtlas::ArrayNames() const {
    std::vector<std::string> names;
    for (const auto& entry : arrays_) {
        names.push_back(entry.first);
    }
    return names;
}

} // namespace platform
