#pragma once

#include <string>

#include "platform/CachedStore.h"
#include "platform/Log.h"
#include "platform/sqlite/SqliteHandles.h"
#include "platform/sqlite/StoreSchema.h"

namespace engine {

// The game's store: values live in memory; each flush writes the pending ones in one
// transaction to a write-ahead log synced to disk, so a flush that returned survives power
// loss and one cut short leaves nothing of itself. Flushes never checkpoint. Made by
// OpenSqliteStore; the log must outlive the store.
class SqliteStore : public CachedStore {
 public:
  // db holds a checked store whose values are given; path names it in log lines.
  SqliteStore(SqliteDatabase db, StoredValues values, std::string path, Log& log);
  // No file behind it: the values last for this session and every flush fails and says so.
  SqliteStore(std::string path, Log& log);
  ~SqliteStore() override;

  // Copies the write-ahead log into the database file. It costs a few syncs, so the game
  // calls it where a pause goes unseen: at scene loads.
  void Checkpoint();

 protected:
  bool Persist(const std::vector<StoreEntry>& changes) override;

 private:
  std::string Write(const std::vector<StoreEntry>& changes);  // why it failed; empty if not

  SqliteDatabase db_;
  SqliteStatement writer_;
  std::string path_;
  Log& log_;
};

}  // namespace engine
