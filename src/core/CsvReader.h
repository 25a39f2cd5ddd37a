#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tapquest {

// Splits comma-separated text into rows of cells: a cell may be written in double quotes, inside
// which commas and line breaks belong to the cell and a doubled quote stands for one quote; rows
// end at CR, LF or CR LF. Text that breaks these rules is refused rather than guessed at.
class CsvReader {
public:
    // One row of the table, with the line of the text on which it starts (from 1), so an error
    // found later, such as a duplicate key, can still point at the row.
    struct Row {
        int line = 0;
        std::vector<std::string> cells;
    };

    // A table that cannot be read. The message names the line where the faulty row starts.
    class Error : public std::runtime_error {
    public:
        Error(int line, const std::string& problem);

        int Line() const { return line_; }

    private:
        int line_;
    };

    // Reads every row of `text`, requiring at least `minCells` cells in each. A line break at
    // the very end of the text does not start another row; a leading UTF-8 byte-order mark, as
    // spreadsheet programs write it, is skipped; a line break inside a quoted cell is kept as LF
    // whichever form it had. Throws Error on an unterminated quote, on a character after a
    // closing quote, on a quote inside an unquoted cell and on a short row.
    static std::vector<Row> Read(std::string_view text, std::size_t minCells);
};

} // namespace tapquest
