/*
 * Defines the layout of a saved game's database and moves values between its rows and StoreValue.
 * Reading goes from the whole to the parts: page damage, then application id and format, then each
 * row, where a value that does not fit is reported and skipped without failing the file. Writing
 * reuses one prepared statement for many values. An empty problem is how the checks tell
 * ReadStoreFile to go on.
 */
#include "platform/sqlite/StoreSchema.h"

#include <cmath>
#include <limits>
#include <optional>

namespace engine {
namespace {

// The type column is the StoreValue alternative's index.
constexpr const char* kCreateTableSql =
    "CREATE TABLE saved_values(key TEXT PRIMARY KEY NOT NULL,"
    " type INTEGER NOT NULL CHECK(type BETWEEN 0 AND 2), value) WITHOUT ROWID";

// What SQLite reports is damage only when it says the file is not a database, or corrupt.
StoreFileRead Failure(sqlite3* db, std::string problem) {
  return {false, SqliteDamaged(db), std::move(problem), {}, {}};
}

StoreFileRead Damaged(std::string problem) {
  return {false, true, std::move(problem), {}, {}};
}

// The text is fetched before its length, because the fetch may convert the value and the length
// must be that of the converted bytes. Taking the length from SQLite keeps zero bytes inside a
// text; NULL becomes an empty string.
std::string ColumnText(sqlite3_stmt* row, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
  return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

// The row's value as its type column says, or why it does not fit that type.
struct Column {
  std::optional<StoreValue> value;
  const char* misfit = nullptr;
};

Column Misfit(const char* why) {
  return {std::nullopt, why};
}

// The value column is declared without a type, so SQLite keeps whatever kind of value was bound.
// The kind found is therefore checked against the row's type number before it is used.
Column ColumnValue(sqlite3_stmt* row) {
  const int storage = sqlite3_column_type(row, 2);
  switch (sqlite3_column_int(row, 1)) {
    case 0: {
      if (storage != SQLITE_INTEGER) return Misfit("is not an integer");
      const int64_t number = sqlite3_column_int64(row, 2);
      // Checked at 64 bits before narrowing: 2147483648 is reported as a misfit instead of turning
      // into another number.
      if (number < std::numeric_limits<int32_t>::min() ||
          number > std::numeric_limits<int32_t>::max())
        return Misfit("does not fit a 32-bit integer");
      return {static_cast<int32_t>(number)};
    }
    case 1: {
      // SQLite keeps a NaN as NULL.
      if (storage == SQLITE_NULL) return {std::numeric_limits<float>::quiet_NaN()};
      if (storage != SQLITE_FLOAT && storage != SQLITE_INTEGER) return Misfit("is not a number");
      const double number = sqlite3_column_double(row, 2);
      // A finite 1e39 is beyond a float's range of about 3.4e38 and is a misfit, while a stored
      // infinity passes and stays infinite.
      if (std::isfinite(number) && std::fabs(number) > std::numeric_limits<float>::max())
        return Misfit("does not fit a 32-bit float");
      return {static_cast<float>(number)};
    }
    case 2:
      if (storage != SQLITE_TEXT) return Misfit("is not a text");
      return {ColumnText(row, 2)};
    default:
      return Misfit("has an unknown type");
  }
}

// The stored value as SQL would write it, cut short.
std::string Shown(sqlite3_stmt* row) {
  // Counted in bytes with the opening quote: a text of 50 letters shows as the quote, 39 letters
  // and "...".
  constexpr size_t kMost = 40;
  std::string text = ColumnText(row, 2);
  if (sqlite3_column_type(row, 2) == SQLITE_TEXT) text = "\"" + text + "\"";
  if (text.size() > kMost) text = text.substr(0, kMost) + "...";
  return text;
}

// No problem when every page reads back sound.
StoreFileRead DamageOf(sqlite3* db) {
  SqliteStatement check = PrepareSqlite(db, "PRAGMA quick_check");
  if (!check || sqlite3_step(check.get()) != SQLITE_ROW) return Failure(db, SqliteError(db));
  std::string verdict = ColumnText(check.get(), 0);
  return verdict == "ok" ? StoreFileRead{} : Damaged("damaged: " + verdict);
}

StoreFileRead FormatProblemOf(sqlite3* db) {
  int64_t application = 0;
  int64_t format = 0;
  if (!QuerySqliteInt(db, "PRAGMA application_id", application) ||
      !QuerySqliteInt(db, "PRAGMA user_version", format)) {
    return Failure(db, SqliteError(db));
  }
  // Comes before the format checks, since user_version is free for any program to use and means
  // nothing in another's database.
  if (application != kStoreApplicationId) return Damaged("it is not a saved game of this game");
  if (format > kStoreFormat) {
    return Damaged("it was written by a newer version of the game (format " +
                   std::to_string(format) + ")");
  }
  // SQLite reports 0 when a database's user_version was never set.
  if (format < 1) return Damaged("it has an unknown format (" + std::to_string(format) + ")");
  return {};
}

}  // namespace

bool CreateStoreSchema(sqlite3* db) {
  // The journal mode is set before BEGIN because SQLite cannot switch to write-ahead logging
  // inside a transaction. The id, the format and the table are then committed together, so none of
  // them appears without the others.
  std::string sql = "PRAGMA journal_mode=WAL; BEGIN; PRAGMA application_id=" +
                    std::to_string(kStoreApplicationId) +
                    "; PRAGMA user_version=" + std::to_string(kStoreFormat) + "; " +
                    kCreateTableSql + "; COMMIT;";
  return ExecSqlite(db, sql.c_str());
}

StoreFileRead ReadStoreFile(sqlite3* db) {
  if (StoreFileRead damage = DamageOf(db); !damage.problem.empty()) return damage;
  if (StoreFileRead format = FormatProblemOf(db); !format.problem.empty()) return format;
  SqliteStatement select = PrepareSqlite(db, "SELECT key, type, value FROM saved_values");
  if (!select) {
    // A store of ours without its table is damaged; a failure to read it may pass.
    return sqlite3_errcode(db) == SQLITE_ERROR ? Damaged(SqliteError(db))
                                               : Failure(db, SqliteError(db));
  }
  StoreFileRead read;
  int rc;
  while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) {
    std::string key = ColumnText(select.get(), 0);
    Column column = ColumnValue(select.get());
    // One bad row costs only its own value; the rest of the saved game still loads.
    if (!column.value) {
      read.misfits.push_back("\"" + key + "\" holds " + Shown(select.get()) + ", which " +
                             column.misfit);
      continue;
    }
    read.values.emplace_back(std::move(key), std::move(*column.value));
  }
  // When reading stops early, the values gathered so far are dropped, so a caller never takes part
  // of a saved game for the whole.
  if (rc != SQLITE_DONE) return Failure(db, SqliteError(db));
  read.ok = true;
  return read;
}

SqliteStatement PrepareStoreValueWriter(sqlite3* db) {
  return PrepareSqlite(db, "INSERT OR REPLACE INTO saved_values(key, type, value) VALUES(?, ?, ?)");
}

bool WriteStoreValue(sqlite3_stmt* writer, std::string_view key, const StoreValue& value) {
  // SQLite refuses new bindings on a statement that has been stepped and not reset.
  sqlite3_reset(writer);
  sqlite3_bind_text64(writer, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
  sqlite3_bind_int(writer, 2, static_cast<int>(value.index()));
  if (const auto* number = std::get_if<int32_t>(&value)) {
    sqlite3_bind_int(writer, 3, *number);
  } else if (const auto* real = std::get_if<float>(&value)) {
    // SQLite turns a bound NaN into NULL, which ColumnValue reads back as NaN for this type.
    sqlite3_bind_double(writer, 3, *real);
  } else {
    const std::string& text = std::get<std::string>(value);
    sqlite3_bind_text64(writer, 3, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
  }
  bool written = sqlite3_step(writer) == SQLITE_DONE;
  // The key and text were bound without copying, so the bindings are cleared before the caller's
  // memory can go away. The result was taken above, as the reset would end the step it belongs to.
  sqlite3_reset(writer);
  sqlite3_clear_bindings(writer);
  return written;
}

bool DeleteStoreValue(sqlite3* db, std::string_view key) {
  SqliteStatement remover = PrepareSqlite(db, "DELETE FROM saved_values WHERE key = ?");
  if (!remover) return false;
  sqlite3_bind_text64(remover.get(), 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
  // A key that is not there also gives true: deleting no rows still runs to completion.
  return sqlite3_step(remover.get()) == SQLITE_DONE;
}

}  // namespace engine
