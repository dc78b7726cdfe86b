#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

struct SqliteCloser {
  void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct SqliteFinalizer {
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using SqliteDatabase = std::unique_ptr<sqlite3, SqliteCloser>;
using SqliteStatement = std::unique_ptr<sqlite3_stmt, SqliteFinalizer>;

// Null on failure, with the reason in error.
SqliteDatabase OpenSqlite(const std::string& path, int flags, std::string& error);
// Null on failure; sqlite3_errmsg(db) says why.
SqliteStatement PrepareSqlite(sqlite3* db, const char* sql);
bool ExecSqlite(sqlite3* db, const char* sql);
// Runs a statement that yields one integer, such as a pragma.
bool QuerySqliteInt(sqlite3* db, const char* sql, int64_t& result);
std::string SqliteError(sqlite3* db);
// The failure was a lock held by another connection, not a fault of the file.
bool SqliteBusy(sqlite3* db);
// The last failure says the file is not a database, or a corrupt one.
bool SqliteDamaged(sqlite3* db);

}  // namespace engine
