/*
 * Pins down how CSV text is split into rows and cells, and how malformed text is refused. Accepted
 * cases compare the entire result, including the line on which each row starts; refused cases must
 * throw CsvReader::Error with the right line and a message that names the problem. Both are tables
 * of cases, so a new rule usually needs just another entry.
 */
#include "core/CsvReader.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace tapquest {
namespace {

using Cells = std::vector<std::string>;
using Rows = std::vector<std::pair<int, Cells>>;

// Turns the rows into pairs of line number and cells, which can be compared and printed by the
// test library as they are.
Rows ReadAll(std::string_view text, std::size_t minCells) {
    Rows rows;
    for (const CsvReader::Row& row : CsvReader::Read(text, minCells)) {
        rows.emplace_back(row.line, row.cells);
    }
    return rows;
}

struct ReadCase {
    const char* name;
    std::string_view text;
    // The number in each pair is the line where the row begins, counted from 1.
    Rows expected;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const ReadCase& c, std::ostream* os) {
    *os << c.name;
}

class CsvReaderReadTest : public testing::TestWithParam<ReadCase> {};

TEST_P(CsvReaderReadTest, SplitsRowsAndCells) {
    // A minimum of one cell lets the cases use rows of different widths.
    EXPECT_EQ(ReadAll(GetParam().text, 1), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CsvReaderReadTest,
    testing::Values(
        ReadCase{"PlainCells", "a,b,c,d", {{1, {"a", "b", "c", "d"}}}},
        ReadCase{"LfRowsWithFinalBreak", "a,b\nc,d\n", {{1, {"a", "b"}}, {2, {"c", "d"}}}},
        ReadCase{"CrLfRows", "a,b\r\nc,d\r\n", {{1, {"a", "b"}}, {2, {"c", "d"}}}},
        ReadCase{"CrRows", "a,b\rc,d", {{1, {"a", "b"}}, {2, {"c", "d"}}}},
        ReadCase{"QuotedComma", "\"one, two\",x", {{1, {"one, two", "x"}}}},
        ReadCase{"DoubledQuotes", "\"say \"\"hi\"\"\",\"\"\"\"", {{1, {"say \"hi\"", "\""}}}},
        ReadCase{"QuotedLineBreakCountsAsALine",
                 "\"one\ntwo\",x\nnext,y",
                 {{1, {"one\ntwo", "x"}}, {3, {"next", "y"}}}},
        ReadCase{"QuotedCrLfBecomesLf", "\"one\r\ntwo\",x\r\n", {{1, {"one\ntwo", "x"}}}},
        ReadCase{"EmptyCells", ",,\"\",", {{1, {"", "", "", ""}}}},
        ReadCase{"SpacesAndDollarsKept", " a $ ,$%", {{1, {" a $ ", "$%"}}}},
        ReadCase{"ByteOrderMarkSkipped", "\xEF\xBB\xBFkey,x", {{1, {"key", "x"}}}},
        ReadCase{"CyrillicText", "Sec,сек.", {{1, {"Sec", "сек."}}}},
        ReadCase{"EmptyText", "", {}}),
    [](const testing::TestParamInfo<ReadCase>& test) { return std::string(test.param.name); });

struct MalformedCase {
    const char* name;
    std::string_view text;
    int line;
    // Part of the expected message; it need not be the whole text.
    std::string problem;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const MalformedCase& c, std::ostream* os) {
    *os << c.name;
}

class CsvReaderMalformedTest : public testing::TestWithParam<MalformedCase> {};

TEST_P(CsvReaderMalformedTest, IsRefusedNamingTheRow) {
    const MalformedCase& c = GetParam();
    // Caught by hand so that the line and the message can both be examined. An exception of
    // another type is not caught here and fails the test.
    try {
        CsvReader::Read(c.text, 4);
        FAIL() << "the table was accepted";
    } catch (const CsvReader::Error& error) {
        EXPECT_EQ(error.Line(), c.line);
        const std::string message = error.what();
        EXPECT_TRUE(message.starts_with("line " + std::to_string(c.line) + ": ")) << message;
        EXPECT_NE(message.find(c.problem), std::string::npos) << message;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CsvReaderMalformedTest,
    testing::Values(MalformedCase{"UnterminatedQuote", "k,c,ru,en\nk2,c,\"open,en\nk3,c,ru,en\n", 2,
                                  "cell 3 opens a quote that is never closed"},
                    MalformedCase{"FewerThanFourCells", "k,c,ru,en\nk2,c,ru\n", 2,
                                  "the row has 3 cells, at least 4 are needed"},
                    MalformedCase{"ShortRowAfterMultiLineCell", "k,c,\"one\ntwo\",en\nk2\n", 3,
                                  "the row has 1 cell, at least 4"},
                    MalformedCase{"BlankLineInTheMiddle", "k,c,ru,en\n\nk2,c,ru,en", 2,
                                  "the row has 1 cell"},
                    MalformedCase{"TextAfterClosingQuote", "k,\"note\" x,ru,en", 1,
                                  "cell 2 has text after its closing quote"},
                    MalformedCase{"QuoteInsideUnquotedCell", "k,c,say \"hi\",en", 1,
                                  "cell 3 holds a quote but does not start with one"}),
    [](const testing::TestParamInfo<MalformedCase>& test) { return std::string(test.param.name); });

} // namespace
} // namespace tapquest
