#include "platform/sqlite/SqliteStore.h"

#include <utility>

namespace engine {

SqliteStore::SqliteStore(SqliteDatabase db, StoredValues values, std::string path, Log& log)
    : db_(std::move(db)), path_(std::move(path)), log_(log) {
  for (auto& [key, value] : values) Load(std::move(key), std::move(value));
  Checkpoint();
}

SqliteStore::SqliteStore(std::string path, Log& log) : path_(std::move(path)), log_(log) {}

SqliteStore::~SqliteStore() {
  Flush();
}

void SqliteStore::Checkpoint() {
  if (!db_) return;
  int rc =
      sqlite3_wal_checkpoint_v2(db_.get(), "main", SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
  if (rc != SQLITE_OK) {
    log_.Warning("Could not checkpoint the saved game " + path_ + " (" + SqliteError(db_.get()) +
                 ")");
  }
}

bool SqliteStore::Persist(const std::vector<StoreEntry>& changes) {
  std::string problem = db_ ? Write(changes) : "no saved game file is open";
  if (problem.empty()) return true;
  log_.Error("Could not save the game to " + path_ + " (" + problem +
             "); the values stay in memory and the next save tries again");
  return false;
}

std::string SqliteStore::Write(const std::vector<StoreEntry>& changes) {
  sqlite3* db = db_.get();
  if (!writer_) writer_ = PrepareStoreValueWriter(db);
  bool written = writer_ && ExecSqlite(db, "BEGIN IMMEDIATE");
  for (auto it = changes.begin(); written && it != changes.end(); ++it) {
    written = WriteStoreValue(writer_.get(), it->key, *it->value);
  }
  if (written && ExecSqlite(db, "COMMIT")) return {};
  std::string problem = SqliteError(db);
  if (!sqlite3_get_autocommit(db)) ExecSqlite(db, "ROLLBACK");
  return problem;
}

}  // namespace engine
