#include "platform/sqlite/StoreConnection.h"

#include <unistd.h>

#include <cstdio>
#include <system_error>

namespace engine {
namespace fs = std::filesystem;
namespace {

// Only another program holding the file waits this long; the game alone never does.
constexpr int kBusyTimeoutMs = 500;

StoreFileRead Unusable(std::string problem, bool damaged = false) {
  StoreFileRead read;
  read.damaged = damaged;
  read.problem = std::move(problem);
  return read;
}

bool UseWriteAheadLog(sqlite3* db) {
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  SqliteStatement mode = PrepareSqlite(db, "PRAGMA journal_mode=WAL");
  if (!mode || sqlite3_step(mode.get()) != SQLITE_ROW) return false;
  const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(mode.get(), 0));
  return name && std::string_view(name) == "wal" &&
         ExecSqlite(db, "PRAGMA synchronous=FULL; PRAGMA wal_autocheckpoint=0");
}

bool Plain(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '/' ||
         c == '-' || c == '_' || c == '.' || c == '~';
}

// A file name as an SQLite URI: every byte but the plain ones percent-encoded.
std::string FileUri(const fs::path& path) {
  std::error_code ec;
  const fs::path absolute = fs::absolute(path, ec);
  std::string uri = "file:";
  for (const unsigned char c : (ec ? path : absolute).string()) {
    if (Plain(c)) {
      uri += static_cast<char>(c);
    } else {
      char escaped[4];
      std::snprintf(escaped, sizeof escaped, "%%%02X", c);
      uri += escaped;
    }
  }
  return uri;
}

bool HasUnreadLog(const fs::path& path) {
  std::error_code ec;
  const fs::path wal = path.string() + "-wal";
  return fs::exists(wal, ec) && fs::file_size(wal, ec) > 0;
}

}  // namespace

bool StoreFileWritable(const fs::path& path) {
  const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
  return ::access(path.c_str(), W_OK) == 0 && ::access(folder.c_str(), W_OK | X_OK) == 0;
}

StoreConnection ConnectStoreFile(const fs::path& path) {
  // SQLite would open it read-only and leave read-only files beside it that block it later.
  if (!StoreFileWritable(path)) return {nullptr, Unusable("the file or its folder is read-only")};
  std::string error;
  SqliteDatabase db = OpenSqlite(path.string(), SQLITE_OPEN_READWRITE, error);
  if (!db) return {nullptr, Unusable(error)};
  sqlite3* raw = db.get();
  sqlite3_busy_timeout(raw, kBusyTimeoutMs);
  // Until the file proves to be a store of ours, closing must not fold a log into it.
  sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  StoreFileRead read = ReadStoreFile(raw);
  if (!read.ok) return {nullptr, std::move(read)};
  if (sqlite3_db_readonly(raw, "main") == 1) return {nullptr, Unusable("the file is read-only")};
  if (!UseWriteAheadLog(raw)) return {nullptr, Unusable(SqliteError(raw), SqliteDamaged(raw))};
  return {std::move(db), std::move(read)};
}

// Immutable: SQLite then takes no locks and makes no log beside the file. A log left beside
// it would be ignored, so such a file waits until it can be opened for writing.
StoreFileRead ReadStoreFileOnly(const fs::path& path) {
  if (HasUnreadLog(path)) return Unusable("its write-ahead log cannot be read without writing");
  std::string error;
  SqliteDatabase db =
      OpenSqlite(FileUri(path) + "?immutable=1", SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, error);
  if (!db) return Unusable(error);
  return ReadStoreFile(db.get());
}

}  // namespace engine
