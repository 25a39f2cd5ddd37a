#pragma once

#include <string>

struct sqlite3;

namespace platform {

// The shape of the key-value store's database: its one table, and the check that a file is a
// sound database holding that table. The store, its backups and a restore judge files by it.
class StoreShape {
public:
    // One row per key, so a key holds an int or a string but never both, and a set of the other
    // type replaces the row. The value column has no declared type: SQLite keeps each value
    // exactly as bound, and its storage class (INTEGER or TEXT) is the value's type.
    static constexpr const char* CREATE_TABLE =
        "CREATE TABLE kv (key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID";

    // SQLITE_OK when `db` passes quick_check and holds the table kv as CREATE_TABLE makes it
    // (other tables are let be); SQLITE_CORRUPT with the reason in `fault`, one line, when it
    // does not; the code of a query that failed, with SQLite's message, otherwise.
    static int Check(sqlite3* db, std::string& fault);

    // SQLITE_OK with `empty` set when `db` holds no table at all, as a new file does.
    static int IsEmpty(sqlite3* db, bool& empty);
};

} // namespace platform
