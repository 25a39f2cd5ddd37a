#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace tapquest {

// The localized string table: every text the player reads, looked up by its text key in the one
// language chosen at start-up. The table is game-wide state kept by the game session; the static
// members are the entry points the game calls.
class Vocab {
public:
    static constexpr int RUSSIAN = 0;
    static constexpr int ENGLISH = 1;

    // The answer for a key without a text, and for every key before the table is loaded, so that
    // a missing text shows up on screen instead of hiding as an empty label.
    static constexpr std::string_view NULL_TEXT = "null_text";

    // The language whose texts the next load takes; RUSSIAN until start-up chooses one.
    static int Lang();
    // Chosen once at start-up, before the load: RUSSIAN for a Russian device, ENGLISH otherwise.
    // Any value other than RUSSIAN reads the English texts.
    static void SetLang(int lang);

    // Loads the table shipped with the game in the chosen language; called once at start-up.
    static void Load();

    // Loads the table from the CSV text `csv`: columns key, translators' note, Russian, English.
    // Every row is an entry, the first one too. A malformed table (a row of fewer than four
    // cells, an empty key, a key used twice, a broken quote) is not loaded: the problem is
    // written to the log and CsvReader::Error, which names the row, reaches the caller, so the
    // game cannot start with texts silently missing. The table loaded before stays in place.
    static void LoadCsv(std::string_view csv);

    // The decimal separator amounts are shown with: a comma in Russian, a point in English.
    static char DecimalSeparator() { return Lang() == RUSSIAN ? ',' : '.'; }

    // The text of `key` in the chosen language, or NULL_TEXT. A single hash lookup, cheap enough
    // for labels that ask every frame.
    static std::string GetString(std::string_view key);

    // Made by the game session on first use: no language chosen yet, no table loaded.
    Vocab() = default;

    // Hashes a key as its text, so a lookup by string_view makes no string.
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const noexcept {
            return std::hash<std::string_view>{}(key);
        }
    };
    using Table = std::unordered_map<std::string, std::string, KeyHash, std::equal_to<>>;

private:
    static Vocab& Current();

    int lang_ = RUSSIAN;
    Table vocab_;
};

} // namespace tapquest
