#pragma once

#include <set>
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
  // How a store whose file could not be opened for writing waits for it; each flush tries.
  enum class Waiting {
    None,      // no file to wait for: every flush fails and says so
    ToWrite,   // the file was read: once it opens, the session's values are written to it
    ForFile,   // the file could not be read: once it opens, the game goes on from its values
    ToCreate,  // no file could be made: once one can, the session's values are written to it
  };

  // db holds a checked store whose values are given; path names it in log lines.
  SqliteStore(SqliteDatabase db, StoredValues values, std::string path, Log& log);
  // No writable file behind it yet: the values last for this session until it opens.
  SqliteStore(StoredValues values, std::string path, Log& log, Waiting waiting);
  ~SqliteStore() override;

  bool Flush() override;

  // Copies the write-ahead log into the database file. It costs a few syncs, so the game
  // calls it where a pause goes unseen: at scene loads.
  void Checkpoint();

  // Writes everything pending, then a copy of the saved game to `copy` (which must not
  // exist), synced to disk. False, with the reason in error, if either fails.
  bool CopyTo(const std::string& copy, std::string& error);

 protected:
  bool Persist(const std::vector<StoreEntry>& changes) override;
  void TypeMismatch(std::string_view key, size_t asked, size_t held) const override;

 private:
  std::string Write(const std::vector<StoreEntry>& changes);  // why it failed; empty if not
  void Reconnect();
  // A full disk fails every flush and checkpoint until there is room: the first failure says
  // so, the first flush that works again says that.
  void Failed(LogLevel level, const std::string& line);

  SqliteDatabase db_;
  SqliteStatement writer_;
  std::string path_;
  Log& log_;
  Waiting waiting_ = Waiting::None;
  bool failing_ = false;
  mutable std::set<std::string, std::less<>> mismatched_;  // each is logged once
};

}  // namespace engine
