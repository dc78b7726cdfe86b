/*
 * Keeps gift codes, their remaining uses and their expiry in two SQLite tables. Opening brings the
 * file's schema up to date and only then prepares the two statements that later calls share. Those
 * statements carry bindings and a cursor, so calls on one object must not overlap. Adding and
 * redeeming each run inside one Transaction, so a failure part way leaves nothing behind in the
 * file. Redeeming takes a use with a conditional update first and reads the gifts only if a row
 * changed.
 */
#include "SqliteCodes.h"

#include <stdexcept>

#include "CodeRules.h"

namespace gifts {
namespace {

// Runs at each opening: synchronous and foreign_keys last only as long as the connection, while IF
// NOT EXISTS leaves tables already there as they are.
constexpr const char* kSchema = R"(
  PRAGMA journal_mode = WAL;
  PRAGMA synchronous = FULL;
  PRAGMA foreign_keys = ON;
  CREATE TABLE IF NOT EXISTS codes (
    code TEXT PRIMARY KEY,
    uses_left INTEGER NOT NULL CHECK (uses_left >= 0));
  CREATE TABLE IF NOT EXISTS gifts (
    code TEXT NOT NULL REFERENCES codes (code) ON DELETE CASCADE,
    position INTEGER NOT NULL,
    category INTEGER NOT NULL,
    value INTEGER NOT NULL,
    reason TEXT NOT NULL,
    PRIMARY KEY (code, position));
)";

// Rolls back unless committed, whatever way the scope is left.
class Transaction {
 public:
  explicit Transaction(sqlite3* db) : db_(db) {
    // IMMEDIATE takes the write lock at once, so another writer is waited for here and not midway.
    // If this throws, the destructor does not run and no ROLLBACK is sent.
    if (!engine::ExecSqlite(db_, "BEGIN IMMEDIATE"))
      throw std::runtime_error(engine::SqliteError(db_));
  }
  ~Transaction() {
    if (!done_) engine::ExecSqlite(db_, "ROLLBACK");
  }
  void Commit() {
    // A failed COMMIT throws before done_ is set, so the destructor still rolls back.
    if (!engine::ExecSqlite(db_, "COMMIT")) throw std::runtime_error(engine::SqliteError(db_));
    done_ = true;
  }

 private:
  sqlite3* db_;
  bool done_ = false;
};

engine::SqliteStatement Prepare(sqlite3* db, const char* sql) {
  engine::SqliteStatement statement = engine::PrepareSqlite(db, sql);
  if (!statement) throw std::runtime_error(engine::SqliteError(db));
  return statement;
}

void BindText(sqlite3_stmt* s, int index, const std::string& text) {
  // SQLITE_TRANSIENT makes SQLite copy the bytes, so the string may change or die before the step.
  sqlite3_bind_text(s, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

std::string ColumnText(sqlite3_stmt* s, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, column));
  // NULL reads as an empty string; taking the length from SQLite keeps a zero byte inside the
  // text.
  return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(s, column))) : "";
}

// Files from before codes could expire gain the column, every code in them never expiring.
void AddExpiry(sqlite3* db) {
  int64_t has = 0;
  engine::QuerySqliteInt(
      db, "SELECT count(*) FROM pragma_table_info('codes') WHERE name = 'expires_at'", has);
  if (!has && !engine::ExecSqlite(db, "ALTER TABLE codes ADD COLUMN expires_at INTEGER"))
    throw std::runtime_error(engine::SqliteError(db));
}

}  // namespace

SqliteCodes::SqliteCodes(const std::filesystem::path& file) {
  std::string error;
  db_ = engine::OpenSqlite(file.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, error);
  if (!db_) throw std::runtime_error(file.string() + ": " + error);
  // Set before the schema runs, so that opening too waits up to 5000 ms for another connection's
  // lock.
  sqlite3_busy_timeout(db_.get(), 5000);
  if (!engine::ExecSqlite(db_.get(), kSchema))
    throw std::runtime_error(file.string() + ": " + engine::SqliteError(db_.get()));
  // Must come before use_ is prepared, which names expires_at; kSchema creates codes without that
  // column even in a new file.
  AddExpiry(db_.get());
  // Tests and takes a use in one step. The expiry is exclusive: with expires_at 1000 a code pays
  // at 999 but not at 1000.
  use_ = Prepare(db_.get(),
                 "UPDATE codes SET uses_left = uses_left - 1 WHERE code = ? AND uses_left > 0 "
                 "AND (expires_at IS NULL OR expires_at > ?)");
  giftsOf_ = Prepare(db_.get(),
                     "SELECT category, value, reason FROM gifts WHERE code = ? ORDER BY position");
}

