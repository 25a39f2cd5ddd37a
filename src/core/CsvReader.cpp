/*
 * Reads the text in one forward pass, with `pos` as the only cursor: the outer loop takes a row,
 * the next a cell, the innermost the characters of a quoted cell. `line` counts every break,
 * quoted ones included, while errors report the line where the row began. The first fault throws,
 * so no partial table is returned.
 */
#include "core/CsvReader.h"

#include <utility>

namespace tapquest {

namespace {

bool IsLineBreak(char c) {
    return c == '\r' || c == '\n';
}

// Steps over the line break at `pos` (CR LF counts as one).
void SkipLineBreak(std::string_view text, std::size_t& pos) {
    // The caller must have checked that `pos` is on a line break; only the look at the following
    // character is bounds-checked here.
    if (text[pos] == '\r' && pos + 1 < text.size() && text[pos + 1] == '\n') {
        ++pos;
    }
    ++pos;
}

} // namespace

CsvReader::Error::Error(int line, const std::string& problem)
    : std::runtime_error("line " + std::to_string(line) + ": " + problem), line_(line) {}

std::vector<CsvReader::Row> CsvReader::Read(std::string_view text, std::size_t minCells) {
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    // Left in place, the mark would become part of the first cell, and a quote after it would
    // count as a quote inside an unquoted cell.
    if (text.starts_with(byteOrderMark)) {
        text.remove_prefix(byteOrderMark.size());
    }
    std::vector<Row> rows;
    std::size_t pos = 0;
    int line = 1;
    while (pos < text.size()) {
        Row row;
        row.line = line;
        for (;;) {
            const std::string cellName = "cell " + std::to_string(row.cells.size() + 1);
            std::string cell;
            if (pos < text.size() && text[pos] == '"') {
                ++pos;
                for (;;) {
                    if (pos >= text.size()) {
                        throw Error(row.line, cellName + " opens a quote that is never closed");
                    }
                    if (text[pos] == '"') {
                        ++pos;
                        // A second quote right after the first is data, a lone one ends the cell:
                        // "a""b" in the text yields a"b.
                        if (pos < text.size() && text[pos] == '"') {
                            cell += '"';
                            ++pos;
                            continue;
                        }
                        break;
                    }
                    if (IsLineBreak(text[pos])) {
                        // A text edited on any system reads the same: every break becomes LF.
                        SkipLineBreak(text, pos);
                        cell += '\n';
                        ++line;
                        continue;
                    }
                    cell += text[pos++];
                }
                if (pos < text.size() && text[pos] != ',' && !IsLineBreak(text[pos])) {
                    throw Error(row.line, cellName + " has text after its closing quote");
                }
            } else {
                while (pos < text.size() && text[pos] != ',' && !IsLineBreak(text[pos])) {
                    if (text[pos] == '"') {
                        throw Error(row.line, cellName +
                                                  " holds a quote but does not start with one; "
                                                  "quote the whole cell and double the quote");
                    }
                    cell += text[pos++];
                }
            }
            row.cells.push_back(std::move(cell));
            if (pos < text.size() && text[pos] == ',') {
                // Going round again even at the end of the text makes a trailing comma count: "a,"
                // gives two cells, the second empty.
                ++pos;
                continue;
            }
            break;
        }
        if (pos < text.size()) {
            SkipLineBreak(text, pos);
            ++line;
        }
        // A blank line reaches this point as one empty cell, so it is refused when minCells is 2
        // or more and kept as a row otherwise.
        if (row.cells.size() < minCells) {
            const std::size_t count = row.cells.size();
            throw Error(row.line, "the row has " + std::to_string(count) +
                                      (count == 1 ? " cell" : " cells") + ", at least " +
                                      std::to_string(minCells) + " are needed");
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

} // namespace tapquest
