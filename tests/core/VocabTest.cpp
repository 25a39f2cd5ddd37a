/*
 * Checks the string table: which language column a load takes, what a lookup gives for an unknown
 * key, and how a broken table is refused. The static Vocab calls work on the current session,
 * which the fixture builds directly on a memory store, so the table and the chosen language last
 * as long as that session. A test that wants a language other than the default sets it before the
 * load.
 */
#include "core/Vocab.h"

#include "core/CsvReader.h"
#include "core/GameSession.h"
#include "platform/FrameClock.h"
#include "platform/Log.h"
#include "platform/MemoryKeyValueStore.h"
#include "platform/WallClock.h"

#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace tapquest {
namespace {

// Some quoted fields hold commas, so a plain split on commas would shift the language columns.
constexpr std::string_view TABLE = "key,comment,ru,en\n"
                                   "Sec,boss timer unit,сек.,s\n"
                                   "Great,\"close button, reward window\",Отлично!,Great!\n"
                                   "RewardAfk,$ = coins,\"Монет: $, ура\",\"$ coins, hooray\"\n";

class VocabTest : public testing::Test {
protected:
    platform::MemoryKeyValueStore store;
    platform::WallClock clock;
    platform::FrameClock frames;
    // Declared last so that it is destroyed before the store and the clocks it was given.
    std::unique_ptr<GameSession> session = std::make_unique<GameSession>(store, clock, frames, 1);
};

TEST_F(VocabTest, EveryLookupIsNullTextBeforeTheLoad) {
    EXPECT_EQ(Vocab::Lang(), Vocab::RUSSIAN);
    EXPECT_EQ(Vocab::GetString("Sec"), "null_text");
}

struct LanguageCase {
    // Becomes the suffix of the test's name, so it must be unique within the suite and made of
    // letters and digits.
    const char* name;
    int lang;
    std::string sec;
    std::string great;
    std::string header;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const LanguageCase& c, std::ostream* os) {
    *os << c.name;
}

class VocabLanguageTest : public VocabTest, public testing::WithParamInterface<LanguageCase> {};

TEST_P(VocabLanguageTest, ReadsTheColumnOfTheChosenLanguage) {
    Vocab::SetLang(GetParam().lang);
    Vocab::LoadCsv(TABLE);
    EXPECT_EQ(Vocab::GetString("Sec"), GetParam().sec);
    EXPECT_EQ(Vocab::GetString("Great"), GetParam().great);
    // The first row is an entry like any other.
    EXPECT_EQ(Vocab::GetString("key"), GetParam().header);
}

INSTANTIATE_TEST_SUITE_P(
    Languages, VocabLanguageTest,
    testing::Values(LanguageCase{"Russian", Vocab::RUSSIAN, "сек.", "Отлично!", "ru"},
                    LanguageCase{"English", Vocab::ENGLISH, "s", "Great!", "en"},
                    LanguageCase{"AnyOtherValueReadsEnglish", 7, "s", "Great!", "en"}),
    [](const testing::TestParamInfo<LanguageCase>& test) { return std::string(test.param.name); });

TEST_F(VocabTest, QuotedCommaStaysInTheText) {
    Vocab::SetLang(Vocab::ENGLISH);
    Vocab::LoadCsv(TABLE);
    EXPECT_EQ(Vocab::GetString("RewardAfk"), "$ coins, hooray");
}

TEST_F(VocabTest, UnknownKeysGiveNullText) {
    Vocab::LoadCsv(TABLE);
    // Lookups are exact: case and a trailing space matter, and an empty key matches no entry.
    for (const char* key : {"Missing", "", "sec", "Sec "}) {
        EXPECT_EQ(Vocab::GetString(key), "null_text") << '"' << key << '"';
    }
}

TEST_F(VocabTest, ReloadInAnotherLanguageReplacesTheTexts) {
    Vocab::LoadCsv(TABLE);
    Vocab::SetLang(Vocab::ENGLISH);
    Vocab::LoadCsv("Sec,x,сек.,s\n");
    EXPECT_EQ(Vocab::GetString("Sec"), "s");
    // The new table replaces the old one instead of merging with it, so a key it leaves out is
    // gone.
    EXPECT_EQ(Vocab::GetString("Great"), "null_text");
}

TEST_F(VocabTest, AFreshSessionStartsWithoutATable) {
    Vocab::SetLang(Vocab::ENGLISH);
    Vocab::LoadCsv(TABLE);
    // Ended before the next one is built: make_unique would otherwise run while the old session is
    // alive, and the two would end out of nesting order.
    session.reset();
    session = std::make_unique<GameSession>(store, clock, frames, 2);
    EXPECT_EQ(Vocab::Lang(), Vocab::RUSSIAN);
    EXPECT_EQ(Vocab::GetString("Sec"), "null_text");
}

struct RejectedCase {
    const char* name;
    std::string_view csv;
    int line;
    std::string problem;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const RejectedCase& c, std::ostream* os) {
    *os << c.name;
}

class VocabRejectTest : public VocabTest, public testing::WithParamInterface<RejectedCase> {};

TEST_P(VocabRejectTest, MalformedTableIsReportedAndKeepsTheLoadedTexts) {
    Vocab::LoadCsv(TABLE);
    std::vector<std::string> lines;
    const int subscription =
        platform::Log::Subscribe([&](const std::string& l) { lines.push_back(l); });
    try {
        Vocab::LoadCsv(GetParam().csv);
        ADD_FAILURE() << "the table was accepted";
    } catch (const CsvReader::Error& error) {
        EXPECT_EQ(error.Line(), GetParam().line);
        EXPECT_NE(std::string(error.what()).find(GetParam().problem), std::string::npos)
            << error.what();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0], std::string("The string table cannot be loaded, ") + error.what());
    }
    platform::Log::Unsubscribe(subscription);
    // Three of the tables begin with a valid Sec row whose Russian text is b. The earlier text
    // survives, so no entry may be taken over until the whole table is accepted.
    EXPECT_EQ(Vocab::GetString("Sec"), "сек.");
}

// A duplicate is reported on its later row and names the line of the first use. ShortRow has three
// fields, one below the four that a key, a note and two languages need.
INSTANTIATE_TEST_SUITE_P(
    Cases, VocabRejectTest,
    testing::Values(RejectedCase{"DuplicateKey", "Sec,a,b,c\nGreat,a,b,c\nSec,a,d,e\n", 3,
                                 "the key \"Sec\" is already used on line 1"},
                    RejectedCase{"EmptyKey", "Sec,a,b,c\n,a,b,c\n", 2, "the key is empty"},
                    RejectedCase{"ShortRow", "Sec,a,b,c\nGreat,a,b\n", 2, "at least 4"},
                    RejectedCase{"UnterminatedQuote", "Sec,a,\"b,c\n", 1, "never closed"}),
    [](const testing::TestParamInfo<RejectedCase>& test) { return std::string(test.param.name); });

} // namespace
} // namespace tapquest