std::string SqliteCodes::Add(const CodeEntry& entry) {
  if (std::string why = CheckStorable(entry); !why.empty()) return why;
  sqlite3* db = db_.get();
  Transaction transaction(db);
  auto code = Prepare(db, "INSERT INTO codes (code, uses_left, expires_at) VALUES (?, ?, ?)");
  BindText(code.get(), 1, entry.code);
  sqlite3_bind_int64(code.get(), 2, entry.usesLeft);
  // A parameter left unbound is NULL, so an expiresAt of 0 is stored as never expiring; List turns
  // it back into 0.
  if (entry.expiresAt) sqlite3_bind_int64(code.get(), 3, entry.expiresAt);
  if (sqlite3_step(code.get()) != SQLITE_DONE) return "the code " + entry.code + " exists already";
  auto gift = Prepare(db, "INSERT INTO gifts VALUES (?, ?, ?, ?, ?)");
  for (size_t i = 0; i < entry.gifts.size(); ++i) {
    // A statement that has been stepped refuses new bindings until it is reset.
    sqlite3_reset(gift.get());
    BindText(gift.get(), 1, entry.code);
    sqlite3_bind_int64(gift.get(), 2, static_cast<int64_t>(i));
    sqlite3_bind_int(gift.get(), 3, entry.gifts[i].category);
    sqlite3_bind_int(gift.get(), 4, entry.gifts[i].value);
    BindText(gift.get(), 5, entry.gifts[i].reason);
    if (sqlite3_step(gift.get()) != SQLITE_DONE) return engine::SqliteError(db);
  }
  transaction.Commit();
  return {};
}

std::vector<Gift> SqliteCodes::GiftsOf(const std::string& code) {
  sqlite3_stmt* select = giftsOf_.get();
  sqlite3_reset(select);
  BindText(select, 1, code);
  std::vector<Gift> found;
  while (sqlite3_step(select) == SQLITE_ROW)
    found.push_back(
        {sqlite3_column_int(select, 0), sqlite3_column_int(select, 1), ColumnText(select, 2)});
  return found;
}

std::vector<CodeEntry> SqliteCodes::List() {
  auto select = Prepare(db_.get(),
                        "SELECT code, uses_left, coalesce(expires_at, 0) FROM codes ORDER BY code");
  std::vector<CodeEntry> entries;
  while (sqlite3_step(select.get()) == SQLITE_ROW)
    entries.push_back({ColumnText(select.get(), 0),
                       sqlite3_column_int64(select.get(), 1),
                       {},
                       sqlite3_column_int64(select.get(), 2)});
  for (CodeEntry& entry : entries) entry.gifts = GiftsOf(entry.code);
  return entries;
}

std::vector<Redeemed> SqliteCodes::Redeem(const std::vector<std::string>& codes, int64_t now) {
  sqlite3* db = db_.get();
  Transaction transaction(db);
  sqlite3_stmt* use = use_.get();
  std::vector<Redeemed> found;
  for (const std::string& code : codes) {
    sqlite3_reset(use);
    BindText(use, 1, code);
    sqlite3_bind_int64(use, 2, now);
    if (sqlite3_step(use) != SQLITE_DONE) throw std::runtime_error(engine::SqliteError(db));
    // The update changes one row or none. A code listed twice with one use left gives its gifts
    // first and nullopt the second time; a code without gifts gives an empty list, not nullopt.
    found.push_back(sqlite3_changes(db) ? Redeemed(GiftsOf(code)) : std::nullopt);
  }
  transaction.Commit();
  return found;
}

void SqliteCodes::Check() {
  int64_t one = 0;
  // Reads the table but counts one row at most, so the cost does not grow with the codes, and an
  // empty table passes.
  if (!engine::QuerySqliteInt(db_.get(), "SELECT count(*) FROM (SELECT 1 FROM codes LIMIT 1)", one))
    throw std::runtime_error(engine::SqliteError(db_.get()));
}

}  // namespace gifts
