/*
 * Keeps codes and their gifts in two SQLite tables and counts down the uses. Add checks an entry
 * and writes its code and gifts in one transaction; Redeem takes one use and reads the gifts in
 * another, so neither can be left half done. Add, List and Redeem hold mutex_ while they use the
 * shared connection, and GiftsOf relies on its caller for that.
 */
#include "GiftCodes.h"

#include <stdexcept>

namespace gifts {
namespace {

// Run at each opening: existing tables are kept, while foreign_keys has to be set again because
// SQLite holds it per connection.
constexpr const char* kSchema = R"(
  PRAGMA journal_mode = WAL;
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
  // IMMEDIATE takes the write lock at once, so waiting for another writer happens here and not
  // halfway through. If this throws, the destructor does not run and no ROLLBACK is sent.
  explicit Transaction(sqlite3* db) : db_(db) {
    if (!engine::ExecSqlite(db_, "BEGIN IMMEDIATE"))
      throw std::runtime_error(engine::SqliteError(db_));
  }
  ~Transaction() {
    if (!done_) engine::ExecSqlite(db_, "ROLLBACK");
  }
  // A failed COMMIT leaves done_ false, so the destructor still rolls back.
  bool Commit() { return done_ = engine::ExecSqlite(db_, "COMMIT"); }

 private:
  sqlite3* db_;
  bool done_ = false;
};

engine::SqliteStatement Prepare(sqlite3* db, const char* sql) {
  engine::SqliteStatement statement = engine::PrepareSqlite(db, sql);
  if (!statement) throw std::runtime_error(engine::SqliteError(db));
  return statement;
}

// Parameters count from 1, result columns from 0. SQLITE_TRANSIENT makes SQLite copy the bytes, so
// `text` need not outlive the call.
void BindText(sqlite3_stmt* s, int index, const std::string& text) {
  sqlite3_bind_text(s, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

std::string ColumnText(sqlite3_stmt* s, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, column));
  return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(s, column))) : "";
}

// DoneReply closes each gift with a "---" line, so a reason must not contain a line that looks
// like one. Only line beginnings count: "a---" passes, "a\n---" does not. After a final newline
// `line` equals the size, which compare accepts.
bool BreaksTheFormat(const std::string& reason) {
  if (reason.find('\r') != std::string::npos) return true;
  for (size_t line = 0; line != std::string::npos;) {
    if (reason.compare(line, 3, "---") == 0) return true;
    line = reason.find('\n', line);
    if (line != std::string::npos) ++line;
  }
  return false;
}

}  // namespace

std::string CheckEntry(const CodeEntry& entry) {
  if (entry.code.empty() || entry.code.size() > GiftCodes::kLongestCode)
    return "a code has 1 to " + std::to_string(GiftCodes::kLongestCode) + " bytes";
  // As plain char, the bytes of non-ASCII UTF-8 could be negative and would count as control
  // characters.
  for (unsigned char c : entry.code)
    if (c < 0x20 || c == 0x7F) return "a code holds no control characters";
  if (entry.usesLeft < 1) return "a code is used at least once";
  if (entry.gifts.empty()) return "a code gives at least one gift";
  for (const Gift& gift : entry.gifts)
    if (BreaksTheFormat(gift.reason))
      return "a reason has no carriage return and no line beginning with \"---\"";
  return {};
}

GiftCodes::GiftCodes(const std::filesystem::path& file) {
  std::string error;
  db_ = engine::OpenSqlite(file.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, error);
  if (!db_) throw std::runtime_error(file.string() + ": " + error);
  // Set before the schema runs, so that setup too waits up to five seconds for a lock held
  // elsewhere.
  sqlite3_busy_timeout(db_.get(), 5000);
  if (!engine::ExecSqlite(db_.get(), kSchema))
    throw std::runtime_error(file.string() + ": " + engine::SqliteError(db_.get()));
}

std::string GiftCodes::Add(const CodeEntry& entry) {
  if (std::string why = CheckEntry(entry); !why.empty()) return why;
  const std::lock_guard lock(mutex_);
  sqlite3* db = db_.get();
  // Declared before the statements, so they are destroyed first and the rollback comes last.
  Transaction transaction(db);
  auto code = Prepare(db, "INSERT INTO codes (code, uses_left) VALUES (?, ?)");
  BindText(code.get(), 1, entry.code);
  sqlite3_bind_int64(code.get(), 2, entry.usesLeft);
  if (sqlite3_step(code.get()) != SQLITE_DONE) return "the code " + entry.code + " exists already";
  auto gift = Prepare(db, "INSERT INTO gifts VALUES (?, ?, ?, ?, ?)");
  // A statement must be reset before it is bound again. The index is stored as the position by
  // which GiftsOf sorts.
  for (size_t i = 0; i < entry.gifts.size(); ++i) {
    sqlite3_reset(gift.get());
    BindText(gift.get(), 1, entry.code);
    sqlite3_bind_int64(gift.get(), 2, static_cast<int64_t>(i));
    sqlite3_bind_int(gift.get(), 3, entry.gifts[i].category);
    sqlite3_bind_int(gift.get(), 4, entry.gifts[i].value);
    BindText(gift.get(), 5, entry.gifts[i].reason);
    // Returning here also undoes the code's row. The message is taken before the rollback runs.
    if (sqlite3_step(gift.get()) != SQLITE_DONE) return engine::SqliteError(db);
  }
  return transaction.Commit() ? "" : engine::SqliteError(db);
}

// Takes no lock: List and Redeem already hold mutex_, and locking it twice in one thread is not
// allowed.
std::vector<Gift> GiftCodes::GiftsOf(const std::string& code) {
  auto select = Prepare(
      db_.get(), "SELECT category, value, reason FROM gifts WHERE code = ? ORDER BY position");
  BindText(select.get(), 1, code);
  std::vector<Gift> found;
  while (sqlite3_step(select.get()) == SQLITE_ROW)
    found.push_back({sqlite3_column_int(select.get(), 0), sqlite3_column_int(select.get(), 1),
                     ColumnText(select.get(), 2)});
  return found;
}

std::vector<CodeEntry> GiftCodes::List() {
  const std::lock_guard lock(mutex_);
  auto select = Prepare(db_.get(), "SELECT code, uses_left FROM codes ORDER BY code");
  std::vector<CodeEntry> entries;
  while (sqlite3_step(select.get()) == SQLITE_ROW)
    entries.push_back({ColumnText(select.get(), 0), sqlite3_column_int64(select.get(), 1), {}});
  for (CodeEntry& entry : entries) entry.gifts = GiftsOf(entry.code);
  return entries;
}

std::optional<std::vector<Gift>> GiftCodes::Redeem(const std::string& code) {
  const std::lock_guard lock(mutex_);
  sqlite3* db = db_.get();
  Transaction transaction(db);
  // Test and decrement are one statement: with one use left the first call changes a row to 0, and
  // the next matches none.
  auto use =
      Prepare(db, "UPDATE codes SET uses_left = uses_left - 1 WHERE code = ? AND uses_left > 0");
  BindText(use.get(), 1, code);
  if (sqlite3_step(use.get()) != SQLITE_DONE) throw std::runtime_error(engine::SqliteError(db));
  if (sqlite3_changes(db) == 0) return std::nullopt;
  std::vector<Gift> found = GiftsOf(code);
  // The gifts are handed out only after the use is committed; if that fails, the rollback gives
  // the use back.
  if (!transaction.Commit()) throw std::runtime_error(engine::SqliteError(db));
  return found;
}

}  // namespace gifts
