/*
 * Turns the state of the file at a path into a store the game can use at once, together with a
 * notice for the player. The checks run in order: existence, kind, size, write access, then a real
 * connection, and the first that fails picks the outcome. Replace and StartFresh clear the path
 * and hand over to StartNew, which can itself fall back to CreateLater. Where no connection comes
 * about, the store keeps its values in memory, and its Waiting value tells later flushes what to
 * try.
 */
#include "platform/sqlite/OpenSqliteStore.h"

#include <system_error>
#include <utility>

#include "platform/RegularFile.h"
#include "platform/sqlite/StoreConnection.h"
#include "platform/sqlite/StoreFiles.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

constexpr const char* kNotSaved = "; progress will not be saved";

void LogMisfits(const fs::path& path, const StoreFileRead& read, Log& log) {
  for (const std::string& misfit : read.misfits)
    log.Warning("Saved game " + path.string() + ": " + misfit + "; it reads as absent");
}

// With no database and Waiting::None, Reconnect returns at once, so nothing touches the file again
// in this session.
OpenedStore Unsaved(const fs::path& path, Log& log) {
  return {
      std::make_unique<SqliteStore>(StoredValues{}, path.string(), log, SqliteStore::Waiting::None),
      std::string(kSaveUnavailableNotice)};
}

// Takes the connection by value because its database and its values are moved into the store.
OpenedStore Opened(const fs::path& path, StoreConnection connection, Log& log,
                   std::string_view notice) {
  LogMisfits(path, connection.read, log);
  return {std::make_unique<SqliteStore>(std::move(connection.db), std::move(connection.read.values),
                                        path.string(), log),
          std::string(notice)};
}

// A file that may be sound is left as it is; each flush tries it again.
OpenedStore WaitForFile(const fs::path& path, const std::string& problem, Log& log) {
  log.Error("Saved game " + path.string() + " cannot be opened now (" + problem +
            "); it is left as it is, and each save tries again");
  return {std::make_unique<SqliteStore>(StoredValues{}, path.string(), log,
                                        SqliteStore::Waiting::ForFile),
          std::string(kSaveWaitingNotice)};
}

// A full disk or a missing folder may pass: each flush tries again to make the file.
OpenedStore CreateLater(const fs::path& path, const std::string& line, Log& log) {
  log.Error(line + "; each save tries again");
  return {std::make_unique<SqliteStore>(StoredValues{}, path.string(), log,
                                        SqliteStore::Waiting::ToCreate),
          std::string(kSaveNotYetMadeNotice)};
}

// A new file goes through the same ConnectStoreFile check as an old one. If it was made but cannot
// be connected, the waiting store finds it there at a later flush and only connects. The caller's
// notice is then replaced by the one about a save not yet made.
OpenedStore StartNew(const fs::path& path, Log& log, std::string_view notice) {
  std::string error;
  if (!CreateStoreFile(path, error))
    return CreateLater(
        path, "Could not start a saved game at " + path.string() + " (" + error + ")", log);
  StoreConnection connection = ConnectStoreFile(path);
  if (!connection.db) {
    return CreateLater(
        path,
        "Could not open the new saved game " + path.string() + " (" + connection.read.problem + ")",
        log);
  }
  return Opened(path, std::move(connection), log, notice);
}

OpenedStore Replace(const fs::path& path, const std::string& problem, Log& log) {
  std::string error;
  fs::path aside = MoveAside(path, error);
  // An empty path means the move failed. Starting anew is only allowed once the old file is out of
  // the way, so this ends in a store for the session alone.
  if (aside.empty()) {
    log.Error("Saved game " + path.string() + " cannot be used (" + problem +
              ") and could not be moved aside (" + error + ")" + kNotSaved);
    return Unsaved(path, log);
  }
  log.Error("Saved game " + path.string() + " cannot be used (" + problem + "); kept it as " +
            aside.string() + " and started a new saved game");
  return StartNew(path, log, kSaveReplacedNotice);
}

// Leftover sidecar files with no database would be replayed into the new one.
OpenedStore StartFresh(const fs::path& path, Log& log) {
  if (!HasSidecarFiles(path)) return StartNew(path, log, {});
  std::string error;
  fs::path aside = MoveAside(path, error);
  if (aside.empty()) {
    log.Error("Could not move aside the leftover files of " + path.string() + " (" + error + ")" +
              kNotSaved);
    return Unsaved(path, log);
  }
  log.Warning("Moved the leftover files of a missing saved game " + path.string() + " aside to " +
              aside.string());
  return StartNew(path, log, {});
}

// Played on from its values; each flush tries to write it.
OpenedStore OpenReadOnly(const fs::path& path, Log& log) {
  StoreFileRead read = ReadStoreFileOnly(path);
  // Damage is asked about first, since it moves the file aside, while other read failures must
  // leave it in place. If a read-only folder forbids the move, Replace falls back to Unsaved.
  if (read.damaged) return Replace(path, read.problem, log);
  if (!read.ok) return WaitForFile(path, read.problem, log);
  LogMisfits(path, read, log);
  log.Warning("Saved game " + path.string() +
              " can be read but not written (the file or its folder is read-only); the game "
              "goes on from it, and each save tries again to write it");
  return {std::make_unique<SqliteStore>(std::move(read.values), path.string(), log,
                                        SqliteStore::Waiting::ToWrite),
          std::string(kSaveReadOnlyNotice)};
}

}  // namespace

OpenedStore OpenSqliteStore(const fs::path& path, Log& log) {
  std::error_code ec;
  fs::file_status status = fs::status(path, ec);
  if (!fs::exists(status)) return StartFresh(path, log);
  if (!fs::is_regular_file(status)) return Replace(path, "it is not a file", log);
  const std::uintmax_t size = fs::file_size(path, ec);
  // SQLite takes a file of zero bytes for a valid empty database, so it has to be caught before
  // connecting. A file of exactly kMaxSaveBytes still passes the next check.
  if (size == 0) return Replace(path, "the file is empty", log);
  if (size > kMaxSaveBytes)
    return Replace(path, "it holds " + ShownSize(size) + ", more than a saved game can", log);
  // Must come before ConnectStoreFile, which refuses a read-only file without reading it; the game
  // would then start without values that can still be read.
  if (!StoreFileWritable(path)) return OpenReadOnly(path, log);
  StoreConnection connection = ConnectStoreFile(path);
  if (connection.db) return Opened(path, std::move(connection), log, {});
  // Only proven damage moves the file. A failed switch to the write-ahead log because of a lock,
  // for instance, comes back with damaged false and leads to WaitForFile.
  if (connection.read.damaged) return Replace(path, connection.read.problem, log);
  return WaitForFile(path, connection.read.problem, log);
}

}  // namespace engine
