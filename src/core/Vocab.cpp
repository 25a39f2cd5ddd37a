/*
 * Builds the key-to-text table of one language from CSV text and answers look-ups in it. Load
 * passes the shipped CSV to LoadCsv, which has ReadTable check each row and keep a single language
 * column. The language and the table both live in the Vocab object held by the game session, so
 * SetLang has to run before the load.
 */
#include "core/Vocab.h"

#include "core/CsvReader.h"
#include "core/GameSession.h"
#include "platform/Log.h"

#include <cstddef>
#include <map>
#include <utility>

namespace content {
extern const std::string_view StringsCsv;
}

namespace tapquest {

namespace {

constexpr std::size_t KEY_COLUMN = 0;
constexpr std::size_t RUSSIAN_COLUMN = 2;
constexpr std::size_t ENGLISH_COLUMN = 3;
constexpr std::size_t CELLS_PER_ROW = 4;

// The texts of one language by key; built aside so a faulty table replaces nothing.
Vocab::Table ReadTable(std::string_view csv, int lang) {
    const std::size_t column = lang == Vocab::RUSSIAN ? RUSSIAN_COLUMN : ENGLISH_COLUMN;
    Vocab::Table table;
    std::map<std::string, int, std::less<>> lineOfKey;
    for (CsvReader::Row& row : CsvReader::Read(csv, CELLS_PER_ROW)) {
        const std::string& key = row.cells[KEY_COLUMN];
        if (key.empty()) {
            throw CsvReader::Error(row.line, "the key is empty");
        }
        const auto [first, isNew] = lineOfKey.try_emplace(key, row.line);
        if (!isNew) {
            throw CsvReader::Error(row.line, "the key \"" + key + "\" is already used on line " +
                                                 std::to_string(first->second));
        }
        // Moving the text out cannot disturb `key`, since the language columns are 2 and 3 and the
        // key is cell 0.
        table.emplace(key, std::move(row.cells[column]));
    }
    return table;
}

} // namespace

Vocab& Vocab::Current() {
    return GameSession::Current().Get<Vocab>();
}

int Vocab::Lang() {
    return Current().lang_;
}

// Does not reload: after a load the texts stay in the old language while DecimalSeparator already
// follows the new one.
void Vocab::SetLang(int lang) {
    Current().lang_ = lang;
}

void Vocab::Load() {
    platform::Log::Write("Load csv");
    LoadCsv(content::StringsCsv);
}

void Vocab::LoadCsv(std::string_view csv) {
    try {
        Current().vocab_ = ReadTable(csv, Current().lang_);
    } catch (const CsvReader::Error& error) {
        platform::Log::Error(std::string("The string table cannot be loaded, ") + error.what());
        throw;
    }
}

// An entry whose text is empty returns that empty text; NULL_TEXT is for absent keys only.
std::string Vocab::GetString(std::string_view key) {
    const auto& vocab = Current().vocab_;
    const auto found = vocab.find(key);
    return found != vocab.end() ? found->second : std::string(NULL_TEXT);
}

} // namespace tapquest
