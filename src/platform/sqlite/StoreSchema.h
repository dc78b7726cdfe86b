#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/CachedStore.h"
#include "platform/sqlite/SqliteHandles.h"

namespace engine {

// The newest file format this build reads and writes. A file with a higher number comes from
// a newer build of the game and is never read or written by this one.
inline constexpr int kStoreFormat = 1;
// Marks the file as ours ("TOWN"), so another program's database is not taken for a save.
inline constexpr int64_t kStoreApplicationId = 0x544F574E;

using StoredValues = std::vector<std::pair<std::string, StoreValue>>;

struct StoreFileRead {
  bool ok = false;
  // The file is not a store of ours, or not a sound one; otherwise a failure is for now (a
  // lock, a full disk, an I/O error) and the file may well be fine.
  bool damaged = false;
  std::string problem;  // why the file cannot be used
  StoredValues values;
  // One line for each row whose value does not fit its type; such rows are not in values.
  std::vector<std::string> misfits;
};

// Lays out an empty store in a new database, in write-ahead-log mode.
bool CreateStoreSchema(sqlite3* db);
// Checks that db holds an undamaged store of a format this build knows; reads every value
// that fits its type.
StoreFileRead ReadStoreFile(sqlite3* db);
// The statement for WriteStoreValue.
SqliteStatement PrepareStoreValueWriter(sqlite3* db);
// Inserts or replaces one value; inside the caller's transaction.
bool WriteStoreValue(sqlite3_stmt* writer, std::string_view key, const StoreValue& value);
// Removes one value; inside the caller's transaction.
bool DeleteStoreValue(sqlite3* db, std::string_view key);

}  // namespace engine
