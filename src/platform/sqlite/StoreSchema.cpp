#include "platform/sqlite/StoreSchema.h"

#include <limits>
#include <optional>

namespace engine {
namespace {

// The type column is the StoreValue alternative's index.
constexpr const char* kCreateTableSql =
    "CREATE TABLE saved_values(key TEXT PRIMARY KEY NOT NULL,"
    " type INTEGER NOT NULL CHECK(type BETWEEN 0 AND 2), value) WITHOUT ROWID";

StoreFileRead Failure(sqlite3* db, std::string problem) {
  return {false, SqliteBusy(db), std::move(problem), {}};
}

std::string ColumnText(sqlite3_stmt* row, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
  return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

std::optional<StoreValue> ColumnValue(sqlite3_stmt* row) {
  switch (sqlite3_column_int(row, 1)) {
    case 0:
      return static_cast<int32_t>(sqlite3_column_int64(row, 2));
    case 1:
      // SQLite keeps a NaN as NULL.
      if (sqlite3_column_type(row, 2) == SQLITE_NULL) {
        return std::numeric_limits<float>::quiet_NaN();
      }
      return static_cast<float>(sqlite3_column_double(row, 2));
    case 2:
      return ColumnText(row, 2);
    default:
      return std::nullopt;
  }
}

// Empty when every page reads back sound.
std::string DamageOf(sqlite3* db) {
  SqliteStatement check = PrepareSqlite(db, "PRAGMA quick_check");
  if (!check || sqlite3_step(check.get()) != SQLITE_ROW) return SqliteError(db);
  std::string verdict = ColumnText(check.get(), 0);
  return verdict == "ok" ? std::string() : "damaged: " + verdict;
}

std::string FormatProblemOf(sqlite3* db) {
  int64_t application = 0;
  int64_t format = 0;
  if (!QuerySqliteInt(db, "PRAGMA application_id", application) ||
      !QuerySqliteInt(db, "PRAGMA user_version", format)) {
    return SqliteError(db);
  }
  if (application != kStoreApplicationId) return "it is not a saved game of this game";
  if (format > kStoreFormat) {
    return "it was written by a newer version of the game (format " + std::to_string(format) + ")";
  }
  if (format < 1) return "it has an unknown format (" + std::to_string(format) + ")";
  return {};
}

}  // namespace

bool CreateStoreSchema(sqlite3* db) {
  std::string sql = "PRAGMA journal_mode=WAL; BEGIN; PRAGMA application_id=" +
                    std::to_string(kStoreApplicationId) +
                    "; PRAGMA user_version=" + std::to_string(kStoreFormat) + "; " +
                    kCreateTableSql + "; COMMIT;";
  return ExecSqlite(db, sql.c_str());
}

StoreFileRead ReadStoreFile(sqlite3* db) {
  if (std::string problem = DamageOf(db); !problem.empty()) return Failure(db, problem);
  if (std::string problem = FormatProblemOf(db); !problem.empty()) return Failure(db, problem);
  SqliteStatement select = PrepareSqlite(db, "SELECT key, type, value FROM saved_values");
  if (!select) return Failure(db, SqliteError(db));
  StoreFileRead read;
  int rc;
  while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) {
    std::optional<StoreValue> value = ColumnValue(select.get());
    if (!value) return Failure(db, "a value has an unknown type");
    read.values.emplace_back(ColumnText(select.get(), 0), std::move(*value));
  }
  if (rc != SQLITE_DONE) return Failure(db, SqliteError(db));
  read.ok = true;
  return read;
}

SqliteStatement PrepareStoreValueWriter(sqlite3* db) {
  return PrepareSqlite(db, "INSERT OR REPLACE INTO saved_values(key, type, value) VALUES(?, ?, ?)");
}

bool WriteStoreValue(sqlite3_stmt* writer, std::string_view key, const StoreValue& value) {
  sqlite3_reset(writer);
  sqlite3_bind_text64(writer, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
  sqlite3_bind_int(writer, 2, static_cast<int>(value.index()));
  if (const auto* number = std::get_if<int32_t>(&value)) {
    sqlite3_bind_int(writer, 3, *number);
  } else if (const auto* real = std::get_if<float>(&value)) {
    sqlite3_bind_double(writer, 3, *real);
  } else {
    const std::string& text = std::get<std::string>(value);
    sqlite3_bind_text64(writer, 3, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
  }
  bool written = sqlite3_step(writer) == SQLITE_DONE;
  sqlite3_reset(writer);
  sqlite3_clear_bindings(writer);
  return written;
}

}  // namespace engine
