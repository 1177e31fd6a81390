#pragma once
// Helpers for looking at the preference database from outside, as a curious player would.
#include <sqlite3.h>

#include <filesystem>
#include <string>

namespace ocels::test {

// Runs `sql` on the database file with a connection of its own; answers the first column
// of the first row, or the error message.
inline std::string RawQuery(const std::filesystem::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    std::string out;
    if (sqlite3_open(file.c_str(), &db) != SQLITE_OK) {
        out = "open failed";
    } else {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) != SQLITE_OK) {
            out = sqlite3_errmsg(db);
        } else {
            int rc = sqlite3_step(st);
            if (rc == SQLITE_ROW && sqlite3_column_text(st, 0))
                out = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
            else if (rc != SQLITE_ROW && rc != SQLITE_DONE)
                out = sqlite3_errmsg(db);
        }
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return out;
}

}  // namespace ocels::test
