/*
 * Thin helpers over the SQLite C API that hand out owning handles and turn result codes into plain
 * answers.
 */
#include "platform/sqlite/SqliteHandles.h"

namespace engine {

SqliteDatabase OpenSqlite(const std::string& path, int flags, std::string& error) {
  sqlite3* raw = nullptr;
  int rc = sqlite3_open_v2(path.c_str(), &raw, flags, nullptr);
  // Owned before rc is checked, because a failed open usually still yields a handle that must be
  // closed. The message is copied while that handle is alive.
  SqliteDatabase db(raw);
  if (rc == SQLITE_OK) return db;
  error = raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc);
  return nullptr;
}

SqliteStatement PrepareSqlite(sqlite3* db, const char* sql) {
  sqlite3_stmt* raw = nullptr;
  sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
  return SqliteStatement(raw);
}

bool ExecSqlite(sqlite3* db, const char* sql) {
  return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool QuerySqliteInt(sqlite3* db, const char* sql, int64_t& result) {
  SqliteStatement statement = PrepareSqlite(db, sql);
  // No row counts as failure too, and result is then left untouched.
  if (!statement || sqlite3_step(statement.get()) != SQLITE_ROW) return false;
  result = sqlite3_column_int64(statement.get(), 0);
  return true;
}

std::string SqliteError(sqlite3* db) {
  return sqlite3_errmsg(db);
}

bool SqliteDamaged(sqlite3* db) {
  // The low byte is the primary code, so extended codes match as well: 267 & 0xff is 11,
  // SQLITE_CORRUPT.
  const int code = sqlite3_errcode(db) & 0xff;
  return code == SQLITE_NOTADB || code == SQLITE_CORRUPT;
}

bool SqliteBusy(sqlite3* db) {
  int code = sqlite3_errcode(db) & 0xff;
  return code == SQLITE_BUSY || code == SQLITE_LOCKED;
}

}  // namespace engine
