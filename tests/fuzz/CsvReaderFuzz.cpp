// Fuzzes the CSV reader: any text is read into rows or refused with a line number, never a crash,
// and every row it returns keeps the rules it promises.
#include "core/CsvReader.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    // The first byte picks the cells a row needs, as the game's tables need from 1 to 3.
    const std::size_t minCells = data[0] % 4;
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    try {
        int previous = 0;
        for (const tapquest::CsvReader::Row& row : tapquest::CsvReader::Read(text, minCells)) {
            if (row.cells.size() < minCells || row.cells.empty() || row.line <= previous) {
                std::abort();
            }
            previous = row.line;
        }
    } catch (const tapquest::CsvReader::Error& error) {
        if (error.Line() < 1) {
            std::abort();
        }
    }
    return 0;
}
