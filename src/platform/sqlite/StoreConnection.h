#pragma once

#include <filesystem>

#include "platform/sqlite/SqliteHandles.h"
#include "platform/sqlite/StoreSchema.h"

namespace engine {

// One attempt at an existing saved game's file.
struct StoreConnection {
  SqliteDatabase db;   // open for reading and writing, in write-ahead-log mode; null on failure
  StoreFileRead read;  // what was found: the values, or why the file cannot be used
};

// Whether the game may write the file and make the files SQLite keeps beside it.
bool StoreFileWritable(const std::filesystem::path& path);
// Opens an existing store for reading and writing and reads it.
StoreConnection ConnectStoreFile(const std::filesystem::path& path);
// Reads an existing store that cannot be written, making no file beside it.
StoreFileRead ReadStoreFileOnly(const std::filesystem::path& path);

}  // namespace engine
