/*
 * Judges an open SQLite database by running queries and comparing the rows, read as plain text,
 * with the rows a sound store gives. Check has SQLite test the file first and looks at the columns
 * of kv only when that passes. A mismatch in either gives SQLITE_CORRUPT, while a query that
 * cannot run keeps its own code.
 */
#include "platform/StoreShape.h"

#include <algorithm>
#include <memory>
#include <sqlite3.h>
#include <vector>

namespace platform {
namespace {

using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;
using Rows = std::vector<std::vector<std::string>>;

// Every row `sql` returns, each column as text; SQLITE_OK or the code of the failure.
int Query(sqlite3* db, const char* sql, Rows& rows) {
    sqlite3_stmt* raw = nullptr;
    int result = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
    const Statement statement(raw, sqlite3_finalize);
    if (result != SQLITE_OK) {
        return result;
    }
    while ((result = sqlite3_step(raw)) == SQLITE_ROW) {
        auto& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(raw); ++column) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(raw, column));
            row.emplace_back(text != nullptr ? text : "");
        }
    }
    return result == SQLITE_DONE ? SQLITE_OK : result;
}

// Call it straight after the failed query, since a later call on the connection may replace
// SQLite's message.
int Failed(sqlite3* db, int result, std::string& fault) {
    fault = db != nullptr ? sqlite3_errmsg(db) : "out of memory";
    return result;
}

} // namespace

int StoreShape::Check(sqlite3* db, std::string& fault) {
    Rows verdict;
    int result = Query(db, "PRAGMA quick_check", verdict);
    if (result != SQLITE_OK) {
        return Failed(db, result, fault);
    }
    if (verdict != Rows{{"ok"}}) {
        // The verdict spans rows and lines, but the log reports the damage in one.
        fault = "quick_check: " + (verdict.empty() ? "no verdict" : verdict[0][0].substr(0, 200));
        std::replace(fault.begin(), fault.end(), '\n', ' ');
        return SQLITE_CORRUPT;
    }
    Rows columns;
    // A view named kv fails the subquery, so it yields no rows and counts as a missing table.
    result = Query(db,
                   "SELECT name, type, \"notnull\", pk FROM pragma_table_info('kv') WHERE "
                   "(SELECT type FROM sqlite_schema WHERE name = 'kv') = 'table' ORDER BY cid",
                   columns);
    if (result != SQLITE_OK) {
        return Failed(db, result, fault);
    }
    if (columns.empty()) {
        fault = "it holds no table kv of keys and values";
        return SQLITE_CORRUPT;
    }
    // The fields are name, type, not-null flag and place in the primary key: a value column
    // declared TEXT would differ in its second field and be refused.
    if (columns != Rows{{"key", "TEXT", "1", "1"}, {"value", "", "1", "0"}}) {
        fault = "its table kv is not the store's table of keys and values";
        return SQLITE_CORRUPT;
    }
    return SQLITE_OK;
}

int StoreShape::IsEmpty(sqlite3* db, bool& empty) {
    Rows tables;
    const int result = Query(db, "SELECT name FROM sqlite_schema WHERE type = 'table'", tables);
    // After a failed query this can be true merely because no row was read, so callers must test
    // the result first.
    empty = tables.empty();
    return result;
}

} // namespace platform
