#include "platform/sqlite/OpenSqliteStore.h"

#include <system_error>
#include <utility>

#include "platform/sqlite/StoreFiles.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

// Only another program holding the file waits this long; the game alone never does.
constexpr int kBusyTimeoutMs = 500;
constexpr const char* kNotSaved = "; progress will not be saved";

struct Attempt {
  std::unique_ptr<SqliteStore> store;
  bool busy = false;
  std::string problem;
};

bool UseWriteAheadLog(sqlite3* db) {
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  SqliteStatement mode = PrepareSqlite(db, "PRAGMA journal_mode=WAL");
  if (!mode || sqlite3_step(mode.get()) != SQLITE_ROW) return false;
  const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(mode.get(), 0));
  return name && std::string_view(name) == "wal" &&
         ExecSqlite(db, "PRAGMA synchronous=FULL; PRAGMA wal_autocheckpoint=0");
}

Attempt OpenExisting(const fs::path& path, Log& log) {
  std::string error;
  SqliteDatabase db = OpenSqlite(path.string(), SQLITE_OPEN_READWRITE, error);
  if (!db) return {nullptr, false, error};
  sqlite3* raw = db.get();
  sqlite3_busy_timeout(raw, kBusyTimeoutMs);
  // Until the file proves to be a store of ours, closing must not fold a log into it.
  sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  StoreFileRead read = ReadStoreFile(raw);
  if (!read.ok) return {nullptr, read.busy, read.problem};
  if (sqlite3_db_readonly(raw, "main") == 1) return {nullptr, false, "the file is read-only"};
  if (!UseWriteAheadLog(raw)) return {nullptr, SqliteBusy(raw), SqliteError(raw)};
  auto store =
      std::make_unique<SqliteStore>(std::move(db), std::move(read.values), path.string(), log);
  return {std::move(store), false, {}};
}

OpenedStore Unsaved(const fs::path& path, Log& log) {
  return {std::make_unique<SqliteStore>(path.string(), log), std::string(kSaveUnavailableNotice)};
}

OpenedStore StartNew(const fs::path& path, Log& log, std::string_view notice) {
  std::string error;
  if (!CreateStoreFile(path, error)) {
    log.Error("Could not start a saved game at " + path.string() + " (" + error + ")" + kNotSaved);
    return Unsaved(path, log);
  }
  Attempt attempt = OpenExisting(path, log);
  if (!attempt.store) {
    log.Error("Could not open the new saved game " + path.string() + " (" + attempt.problem + ")" +
              kNotSaved);
    return Unsaved(path, log);
  }
  return {std::move(attempt.store), std::string(notice)};
}

OpenedStore Replace(const fs::path& path, const std::string& problem, Log& log) {
  std::string error;
  fs::path aside = MoveAside(path, error);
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

}  // namespace

OpenedStore OpenSqliteStore(const fs::path& path, Log& log) {
  std::error_code ec;
  fs::file_status status = fs::status(path, ec);
  if (!fs::exists(status)) return StartFresh(path, log);
  if (!fs::is_regular_file(status)) return Replace(path, "it is not a file", log);
  if (fs::file_size(path, ec) == 0) return Replace(path, "the file is empty", log);
  Attempt attempt = OpenExisting(path, log);
  if (attempt.store) return {std::move(attempt.store), {}};
  if (!attempt.busy) return Replace(path, attempt.problem, log);
  log.Error("Saved game " + path.string() + " is in use by another program (" + attempt.problem +
            ")" + kNotSaved);
  return Unsaved(path, log);
}

}  // namespace engine
