#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <map>
#include <optional>
#include <random>
#include <string>

// A disk that keeps only what was synced. Registered as SQLite's default file system, it
// passes every call on to the real one, remembers each file as of its last sync, and from a
// chosen write on loses power: that write and all after it fail and reach nothing. PowerCut()
// then puts back every file as it was last synced, perhaps with the first sectors of the last
// unsynced write torn into it, as a disk's own cache would. Syncs cost nothing: durability is
// what this disk decides. File creation, deletion and renames made outside SQLite count as
// durable at once.
class PowerLossVfs {
 public:
  PowerLossVfs();
  ~PowerLossVfs();
  PowerLossVfs(const PowerLossVfs&) = delete;
  PowerLossVfs& operator=(const PowerLossVfs&) = delete;

  // Writes, truncations and syncs from now on are counted; the one numbered `count` (from 0)
  // and all after it fail.
  void CutAfter(int count);
  bool powerLost() const { return lost_; }
  int changesSinceArmed() const { return changes_; }
  // Every file back to its last sync (tearing the last unsynced write when `tear`), the
  // never-synced shared-memory index gone, and the power back on. Every connection must be
  // closed first.
  void PowerCut(std::mt19937& random, bool tear);

 private:
  struct Write {
    std::string path;
    int64_t offset = 0;
    std::string bytes;
  };
  struct File;
  static sqlite3_file* Real(sqlite3_file* file);
  static int Open(sqlite3_vfs*, const char*, sqlite3_file*, int, int*);
  static int Delete(sqlite3_vfs*, const char*, int);
  static int Close(sqlite3_file*);
  static int WriteAt(sqlite3_file*, const void*, int, sqlite3_int64);
  static int Truncate(sqlite3_file*, sqlite3_int64);
  static int Sync(sqlite3_file*, int);
  bool Lose();  // counts one change; true when the power is out for it
  void Remember(const std::string& path);

  sqlite3_vfs* real_;
  sqlite3_vfs vfs_;
  sqlite3_io_methods methods_{};
  std::map<std::string, std::string> synced_;  // path -> its bytes at its last sync
  std::optional<Write> lastUnsynced_;
  int cutAt_ = -1;
  int changes_ = 0;
  bool lost_ = false;
};
