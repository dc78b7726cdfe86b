/*
 * Keeps the saved values in memory and writes changes to an SQLite database, if there is one. A
 * flush first lets Reconnect try to gain a missing database, then the base class flushes and
 * Persist passes the changes to Write as one transaction. db_ and waiting_ together tell the
 * state: a database is open, one is awaited, or there is none to hope for. Persist and Checkpoint
 * share failing_, so a lasting fault is logged once.
 */
#include "platform/sqlite/SqliteStore.h"

#include <filesystem>
#include <system_error>
#include <utility>

#include "platform/sqlite/StoreConnection.h"
#include "platform/sqlite/StoreFiles.h"

namespace engine {

// Automatic checkpoints are off on this connection, so a log left from an earlier run is folded in
// here.
SqliteStore::SqliteStore(SqliteDatabase db, StoredValues values, std::string path, Log& log)
    : db_(std::move(db)), path_(std::move(path)), log_(log) {
  for (auto& [key, value] : values) Load(std::move(key), std::move(value));
  Checkpoint();
}

SqliteStore::SqliteStore(StoredValues values, std::string path, Log& log, Waiting waiting)
    : path_(std::move(path)), log_(log), waiting_(waiting) {
  for (auto& [key, value] : values) Load(std::move(key), std::move(value));
}

// The flush has to happen here: after this destructor the override of Persist and the database are
// gone. Members then go in reverse order, so writer_ is finalized before db_ closes.
SqliteStore::~SqliteStore() {
  Flush();
}

// Reconnect goes first because it may replace the values in memory, and so that Persist finds the
// new database in this same flush.
bool SqliteStore::Flush() {
  Reconnect();
  return CachedStore::Flush();
}

void SqliteStore::Reconnect() {
  if (db_ || waiting_ == Waiting::None) return;
  std::string ignored;  // said so when the store was opened
  std::error_code ec;
  // A file made by an earlier try that could not be connected is not made again. Any early return
  // leaves waiting_ as it was, so the next flush starts over.
  if (waiting_ == Waiting::ToCreate && !std::filesystem::exists(path_, ec) &&
      !CreateStoreFile(path_, ignored))
    return;
  StoreConnection connection = ConnectStoreFile(path_);
  if (!connection.db) return;
  if (waiting_ == Waiting::ToCreate) {
    log_.Info("Saved game " + path_ + " could be made now; it holds this session's progress");
  } else if (waiting_ == Waiting::ForFile) {
    // Cleared first, or keys set only in this session would mix with those of the file. The other
    // two cases ignore the values just read and keep the session's own.
    Clear();
    for (auto& [key, value] : connection.read.values) Load(std::move(key), std::move(value));
    log_.Warning("Saved game " + path_ +
                 " can be opened again; the game goes on from it, and what this session had "
                 "not saved is dropped");
  } else {
    log_.Info("Saved game " + path_ + " can be written again");
  }
  db_ = std::move(connection.db);
  waiting_ = Waiting::None;
}

namespace {

const char* TypeName(size_t index) {
  static constexpr const char* kNames[] = {"an integer", "a float", "a text"};
  return index < 3 ? kNames[index] : "?";
}

}  // namespace

void SqliteStore::TypeMismatch(std::string_view key, size_t asked, size_t held) const {
  if (!mismatched_.emplace(key).second) return;
  log_.Warning("Saved value \"" + std::string(key) + "\" holds " + TypeName(held) +
               " but is read as " + TypeName(asked) + "; the reader's default is used");
}

// A passive checkpoint copies what it can without waiting for other readers or writers.
void SqliteStore::Checkpoint() {
  if (!db_) return;
  int rc =
      sqlite3_wal_checkpoint_v2(db_.get(), "main", SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
  if (rc != SQLITE_OK) {
    Failed(LogLevel::Warning,
           "Could not checkpoint the saved game " + path_ + " (" + SqliteError(db_.get()) + ")");
  }
}

bool SqliteStore::CopyTo(const std::string& copy, std::string& error) {
  Flush();
  if (!db_) {
    error = "no saved game file is open";
    return false;
  }
  SqliteStatement vacuum = PrepareSqlite(db_.get(), "VACUUM INTO ?");
  if (vacuum)
    sqlite3_bind_text64(vacuum.get(), 1, copy.data(), copy.size(), SQLITE_STATIC, SQLITE_UTF8);
  if (!vacuum || sqlite3_step(vacuum.get()) != SQLITE_DONE) {
    error = SqliteError(db_.get());
    return false;
  }
  return Sync(copy, error);
}

// With a full disk over three flushes, the first logs and the next two are silent; the flush that
// then succeeds resets failing_ in Persist.
void SqliteStore::Failed(LogLevel level, const std::string& line) {
  if (failing_) return;
  failing_ = true;
  level == LogLevel::Error ? log_.Error(line) : log_.Warning(line);
}

bool SqliteStore::Persist(const std::vector<StoreEntry>& changes) {
  if (!db_ && waiting_ != Waiting::None) return false;  // said so once, tried again next time
  std::string problem = db_ ? Write(changes) : "no saved game file is open";
  if (problem.empty()) {
    if (failing_) log_.Info("Saved game " + path_ + " can be written again");
    failing_ = false;
    return true;
  }
  Failed(LogLevel::Error, "Could not save the game to " + path_ + " (" + problem +
                              "); the values stay in memory and the next save tries again");
  return false;
}

std::string SqliteStore::Write(const std::vector<StoreEntry>& changes) {
  sqlite3* db = db_.get();
  if (!writer_) writer_ = PrepareStoreValueWriter(db);
  // IMMEDIATE takes the write lock up front, so a lock held elsewhere shows here and not halfway
  // through the changes. The loop stops at the first failure; a change without a value deletes its
  // key.
  bool written = writer_ && ExecSqlite(db, "BEGIN IMMEDIATE");
  for (auto it = changes.begin(); written && it != changes.end(); ++it) {
    written = it->value ? WriteStoreValue(writer_.get(), it->key, *it->value)
                        : DeleteStoreValue(db, it->key);
  }
  if (written && ExecSqlite(db, "COMMIT")) return {};
  // Read before the rollback, which would overwrite the message. SQLite may have rolled back by
  // itself, or BEGIN may have failed; autocommit is then on and there is nothing to roll back.
  std::string problem = SqliteError(db);
  if (!sqlite3_get_autocommit(db)) ExecSqlite(db, "ROLLBACK");
  return problem;
}

}  // namespace engine
